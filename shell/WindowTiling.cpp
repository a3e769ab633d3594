#include "shell/WindowTiling.h"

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

}  // namespace tw
