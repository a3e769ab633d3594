/*
 * Records a file's identity on disc and later checks it under a lock before a save replaces the
 * file. The stamp from ReadDiscStamp is what LockUnchanged expects back; an unknown one skips both
 * lock and comparison.
 */
#include "base/DiscStamp.h"

#include <cerrno>

#include "base/FileLocks.h"

namespace tw {

namespace fs = std::filesystem;

namespace {

TStatus Checking(int error) {
  return TStatus::FromErrno(error == ENOENT ? 0 : error, "checking the file on disc");
}

}  // namespace

TDiscStamp TDiscStamp::Of(const FileInfo& info) {
  return {true, info.size, info.modifiedNs, info.device, info.inode};
}

TStatus ReadDiscStamp(const fs::path& path, TDiscStamp& stamp) {
  // Cleared first, so a failed or missing file leaves Known false.
  stamp = {};
  FileInfo info;
  if (const int error = Files().Stat(path, info))
    return TStatus::FromErrno(error == ENOENT ? 0 : error);
  stamp = TDiscStamp::Of(info);
  return TStatus::Ok();
}

TStatus LockUnchanged(const fs::path& real, const TDiscStamp& expected, TFileLocks& locks) {
  if (!expected.Known) return TStatus::Ok();
  FileInfo held;
  switch (const int error = locks.TakeWaiting(real, held)) {
    case 0:
      // Compares the details that TakeWaiting filled in, so the stamp checked belongs to the
      // locked file.
      return TDiscStamp::Of(held) == expected ? TStatus::Ok()
                                              : TStatus::Of(StatusCode::ChangedOnDisc);
    case EWOULDBLOCK:
      return TStatus::Of(StatusCode::IoError,
                         "another run of the program is still saving the file; save again once "
                         "it has finished");
    case ESTALE:
      return TStatus::Of(StatusCode::ChangedOnDisc);
    default:
      return Checking(error);
  }
}

}  // namespace tw
