#pragma once
// The passes that follow the load of the open Portfolio, once the file it
// was read from is the current Portfolio file. A work copy of another file
// never runs them, so it never consumes the requests AddCodesAfterLoad and
// UpdateNamesAfterLoad.
//  - Codes: for a version 5 file (which kept none) or on the add-codes
//    request, every security without a code takes the code that the
//    current data source's download list gives for its name.
//  - Names: on the name-update request, for files of version 5 on, every
//    security with a code takes the list's name for it, unless another
//    security of the same type already has that name.
//    Both requests are cleared; with no data source chosen nothing else
//    happens.
//  - The AutoUpdate option: the list's prices, then the total value stored
//    in the totals Companies file.
//  The list is the program's, selected for the chosen source only when a
//  pass reads it.
//  - A version 4 file (which kept no totals file) makes its totals
//    Companies file current, asking host, and gives it the total entry
//    when missing: unless the user cancelled the save question, the file
//    is locked or holds 500 names already.
#include <cstdint>

#include "base/Documents.h"

namespace tw {

class TPortfolio;
class TSelectedList;

// Runs the passes over p, the current Portfolio, read from a file of that
// version, quietly after a quiet load (TDocuments::RunLoadPasses). True
// when they changed p; the caller marks the file modified.
bool RunPortfolioLoadPasses(TPortfolio& p, int version, TLoadPassHost& host, TSelectedList& lists,
                            bool quiet);

// The price exponent of the total entry that a version 4 file's totals
// file gains: the one a price of that size would get, but never a scale
// finer than a tenth, as the total may grow well beyond its first value.
int32_t TotalEntryExponent(double totalValue);

}  // namespace tw
