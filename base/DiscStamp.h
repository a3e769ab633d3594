#pragma once
// What a document's file held when the program read it or last wrote it,
// so that a save can tell whether another program, or another run of this
// one, has written the file since. The bytes decide, never the file's
// times: a disc that keeps coarse times hides no change, and a file that
// was only touched or linked shows none.
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "base/Status.h"

namespace tw {

class TFileLocks;

struct TDiscStamp {
  // Nothing was read or written (a new file): a save checks nothing.
  bool Known = false;
  std::uintmax_t Size = 0;
  std::uint64_t Hash = 0;

  bool operator==(const TDiscStamp&) const = default;

  // The stamp of a file that holds these bytes.
  static TDiscStamp Of(std::string_view bytes);
};

// The stamp of the file at path as it is now, and when it was last changed
// (ns since 1970); a missing file gives an unknown stamp.
TStatus ReadDiscStamp(const std::filesystem::path& path, TDiscStamp& stamp,
                      std::int64_t& modifiedNs);

// Called by the safe writer just before it puts a new file in place of
// real, the file that target's links lead to. With a known stamp it takes
// the lock of the file under real, as every run of the program does before
// it replaces that file, so that such saves go one after another, and it
// holds that lock in locks; then the file must still hold what expected
// says, or the status is StatusCode::ChangedOnDisc. A file that is no
// longer there is nothing to overwrite. A lock that another save holds for
// longer than a few seconds fails the save; a disc that keeps no locks
// only loses that guard. An unknown stamp checks and locks nothing.
TStatus LockUnchanged(const std::filesystem::path& real, const TDiscStamp& expected,
                      TFileLocks& locks);

}  // namespace tw
