#pragma once
// The date reader of grid cells. Stricter than the date edits: at most nine
// characters and a two-digit year ("5/3/13", "5mar13", "05 Mar 13"); a
// month written out is known by its first three letters ("5-Sept-13").
#include <string>
#include <string_view>

namespace tw {

// The seven-character date text of a typed date, or empty when it does
// not read or names a day that does not exist.
std::string ParseGridDate(std::string_view text);

}  // namespace tw
