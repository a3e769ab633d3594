/*
 * Measures the room below and above the anchor, picks a side and cuts the list to it.
 */
#include "controls/ui/PopupPlacement.h"

#include <algorithm>

namespace tw {

QRect PopupPlacement(const QRect& anchor, QSize size, const QRect& workArea) {
  const int width = std::min(size.width(), workArea.width());
  // right() is the last column inside: with left 0 and right() 1919, a 200-wide list starts at
  // 1720 at most.
  const int x = std::clamp(anchor.left(), workArea.left(), workArea.right() + 1 - width);
  const int below = workArea.bottom() - anchor.bottom();
  const int above = anchor.top() - workArea.top();
  const bool up = size.height() > below && above > below;
  const int height = std::min(size.height(), up ? above : below);
  const int y = up ? anchor.top() - height : anchor.bottom() + 1;
  return {x, y, width, std::max(height, 0)};
}

}  // namespace tw
