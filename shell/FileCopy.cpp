#include "shell/FileCopy.h"

#include <algorithm>
#include <cerrno>
#include <random>
#include <string>
#include <vector>

#include "core/FileOps.h"

namespace tw {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kChunk = 1 << 20;

TCopyResult WriteFailure(int error) {
  return error == ENOSPC || error == EDQUOT ? TCopyResult::DiscFull : TCopyResult::CannotWrite;
}

// Moves the rest of in to out with Read and Write.
TCopyResult CopyByBuffer(FileOps& ops, int in, int out) {
  std::vector<char> buffer(kChunk);
  for (;;) {
    std::size_t got = 0;
    if (ops.Read(in, buffer.data(), buffer.size(), got) != 0) return TCopyResult::CannotRead;
    if (got == 0) return TCopyResult::Done;
    for (std::size_t put = 0; put < got;) {
      std::size_t done = 0;
      if (const int error = ops.Write(out, buffer.data() + put, got - put, done))
        return WriteFailure(error);
      if (done == 0) return TCopyResult::CannotWrite;
      put += done;
    }
  }
}

// Copies size bytes inside the kernel where the two files allow it, else
// through a buffer. A read error cannot be told from a write error here, so
// the kernel's failures other than a full disc fall back to the buffer,
// which names the side that failed.
TCopyResult CopyContents(FileOps& ops, int in, int out, std::uintmax_t size) {
  std::uintmax_t copied = 0;
  while (copied < size) {
    std::size_t done = 0;
    const int error = ops.CopyRange(
        in, out, static_cast<std::size_t>(std::min<std::uintmax_t>(size - copied, 1u << 30)), done);
    if (error == ENOSPC || error == EDQUOT) return TCopyResult::DiscFull;
    if (error != 0 || done == 0) break;
    copied += done;
  }
  return CopyByBuffer(ops, in, out);
}

fs::path StagingName(const fs::path& target) {
  static std::mt19937_64 random{std::random_device{}()};
  return target.parent_path() / (".~tw6-copy-" + std::to_string(random()) + ".tmp");
}

class OpenFile {
 public:
  explicit OpenFile(FileOps& ops) : ops_(ops) {}
  ~OpenFile() {
    if (fd >= 0) ops_.Close(fd);
  }
  int Release() {
    const int error = ops_.Close(fd);
    fd = -1;
    return error;
  }
  int fd = -1;

 private:
  FileOps& ops_;
};

TCopyResult CopyToStaging(FileOps& ops, int in, const FileInfo& source, const fs::path& staging,
                          bool& created) {
  OpenFile out(ops);
  if (const int error = ops.CreateExclusive(staging, source.permissions & 0666, out.fd))
    return WriteFailure(error);
  created = true;
  if (const TCopyResult copied = CopyContents(ops, in, out.fd, source.size);
      copied != TCopyResult::Done)
    return copied;
  if (const int error = ops.Sync(out.fd)) return WriteFailure(error);
  if (ops.SetModified(out.fd, source.modifiedNs) != 0) return TCopyResult::CannotWrite;
  if (const int error = out.Release()) return WriteFailure(error);
  return TCopyResult::Done;
}

}  // namespace

TCopyResult CopyFileKeepingDate(const fs::path& source, const fs::path& target) {
  FileOps& ops = Files();
  OpenFile in(ops);
  FileInfo info;
  if (ops.OpenForReading(source, in.fd) != 0 || ops.StatOpen(in.fd, info) != 0 ||
      info.type != FileInfo::Type::File)
    return TCopyResult::CannotRead;
  const fs::path staging = StagingName(target);
  bool created = false;
  TCopyResult result = CopyToStaging(ops, in.fd, info, staging, created);
  if (result == TCopyResult::Done && ops.Rename(staging, target) != 0)
    result = TCopyResult::CannotWrite;
  if (result != TCopyResult::Done && created) ops.Remove(staging);
  return result;
}

}  // namespace tw
