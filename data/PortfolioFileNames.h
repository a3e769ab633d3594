#pragma once
// File names that a Portfolio file names (its totals Companies file, the
// Bank files its entries are posted to, its associated files, the next and
// previous file) are looked up in a data folder, so only a plain base name
// may come from the file.
#include <string_view>

namespace tw {

// A name without folder: no "/" or "\", no "..", no control character.
// The empty name and "-" (no file) are plain.
bool IsPlainBaseName(std::string_view name);

}  // namespace tw
