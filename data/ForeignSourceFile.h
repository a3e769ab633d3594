#pragma once
// Which Companies files belong to a data source other than the current
// price source. Each source names its Companies files with its prefix and
// "_" ("abc_ftse.pr7"); files of the other sources, and the "cmp_" files
// that no particular source made, stay out of the names index so that one
// security is not found under another source's code and price.
#include <string>
#include <string_view>
#include <vector>

#include "settings/MasterFiles.h"

namespace tw {

// The prefixes followed by "_" of every defined source whose prefix differs
// (without regard to case) from the current source's, in source order, and
// then "cmp_" unless the current source's prefix is "cmp" or the list holds
// it already. Empty when no source is current.
std::vector<std::string> ForeignPrefixList(const TMasterFiles& sources);

// True when the file name (with or without its extension) begins with one
// of ForeignPrefixList's entries, without regard to case.
bool IsForeignSourceFile(const TMasterFiles& sources, std::string_view fileName);

}  // namespace tw
