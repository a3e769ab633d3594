#pragma once
// Writing a Portfolio file, always in the current version ("AC7",
// revision "D"), as bytes built in memory.
#include <string>

#include "data/DataFileHeader.h"

namespace tw {

class TPortfolio;

// The file's bytes: the pending sorts run and the value totals are
// computed first; the header lines come from header (description, lock,
// next and previous file). Refused (see TTextWriter) when the Portfolio
// holds what the file cannot. Writing them to disc is the file saver's job.
TFileBytes PortfolioFileBytes(TPortfolio& p, const TDataFileHeader& header);

}  // namespace tw
