#pragma once
// Copying dated closing prices into one name of the loaded Companies file,
// the engine behind "Copy company prices to" and the runs that copy
// without showing it. The prices come from a name of another Companies
// file or from the import rows of the Companies document (TPriceImport),
// which a caller has filled from a price history; both go through the
// import rows, ascending by date. The target is a name of the loaded file
// or a new name that the copy creates.
//
// Nothing is half done: every row is weighed first, the target's range is
// set once (TDatePrices::StorePrices: made finer as far as the decimals of
// the prices to store need and its other prices allow, the prices they
// replace aside, widened as far as the largest needs), and only then are
// the prices stored. Prices that fit only when the target's stored prices
// are rounded, or for a target taking its first prices the other prices
// of the copy (TDatePrices::PlanRunRounding), are asked about first; No
// leaves them out, and so does a copy with nobody to ask. A name the
// source file lacks copies nothing and creates nothing; a new name in a
// file of 500 names is not created. A copy that changed the file marks it
// modified (FileModified of kind 2, with ReloadAll set) and calls
// FileChanged, the Companies controller's CompaniesFileChanged.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "companies/HeldRounding.h"
#include "companies/PricesNotKept.h"
#include "data/DatePricesName.h"

namespace tw {

class TCompanies;
class TDatePrices;
class TGenSwitch;

// The three choices of the dialog; the runs use overwrite and add, no ask.
struct TCopyChoices {
  bool Overwrite = false;        // "&Overwrite existing prices"
  bool AddNewDates = false;      // "Add &new dates"
  bool AskBeforeAdding = false;  // "&Ask before adding dates"
};

// The numbers the dialog shows.
struct TCopyCounts {
  int Replacing = 0;       // prices of the target that the copy would replace
  int Filling = 0;         // dates of the file where the target has no price
  int NewDates = 0;        // priced rows whose date the file lacks
  int ExistingDates = 0;   // the file's dates
  int ExistingPrices = 0;  // the target's prices
  bool operator==(const TCopyCounts&) const = default;
};

enum class TCopyOutcome {
  Copied,         // the copy ran to its end (perhaps storing nothing)
  Cancelled,      // "Add New Date" was cancelled; what came before stays
  SourceMissing,  // the source file does not hold the source name
  FileFull,       // a new name was needed in a file of 500 names
  NotLoaded,      // the Companies file to copy into could not be loaded
  TargetMissing,  // the loaded file does not hold the name to copy into
};

// What one copy of prices into the loaded Companies file did.
struct TCopyPricesResult {
  TCopyOutcome Outcome = TCopyOutcome::Copied;
  int PricesStored = 0;
  int DatesAdded = 0;
  // Prices larger than the widest range holds (640,000,000), not stored,
  // and prices stored with fewer decimals than they came with.
  TPricesNotKept NotKept;
  // The prices came from a price history, not another Companies file.
  bool FromHistory = false;
  // Lines of a price history that gave no date and price, and the first.
  int LinesLeftOut = 0;
  std::string FirstLineLeftOut;
  // Prices that fit only when the target's stored prices are rounded, and
  // whether they were stored (else they were left out).
  TRoundingPrices Rounding;
  bool RoundingStored = false;
  bool NameCreated = false;
  // Something in the file changed (and it was marked modified).
  bool Changed() const { return PricesStored > 0 || DatesAdded > 0 || NameCreated; }
};

class TCopyDatesValues {
 public:
  TCopyDatesValues(TCompanies& companies, TGenSwitch& gen);

  // --- The source.
  // A name of another Companies file (or of the loaded one).
  void SetSourceFile(const std::filesystem::path& file, const std::string& name);
  // The import rows as the caller filled them; shown as label, with these
  // exponents for a name the copy creates.
  void SetBufferSource(const std::string& label, int priceExponent, int volumeExponent);
  const std::string& SourceName() const { return sourceName_; }
  // What "Copy from" shows: the source name, or the label in buffer mode.
  const std::string& SourceLabel() const { return sourceLabel_; }
  bool SourceFound() const { return sourceFound_; }

  // --- The engine's parts.
  // The target is the file's name equal to the source name (letter case
  // aside), else a new name spelt as the source name.
  void FindTargetName();
  // The text of "Copy to": blanks at either end go, the text is cut to a
  // name's length; a name the file holds becomes the target, else a new
  // name.
  void SetTargetText(const std::string& text);
  const std::string& TargetText() const { return targetText_; }
  int Target() const { return target_; }
  bool NewName() const { return target_ == 0; }
  // Fills the import rows from the source file's name (every date whose
  // price is above 1e-6); in buffer mode takes the rows as they are. False
  // when the source file does not hold the name (no rows then).
  bool LoadSourcePrices();
  TCopyCounts CountChanges() const;
  // The target has no price at slot s (closing price below 1e-6); a new
  // name has none anywhere.
  bool IsEmptyAt(int s) const;
  TCopyPricesResult CopyPrices(const TCopyChoices& choices);

  // --- Runs without the dialog, with overwrite and add on and ask off.
  // Each name of names from file into the name of that spelling.
  std::vector<TCopyPricesResult> CopyNamesFromFile(const std::filesystem::path& file,
                                                   const std::vector<std::string>& names);
  TCopyPricesResult CopyNameFromFile(const std::filesystem::path& file, const std::string& name);
  // The import rows, already filled, into name; a new name gets the code
  // and the exponents that suit the largest price and volume of the rows.
  TCopyPricesResult CopyImportedPrices(const std::string& name, const std::string& code = {});
  // Reads the price history at historyPath (the import layout that reads
  // most rows) into the existing name of the Companies file companiesFile
  // (a file name of the Companies folder, without extension), which is
  // loaded first unless it is the open one: after the save question for a
  // modified file (Cancel stops), and only when it loads.
  TCopyPricesResult CopyHistoryFile(const std::string& companiesFile,
                                    const std::filesystem::path& historyPath,
                                    const std::string& name);

  static TCopyChoices RunChoices() { return {true, true, false}; }

  // The Companies controller's CompaniesFileChanged.
  std::function<void()> FileChanged;

 private:
  TDatePrices& Table() const;
  // The rows' copy: the serials and prices to store, in row order.
  struct TStore {
    double Serial;
    double Price;
  };
  // Asks about the rows the choices would store that fit only when the
  // target's stored prices are rounded; the dates of those left out.
  std::vector<double> AskBeforeRounding(const TCopyChoices& choices, TCopyPricesResult& result);
  // Walks the rows but those left out, adding dates as the choices say;
  // false when cancelled.
  bool PlanStores(const TCopyChoices& choices, const std::vector<double>& leftOut,
                  std::vector<TStore>& stores, TCopyPricesResult& result);
  bool CreateTarget();
  void StorePrices(const std::vector<TStore>& stores, TCopyPricesResult& result);
  TCopyPricesResult RunFromFile(const std::filesystem::path& file, const std::string& name);
  // The source name's record and the source file's dates, from the table
  // read once for a list of names, else from the file.
  void FindSourceName(TDatePricesRows& dates, int& count);

  TCompanies& companies_;
  TGenSwitch& gen_;
  std::filesystem::path sourceFile_;
  std::string sourceName_;
  std::string sourceLabel_;
  bool bufferMode_ = false;
  bool sourceFound_ = false;
  // While a list of names is copied: the source file's table, read once.
  const TDatePrices* sourceTable_ = nullptr;
  // The source's record: code, name and the exponents a new name takes.
  TDatePricesName source_;
  std::string targetText_;
  int target_ = 0;
};

// Tells the user what stopped a copy or what it left out: the missing
// source name, the full file, prices too large to store, lines of a
// history that did not read, prices left out at the question, the name
// whose stored prices were rounded or the prices rounded to fit the file;
// nothing for a copy that went through whole.
void ShowCopyOutcome(const TCopyPricesResult& result, const std::string& sourceName,
                     const std::string& targetName);
// "N lines ... left out" and the first of them, for the messages that
// report a price history (or, named by file and what its lines should
// read as, another file of prices); empty when none was.
std::string LinesLeftOutText(int count, const std::string& firstLine,
                             std::string_view file = "the file",
                             std::string_view readAs = "a date and prices");

}  // namespace tw
