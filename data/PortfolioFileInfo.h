#pragma once
// Reading the version of a Portfolio file from its first lines.
#include "core/TextReader.h"

namespace tw {

// Reads line 1 into FileTag and, from version 5, line 2 into FileRevision,
// and sets the Portfolio entry of FileVersion (any tag that is not an
// older one reads as the current version 7). Returns the version.
int ReadPortfolioVersionTag(TTextReader& f);

}  // namespace tw
