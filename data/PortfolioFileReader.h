#pragma once
// Reading a Portfolio file of any version (tags "acc", "ac2", "ac4" to
// "ac7") into a TPortfolio. Older versions are converted in memory; files
// are always written in the current version (PortfolioFileWriter.h).
//
// A load either fills the document completely or leaves it cleared:
//  - a file of another kind (a Companies or Bank file offered as a
//    Portfolio) gives the "Not Portfolio File" warning and is not read;
//  - a file that ends early, holds a number that does not read, or a
//    negative or absurd count fails, with the problem in the result;
//  - a count above a collection's capacity keeps the first records, reads
//    past the rest, tells the user how many were dropped and marks the file
//    changed;
//  - a file name in the file that is not a plain base name is taken as "-"
//    (no file), with one warning.
// After reading, the document is made consistent: references out of range
// are cleared, the requested sorts run, the date order is rebuilt and the
// holding totals are computed.
#include <filesystem>
#include <string>
#include <string_view>

#include "data/DataFileHeader.h"

namespace tw {

class TPortfolio;

struct TPortfolioLoadResult {
  bool Ok = false;
  std::string Problem;  // why the file did not load; empty when it did
  TDataFileHeader Header;
  bool Dropped = false;  // records beyond a capacity were left out
};

// Reads the bytes of a Portfolio file into p. When bankConversionFor names
// the file being loaded, the bank accounts of a version 4 file become Bank
// files before the document is made consistent (TPortfolio::
// ConvertBankAccounts); a conversion that stops early still loads the file.
TPortfolioLoadResult ReadPortfolio(TPortfolio& p, std::string bytes,
                                   std::string_view bankConversionFor = {});

// Loads the file into p and makes it the current Portfolio file (path,
// name, description, lock, next and previous file; saved unless the file
// was of an older version or lost records). On failure no Portfolio is
// current and p is cleared. An empty path gives false.
bool LoadPortfolioFile(TPortfolio& p, const std::filesystem::path& path);
// The same for the current Portfolio, Portfolio().
bool LoadPortfolioFile(const std::filesystem::path& path);

}  // namespace tw
