#pragma once
// The latest prices of Companies files on disc as they were last read, so
// that a file unchanged since then need not be read again. It is never
// needed for a right answer: an entry serves only a file that is still the
// one it was read from, and anything in doubt is read again.
//
// A file is the one an entry was read from while its stamp is the same:
// the same file (device and inode: a safe write puts a new file in place),
// the same size, the same time of last change of its contents and the same
// time of last change of anything about it (which no program can set
// back). A file changed so shortly before it was read that a second
// change could leave all of them as they were (within the file system's
// clock's tick) is not kept.
//
// Kept on disc, the entries outlive the program in one file of the user's
// cache folder, read on first use and written when they changed. A file
// that is damaged, cut short or of another layout is ignored (and later
// replaced); one that cannot be written is no failure of the program's.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/LatestPricesCacheFile.h"

namespace tw {

// Where the program keeps the cache: "tradewarden6/latest-prices" in
// $XDG_CACHE_HOME, or in ~/.cache when that is not set; empty when
// neither names a folder.
std::filesystem::path LatestPricesCacheFile();

class TLatestPricesCache {
 public:
  // How long before its reading a file must have last changed to be kept.
  static constexpr std::int64_t kSettledNs = 2'000'000'000;

  // Starts afresh from what file holds, and keeps the entries there
  // between runs; empty keeps them in memory only (the default, so that no
  // test writes outside its folder).
  void KeepOnDisc(std::filesystem::path file);
  // Forgets every entry, on disc too.
  void Forget();

  // The latest prices of the file at path, read when it had this stamp;
  // nullptr when there are none.
  const TLatestPrices* Find(const std::string& path, const TFileStamp& stamp);
  // Keeps prices read from the file at path, which had this stamp, when it
  // last changed kSettledNs or more before readStartNs (Now() taken before
  // the file was looked at); otherwise forgets what was kept of it.
  void Keep(const std::string& path, const TFileStamp& stamp, std::int64_t readStartNs,
            const TLatestPrices& prices);
  // Forgets every file but these.
  void Retain(const std::vector<std::string>& paths);
  // Writes the entries to the disc when they changed since they were read
  // from it (or last written).
  void Save();

  // The wall-clock time, ns since 1970, as file times count it.
  std::int64_t Now() const { return Clock ? Clock() : SystemNowNs(); }
  // Replaces the system's clock (tests); empty uses the system's.
  std::function<std::int64_t()> Clock;

 private:
  static std::int64_t SystemNowNs();
  void LoadOnce();

  std::filesystem::path file_;
  bool loaded_ = false;
  bool changed_ = false;
  TCachedFiles entries_;
};

// The program's; the program keeps it on disc once it has started.
TLatestPricesCache& KeptLatestPrices();

}  // namespace tw
