#include "shell/FileCopy.h"

#include <algorithm>
#include <cerrno>
#include <random>
#include <string>
#include <vector>

#include "base/FileOps.h"
#include "base/SafeFile.h"

namespace tw {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kChunk = 1 << 20;

// The two sides of one copy, each able to say why it failed.
struct TCopyEnds {
  fs::path source;
  fs::path target;

  TFileCopyResult ReadFailure(int error) const {
    return {TStatus::FromErrno(error, "reading " + source.filename().string()),
            TFileCopyResult::TSide::Source};
  }
  TFileCopyResult WriteFailure(int error) const {
    return {TStatus::FromErrno(error, "writing " + target.filename().string()),
            TFileCopyResult::TSide::Target};
  }
};

// Moves the rest of in to out with Read and Write.
TFileCopyResult CopyByBuffer(FileOps& ops, const TCopyEnds& ends, int in, int out) {
  std::vector<char> buffer(kChunk);
  for (;;) {
    std::size_t got = 0;
    if (const int error = ops.Read(in, buffer.data(), buffer.size(), got))
      return ends.ReadFailure(error);
    if (got == 0) return {};
    for (std::size_t put = 0; put < got;) {
      std::size_t done = 0;
      if (const int error = ops.Write(out, buffer.data() + put, got - put, done))
        return ends.WriteFailure(error);
      // A write that moves nothing and names no error would loop forever.
      if (done == 0) return ends.WriteFailure(EIO);
      put += done;
    }
  }
}

// Copies size bytes inside the kernel where the two files allow it, else
// through a buffer. A read error cannot be told from a write error here, so
// the kernel's failures other than a full disc fall back to the buffer,
// which names the side that failed.
TFileCopyResult CopyContents(FileOps& ops, const TCopyEnds& ends, int in, int out,
                             std::uintmax_t size) {
  std::uintmax_t copied = 0;
  while (copied < size) {
    std::size_t done = 0;
    const int error = ops.CopyRange(
        in, out, static_cast<std::size_t>(std::min<std::uintmax_t>(size - copied, 1u << 30)), done);
    if (error == ENOSPC || error == EDQUOT) return ends.WriteFailure(error);
    if (error != 0 || done == 0) break;
    copied += done;
  }
  return CopyByBuffer(ops, ends, in, out);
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

TFileCopyResult CopyToStaging(FileOps& ops, const TCopyEnds& ends, int in, const FileInfo& source,
                              const fs::path& staging, bool& created) {
  OpenFile out(ops);
  if (const int error = ops.CreateExclusive(staging, source.permissions & 0666, out.fd))
    return ends.WriteFailure(error);
  created = true;
  if (TFileCopyResult copied = CopyContents(ops, ends, in, out.fd, source.size); !copied.Done())
    return copied;
  if (const int error = ops.Sync(out.fd)) return ends.WriteFailure(error);
  if (const int error = ops.SetModified(out.fd, source.modifiedNs)) return ends.WriteFailure(error);
  if (const int error = out.Release()) return ends.WriteFailure(error);
  return {};
}

// The source opened for reading and described; 0 or the errno value.
int OpenSource(FileOps& ops, const fs::path& source, OpenFile& in, FileInfo& info) {
  if (const int error = ops.OpenForReading(source, in.fd)) return error;
  if (const int error = ops.StatOpen(in.fd, info)) return error;
  if (info.type == FileInfo::Type::Folder) return EISDIR;
  return info.type == FileInfo::Type::File ? 0 : ENXIO;
}

}  // namespace

TFileCopyResult CopyFileKeepingDate(const fs::path& source, const fs::path& target) {
  FileOps& ops = Files();
  const TCopyEnds ends{source, target};
  OpenFile in(ops);
  FileInfo info;
  if (const int error = OpenSource(ops, source, in, info)) return ends.ReadFailure(error);
  // A link stays a link: the copy replaces the file it leads to.
  fs::path real;
  if (TStatus found = ResolveLinks(target, real); !found.ok())
    return {std::move(found), TFileCopyResult::TSide::Target};
  const fs::path staging = StagingName(real);
  bool created = false;
  TFileCopyResult result = CopyToStaging(ops, ends, in.fd, info, staging, created);
  if (result.Done())
    if (const int error = ops.Rename(staging, real)) result = ends.WriteFailure(error);
  if (!result.Done() && created) ops.Remove(staging);
  return result;
}

}  // namespace tw
