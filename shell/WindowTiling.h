#pragma once
// Where the child windows go when the user tiles them: in rows one above
// the other ("horizontally"), or in columns side by side ("vertically"),
// filling the area. The last window takes what division leaves over.
//
// Or when the user cascades them: each one step right of and below the one
// before, so that every title bar shows, at a size to work in.
#include <vector>

#include "base/Placement.h"

namespace tw {

enum class TTiling { Horizontal, Vertical };

// One rectangle per window, in the windows' order; none for count <= 0.
std::vector<TRect> TileWindows(int count, const TRect& area, TTiling tiling);

// A child window's size to work in (width and height of the TRect): two
// thirds of the area wide and high, or its wanted size where that is
// larger, and never larger than the area.
TRect WorkingSize(const TRect& wanted, const TRect& area);

// One rectangle per window, in the windows' order (the last one on top),
// each of its working size. A window that would stick out of the area
// starts the staircase again at the area's top left corner.
std::vector<TRect> CascadeWindows(const std::vector<TRect>& wanted, const TRect& area, int step);

}  // namespace tw
