#pragma once
// Reading a Portfolio file of any version (tags "acc", "ac2", "ac4" to
// "ac7") into a TPortfolio. Older versions are converted in memory; files
// are always written in the current version (PortfolioFileWriter.h).
//
// Reading fills the document it is given and returns what the file says of
// itself; it changes nothing program-wide (no current-file record, option
// or request), so any file may be read into a work copy. Whether the
// document becomes the open Portfolio is its caller's decision.
//  - a file of another kind is not read (WrongKind);
//  - a file that ends early, holds a number that does not read, or a
//    negative or absurd count fails, with the reason in the status; the
//    document then keeps the records read whole before the damage;
//  - a count above a collection's capacity keeps the first records and
//    reads past the rest (Dropped tells which);
//  - a file name in the file that is not a plain base name is taken as "-"
//    (no file).
// After reading, the document is made consistent: references out of range
// are cleared, the requested sorts run, the date order is rebuilt and the
// holding totals are computed.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/Status.h"
#include "data/DataFileHeader.h"

namespace tw {

class TPortfolio;

// What opening a Portfolio did with its tax rates and the options'.
struct TLoadedRates {
  bool FileChanged = false;     // the options' rates replaced different ones of the file
  bool OptionsChanged = false;  // the file's rates replaced different ones of the options
};

struct TPortfolioLoadResult {
  TStatus Status;  // why the file did not read whole; Ok when it did
  TDataFileHeader Header;
  // "12 transactions" for every collection whose records beyond its
  // capacity were left out.
  std::vector<std::string> Dropped;
  bool NamesReplaced = false;  // unsafe file names became "-"
  TLoadedRates Rates;          // what the options did with the tax rates
};

// Reads the bytes of a Portfolio file into p. When bankConversionFor names
// the file being loaded, the bank accounts of a version 4 file become Bank
// files before the document is made consistent (TPortfolio::
// ConvertBankAccounts); a conversion that stops early still loads the file.
TPortfolioLoadResult ReadPortfolio(TPortfolio& p, std::string bytes,
                                   std::string_view bankConversionFor = {});
// The first half of ReadPortfolio: the records as the file holds them,
// before the document is made consistent (no sorts, date order or holding
// totals), so that the parse can be timed alone. The document is fit only
// to be read again or cleared.
TPortfolioLoadResult ParsePortfolio(TPortfolio& p, std::string bytes);
// ReadPortfolio from the file at path; a file that cannot be read leaves p
// cleared, with the system's reason.
TPortfolioLoadResult ReadPortfolioFile(TPortfolio& p, const std::filesystem::path& path,
                                       std::string_view bankConversionFor = {});

// The options that stand above what a file says, applied to a document
// that becomes the open Portfolio: the options' dividend delete-before date
// when it is the same for every file, and the tax rates: the options' when
// "Tax rates same" is on, else the file's become the options' (only with
// takeFileRates: a damaged file's rates may never have been read). While
// the options' rates are still their untouched presets
// (TOptTaxRates::FromFirstPortfolio) the first Portfolio with rates of its
// own gives them to the options whatever "Tax rates same" says; one whose
// rates are all 0 never does.
TLoadedRates ApplyLoadOptions(TPortfolio& p, bool takeFileRates);

// Reads the file at path into p as the load of the open Portfolio does:
// bank accounts of a version 4 file converted, the load options applied
// and the user told of dropped records and ignored file names. The
// current-file record is its caller's to set.
TPortfolioLoadResult LoadPortfolioFile(TPortfolio& p, const std::filesystem::path& path);
// The same for the bytes of the file at path, read already.
TPortfolioLoadResult LoadPortfolio(TPortfolio& p, std::string bytes,
                                   const std::filesystem::path& path);

}  // namespace tw
