#include "base/FolderNames.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace tw {

namespace {

// Room for the entries of a small folder in one call; a larger one takes
// more calls.
constexpr std::size_t kListingBytes = 8192;

bool IsDots(std::string_view name) { return name == "." || name == ".."; }

TListedAs ListedAs(unsigned char type) {
  switch (type) {
    case DT_REG:
      return TListedAs::File;
    case DT_LNK:
      return TListedAs::Link;
    case DT_UNKNOWN:
      return TListedAs::Unknown;
    default:
      return TListedAs::Other;
  }
}

// Hands on the names of one batch of entries.
void HandOn(const char* batch, std::size_t size,
            const std::function<void(std::string_view name, TListedAs as)>& each) {
  for (std::size_t at = 0; at < size;) {
    const auto* entry = reinterpret_cast<const dirent64*>(batch + at);
    const std::string_view name = entry->d_name;
    if (!IsDots(name)) each(name, ListedAs(entry->d_type));
    at += entry->d_reclen;
  }
}

}  // namespace

// The system's listing read straight into a buffer of our own: a folder
// swept on every open costs an open, the listing and a close, and no
// description of the folder or buffer from the heap.
int ForEachName(const std::filesystem::path& folder,
                const std::function<void(std::string_view name, TListedAs as)>& each) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  alignas(dirent64) char batch[kListingBytes];
  int error = 0;
  for (;;) {
    const ssize_t size = ::getdents64(fd, batch, sizeof batch);
    if (size < 0 && errno == EINTR) continue;
    if (size <= 0) {
      if (size < 0) error = errno;
      break;
    }
    HandOn(batch, static_cast<std::size_t>(size), each);
  }
  ::close(fd);
  return error;
}

}  // namespace tw
