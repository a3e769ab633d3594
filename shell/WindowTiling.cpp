#include "shell/WindowTiling.h"

#include <algorithm>
#include <optional>

namespace tw {

namespace {

// Lengths along the band (heights of rows stacked in a column, widths of
// columns side by side in a row) and across it.
int Along(const TRect& rect, bool rows) { return rows ? rect.Height : rect.Width; }
int Across(const TRect& rect, bool rows) { return rows ? rect.Width : rect.Height; }

// The length each window of a band takes: an equal share, or its fewest
// where that is more, the others dividing what is left.
std::vector<int> Shares(const std::vector<int>& fewest, int length) {
  const int count = static_cast<int>(fewest.size());
  std::vector<bool> own(count, false);
  int left = length;
  int sharing = count;
  for (bool more = true; more && sharing > 0;) {
    more = false;
    for (int n = 0; n < count; ++n) {
      if (own[n] || fewest[n] <= left / sharing) continue;
      own[n] = true;
      left -= fewest[n];
      --sharing;
      more = true;
    }
  }
  std::vector<int> shares(count);
  int shared = 0;
  for (int n = 0; n < count; ++n) {
    if (own[n]) {
      shares[n] = fewest[n];
      continue;
    }
    shares[n] = left * (shared + 1) / sharing - left * shared / sharing;
    ++shared;
  }
  return shares;
}

// The windows in the number of bands, the later bands taking one window
// more; none when a window would not keep its fewest size.
std::optional<std::vector<TRect>> InBands(const std::vector<TRect>& fewest, const TRect& area,
                                          bool rows, int bands) {
  const int count = static_cast<int>(fewest.size());
  const int length = Along(area, rows);
  const int breadth = Across(area, rows);
  std::vector<TRect> places;
  for (int band = 0, first = 0; band < bands; ++band) {
    const int windows = count / bands + (band >= bands - count % bands ? 1 : 0);
    const int across = breadth * band / bands;
    const int thickness = breadth * (band + 1) / bands - across;
    std::vector<int> least;
    int needed = 0;
    for (int n = first; n < first + windows; ++n) {
      if (Across(fewest[n], rows) > thickness) return std::nullopt;
      least.push_back(Along(fewest[n], rows));
      needed += least.back();
    }
    if (needed > length) return std::nullopt;
    int along = 0;
    for (int share : Shares(least, length)) {
      places.push_back(rows ? TRect{area.Left + across, area.Top + along, thickness, share}
                            : TRect{area.Left + along, area.Top + across, share, thickness});
      along += share;
    }
    first += windows;
  }
  return places;
}

}  // namespace

std::vector<TRect> TileWindows(const std::vector<TRect>& fewest, const TRect& area,
                               TTiling tiling) {
  const bool rows = tiling == TTiling::Horizontal;
  const int count = static_cast<int>(fewest.size());
  for (int bands = 1; bands <= count; ++bands)
    if (auto places = InBands(fewest, area, rows, bands)) return *places;
  return *InBands(std::vector<TRect>(count), area, rows, 1);
}

TRect WorkingSize(const TRect& wanted, const TRect& area) {
  return {0, 0, std::min(std::max(wanted.Width, area.Width * 2 / 3), area.Width),
          std::min(std::max(wanted.Height, area.Height * 2 / 3), area.Height)};
}

std::vector<TRect> CascadeWindows(const std::vector<TRect>& wanted, const TRect& area, int step) {
  std::vector<TRect> places;
  int offset = 0;
  for (const TRect& size : wanted) {
    const TRect working = WorkingSize(size, area);
    if (offset + working.Width > area.Width || offset + working.Height > area.Height) offset = 0;
    places.push_back({area.Left + offset, area.Top + offset, working.Width, working.Height});
    offset += step;
  }
  return places;
}

}  // namespace tw
