#pragma once
// The layout of the file in which the latest prices of Companies files are
// kept between runs (LatestPricesCache.h): a first line naming the layout,
// the files with their stamps and prices, and a check sum of all that, so
// that a file cut short, damaged or of another layout is known as such.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/FileOps.h"
#include "data/CompaniesFileReading.h"

namespace tw {

// What tells whether a file on disc is still the one read before.
struct TFileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uintmax_t size = 0;
  std::int64_t modifiedNs = 0;
  std::int64_t changedNs = 0;

  static TFileStamp Of(const FileInfo& info) {
    return {info.device, info.inode, info.size, info.modifiedNs, info.changedNs};
  }
  bool operator==(const TFileStamp&) const = default;
};

struct TCachedPrices {
  TFileStamp Stamp;
  TLatestPrices Prices;  // with an ok status
};

// By the file's path.
using TCachedFiles = std::unordered_map<std::string, TCachedPrices>;

std::string CachedFilesBytes(const TCachedFiles& files);
// False, with files empty, for bytes that are not whole and of this layout.
bool ReadCachedFilesBytes(std::string_view bytes, TCachedFiles& files);

}  // namespace tw
