#pragma once
// Which file a document's file was when the program read it or last wrote
// it, as the system keeps it, so that a save can tell whether another
// program, or another run of this one, has written the file since: its
// size, the time its contents last changed, its device and inode, as
// editors tell a file changed on disc. Every save of every run puts a new
// file in place, so it shows as another inode; a program that writes the
// file where it lies moves the time or the size. So a file that was only
// touched counts as changed too. The change time does not count: the
// program's own chmod of a read-only file before it saves and the hard
// link a backup makes move it, and neither changes what the file holds.
// A program that rewrites the file where it lies, to the same size and
// within the same tick of a clock that keeps coarse times as the read,
// goes unseen.
#include <cstdint>
#include <filesystem>

#include "base/FileOps.h"
#include "base/Status.h"

namespace tw {

class TFileLocks;

struct TDiscStamp {
  // Nothing was read or written (a new file): a save checks nothing.
  bool Known = false;
  std::uintmax_t Size = 0;
  std::int64_t ModifiedNs = 0;  // ns since 1970
  std::uint64_t Device = 0;
  std::uint64_t Inode = 0;

  bool operator==(const TDiscStamp&) const = default;

  // The stamp of the file the system describes so.
  static TDiscStamp Of(const FileInfo& info);
};

// The stamp of the file at path as it is now (ModifiedNs tells when it was
// last changed); a missing file gives an unknown stamp.
TStatus ReadDiscStamp(const std::filesystem::path& path, TDiscStamp& stamp);

// Called by the safe writer just before it puts a new file in place of
// real, the file that target's links lead to. With a known stamp it takes
// the lock of the file under real, as every run of the program does before
// it replaces that file, so that such saves go one after another, and it
// holds that lock in locks; then the file it locked must still be the one
// expected says, and still under real, or the status is
// StatusCode::ChangedOnDisc. A file that is no longer there is nothing to
// overwrite. A lock that another save holds for longer than a few seconds
// fails the save; a disc that keeps no locks only loses that guard. An
// unknown stamp checks and locks nothing.
TStatus LockUnchanged(const std::filesystem::path& real, const TDiscStamp& expected,
                      TFileLocks& locks);

}  // namespace tw
