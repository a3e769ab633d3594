#pragma once
// How the Companies document keeps the index of all names (NamesIndex) up
// to date as names come and go in the loaded file. The Companies
// controller owns the index: once it exists they go to it (through the
// document host), and until then they act on NamesIndex() directly.
#include <string_view>

namespace tw {

// Adds one entry (file without folder and extension, name, code and the
// date of the price it stands for; empty when none) to NamesIndex, unless
// the file belongs to another data source (IsForeignSourceFile).
void AddNameToIndex(std::string_view file, std::string_view name, std::string_view code,
                    std::string_view date);
// Sorts NamesIndex again by the key it was sorted by before the additions.
void ResortNameIndex();
// Removes the entry of that file and name (letter case counts) when the
// index holds one; true when it did.
bool RemoveNameFromIndex(std::string_view file, std::string_view name);

}  // namespace tw
