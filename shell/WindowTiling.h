#pragma once
// Where the child windows go when the user tiles them: in rows one above
// the other ("horizontally"), or in columns side by side ("vertically"),
// filling the area. Each window keeps at least its fewest size (a grid
// window its two body rows and whole scroll bars): one that needs more
// than an equal share takes what it needs and the others divide the rest,
// the last taking what division leaves over. Where the area is too small
// for them in one band, the rows stand in as few columns (the columns in
// as few rows) as let every window keep its fewest size, the later bands
// taking one window more where the count does not divide.
//
// Or when the user cascades them: each one step right of and below the one
// before, so that every title bar shows, at a size to work in.
#include <vector>

#include "base/Placement.h"

namespace tw {

enum class TTiling { Horizontal, Vertical };

// One rectangle per window, in the windows' order; fewest gives each
// window's fewest size (width and height of the TRect). When no banding
// lets every window keep it, the windows share the area equally in one band.
std::vector<TRect> TileWindows(const std::vector<TRect>& fewest, const TRect& area, TTiling tiling);

// A child window's size to work in (width and height of the TRect): two
// thirds of the area wide and high, or its wanted size where that is
// larger, and never larger than the area.
TRect WorkingSize(const TRect& wanted, const TRect& area);

// One rectangle per window, in the windows' order (the last one on top),
// each of its working size. A window that would stick out of the area
// starts the staircase again at the area's top left corner.
std::vector<TRect> CascadeWindows(const std::vector<TRect>& wanted, const TRect& area, int step);

}  // namespace tw
