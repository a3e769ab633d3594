#include "base/FolderNames.h"

#include <dirent.h>

#include <cerrno>

namespace tw {

namespace {

bool IsDots(std::string_view name) { return name == "." || name == ".."; }

}  // namespace

int ForEachName(const std::filesystem::path& folder,
                const std::function<void(std::string_view name)>& each) {
  DIR* listing = ::opendir(folder.c_str());
  if (!listing) return errno;
  int error = 0;
  for (;;) {
    // The end of the listing and a failure both give no entry; only a
    // failure sets errno.
    errno = 0;
    const dirent* entry = ::readdir(listing);
    if (!entry) {
      error = errno;
      break;
    }
    const std::string_view name = entry->d_name;
    if (!IsDots(name)) each(name);
  }
  ::closedir(listing);
  return error;
}

}  // namespace tw
