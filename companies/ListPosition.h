#pragma once
// The box below a list of entries that says where the highlight is.
#include <string>

namespace tw {

// "row:count", the highlighted entry (from 0) counted from 1; 0 while the
// list is empty.
std::string ListPositionText(int highlighted, int count);
// "Highlighted row is " row "; number of entries is " count.
std::string ListPositionHint(int highlighted, int count);

}  // namespace tw
