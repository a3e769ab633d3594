#pragma once
// Where the child windows go when the user tiles them: in rows one above
// the other ("horizontally"), or in columns side by side ("vertically"),
// filling the area. The last window takes what division leaves over.
#include <vector>

#include "base/Placement.h"

namespace tw {

enum class TTiling { Horizontal, Vertical };

// One rectangle per window, in the windows' order; none for count <= 0.
std::vector<TRect> TileWindows(int count, const TRect& area, TTiling tiling);

}  // namespace tw
