#include "shell/WindowTiling.h"

#include <algorithm>

namespace tw {

std::vector<TRect> TileWindows(int count, const TRect& area, TTiling tiling) {
  std::vector<TRect> places;
  const bool rows = tiling == TTiling::Horizontal;
  const int length = rows ? area.Height : area.Width;
  for (int n = 0; n < count; ++n) {
    const int start = length * n / count;
    const int size = length * (n + 1) / count - start;
    places.push_back(rows ? TRect{area.Left, area.Top + start, area.Width, size}
                          : TRect{area.Left + start, area.Top, size, area.Height});
  }
  return places;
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
