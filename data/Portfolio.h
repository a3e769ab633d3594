#pragma once
// A Portfolio file in memory: its seven collections, the header values of
// the file and the operations that act on the whole document. One global
// instance (Portfolio()) holds the current Portfolio file; tests and tools
// may make their own.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/Status.h"
#include "data/AssocFiles.h"
#include "data/Currencies.h"
#include "data/Dividends.h"
#include "data/Instruments.h"
#include "data/PortfolioEmbeddedBank.h"
#include "data/Securities.h"
#include "data/Transactions.h"

namespace tw {

struct TListDay;

// Kinds of the lists that FillList makes for the windows' combo boxes.
enum PortfolioListKind : int {
  plSecurityNames = 5,
  plTypeNames = 8,
  plCurrencySymbols = 12,
  plTransactionKinds = 13,
  plTypeCodes = 14,
  plTypeNamesOfTable = 15,
  plDividendKinds = 16,
  plDividendCodes = 17,
  plDividendKindsPlain = 18,
  plDivisions = 19,
};

// What the Portfolio lists of other windows show of a file on disc.
struct TPortfolioSummary {
  std::string Description;
  std::string CurrencyName;
  std::string Symbol;  // "?" when the file names none
  double TotalCost = 0;
  double TotalValue = 0;
  bool Locked = false;
};

// The header and the securities of a Portfolio file on disc.
struct TPortfolioSecurities {
  std::string Description;
  bool Locked = false;
  std::vector<TSecurityRec> Records;  // in record order; the count is their number
};

class TPortfolio {
 public:
  static constexpr int kNameChars = 16;  // totals Companies file name

  TPortfolio();

  TSecurities Securities;
  TTransactions Transactions;
  TDividends Dividends;
  TInstruments Instruments;
  TCurrencies Currencies;
  TAssocFiles PortfolioFiles;  // associated Portfolio files
  TAssocFiles BankFiles;       // associated (linked) Bank files

  double TotalCost = 0;  // book costs in the base currency
  double TotalValue = 0;
  double PreviousTotalValue = 0;
  double TotalDealingCosts = 0;
  std::string PriceDate;          // date of the current prices
  std::string PreviousPriceDate;  // date of the previous prices
  // Companies file that keeps the portfolio's total value day by day;
  // empty or "-" for none.
  std::string TotalsFile = "totals";
  bool OwnYear = false;  // always false in this edition
  // Prices were typed since they were last copied into the Companies files
  // (or the user declined to copy them); not kept in the file.
  bool PricesNotCopied = false;
  int YearEndMonth = 3;
  // Filled by FillList for the windows' combo boxes.
  std::vector<std::string> List;
  // Bank accounts read from a version 4 file, still to be converted.
  TPortfolioEmbeddedBank EmbeddedBank;

  // A new, empty portfolio: default currency and types, presets of the
  // options for the stop-loss and the dividends' delete-before date.
  void Clear();
  // Clear for the file reader, which fills every field of the transactions
  // and dividends it keeps: their records are cleared only where it does
  // not (TTransactions::ClearForReader).
  void ClearForReader();

  // Runs every sort whose resort-needed flag is set.
  void RunPendingSorts();

  // Total cost, value and previous value over the securities held,
  // converted into the base currency (a currency whose rate is not positive
  // adds 0).
  void ComputeTotals();
  // The total value ComputeTotals finds once the Portfolio is saved and
  // read again, for one a load gave and only priced since: each price as
  // the file keeps it, every other value the total takes as that load left
  // it (a reading works them out again from the same lines).
  double TotalValueAsSaved() const;
  void ComputePreviousValue();

  // Adds (subtracts) the dealing costs of transaction n to the total:
  // its total less the bare amount number * price. Records without a price
  // of their own have none: exchanges (E, K, e, k), transfers (T, t),
  // capital repayments (Q) and accumulations (M).
  void AddDealingCosts(int n);
  void SubtractDealingCosts(int n);

  // Rebuilds the date order (transactions table 2): by day serial, then
  // time made, then record number; then on each day the sales of a
  // security move after that security's other transactions of the day,
  // so that a day's purchases are counted before its sales.
  void RebuildDateOrder();
  // Sorts a transactions order table by the sort state (ascending, ties by
  // the tie key); pos follows its record.
  void SortTransactions(int table, int& pos);
  // Sorts the dividend records by their sort state; pos follows its record.
  void SortDividends(int& pos);

  // Deletes security n with its transactions and dividends, and renumbers
  // every reference to the securities after it (exchange links to it
  // become 0).
  void DeleteSecurity(int n);
  void DeleteSecurityIfUnused(int n);
  // Deletes type n; its securities become type 1, higher types fall by one.
  void DeleteType(int n);

  // Edits that other windows make in the current Portfolio (a name added to
  // or renamed in its matching Companies file, a Bank file linked). Each
  // returns whether it changed the document; marking the file modified is
  // the caller's, as is making sure a Portfolio is loaded.
  //
  // Appends a security with the name (24 characters) and code (16) at the
  // end of every order table, unless the name is empty, a security already
  // has it (without regard to case) or 500 are held.
  bool AddSecurity(std::string_view name, std::string_view code);
  // Gives every security called exactly oldName the new name (24
  // characters); refused when the new name is empty or another security of
  // the same type already has it (without regard to case).
  bool RenameSecurity(std::string_view oldName, std::string_view newName);
  // Appends a Bank file with its description (24 characters) to the
  // associated Bank files, unless the list holds the name already (without
  // regard to case) or is full, or the name is no plain file name.
  bool AddAssociatedBankFile(std::string_view file, std::string_view description);

  // " [£]": "[" + symbol of currency n + "]" right-aligned in four
  // characters; three blanks for n = -1.
  std::string CurrencyTag(int n) const;
  std::string BaseCurrencyTag() const { return CurrencyTag(0); }

  // Fills List with the items of a PortfolioListKind (any other kind
  // leaves it empty); always true.
  bool FillList(int kind);
  // The same with "All Entries" first.
  void FillListAllEntries(int kind);

  // Readers of Portfolio files on disc that do not load them. The version
  // of the file's tag, 0 when it cannot be opened.
  static int ReadVersionOfFile(const std::filesystem::path& path);
  // The description, without leading spaces; "[File not found]" when the
  // file cannot be opened.
  static std::string ReadDescription(const std::filesystem::path& path);
  // The next and previous file: from memory for the current Portfolio
  // file, else from the file (empty for versions before 6).
  static void ReadNextPrevOfFile(const std::filesystem::path& path, std::string& next,
                                 std::string& previous);
  // One row per security of another Portfolio file, three fields joined by
  // tabs: name, code and the Companies file that holds the name in the
  // names index (empty when none), or code first in modes 2 and 4. Modes 3
  // and 4 keep only securities held (a holding above zero). A file that
  // cannot be read gives no rows; nothing program-wide changes.
  static std::vector<std::string> ListNamesOfFile(const std::filesystem::path& path, int mode);
  // The summary of the file of that name in the Portfolio folder;
  // "[File not found]", symbol "?" and totals 0 when it cannot be read.
  static TPortfolioSummary ReadSummaryOfFile(const std::string& name);
  // Reads only the header and the securities of a Portfolio file on disc;
  // every program-wide value stays as it was. Fails with the reason, and
  // read empty, for a file that cannot be read, another kind of file, the
  // versions before 4 (after the "not a Portfolio file" warning), a
  // securities count outside 0..500, and a file that ends or is damaged
  // before the last security.
  static TStatus ReadSecuritiesOfFile(const std::filesystem::path& path,
                                      TPortfolioSecurities& read);

  // Prices of a download list's day (the normal data source's, handed in
  // by the caller), when its source is one of the data sources and the
  // list holds entries and a date not before the price date: the price
  // date becomes the list's date, each security listed by code or name
  // takes the list's price (a stop kept below the maximum price raises that
  // maximum) and the totals are worked out again. The previous prices stay.
  // Returns whether the document changed.
  bool UpdatePricesFromDownloadList(const TListDay& day);
  // How UpdateTotalEntry deals with the user and the totals file.
  struct TTotalEntryWay {
    // Asks before adding the entry and tells why the file does not open;
    // else the entry is added silently.
    bool ShowMessages = false;
    // Without it the file is left modified, for a run that stores many
    // totals and saves the file once.
    bool Save = true;
    // Nobody watches (a run over many files): the file is loaded and saved
    // quietly (TDocuments::Load).
    bool Quiet = false;
  };
  // Stores the total value at the price date under the total name in the
  // totals Companies file, loading that file and saving it.
  void UpdateTotalEntry(TTotalEntryWay way);
  // A total value bound for a totals Companies file.
  struct TTotalEntry {
    std::string TotalsFile;
    std::string Name;  // the total name of the Portfolio file it is of
    std::string Date;
    double Value = 0;
  };
  // What UpdateTotalEntry stores, the totals worked out first.
  TTotalEntry CurrentTotalEntry();
  // What UpdateTotalEntry would store after the loaded Portfolio, just
  // saved, was loaded again from its file: a run over files takes each
  // total as the file leaves it instead of reading every file again.
  TTotalEntry SavedTotalEntry() const;
  // Stores entry as UpdateTotalEntry stores a total, whichever Portfolio is
  // loaded.
  static void StoreTotalEntry(const TTotalEntry& entry, TTotalEntryWay way);
  // A totals Companies file is named (TotalsFile neither empty nor "-").
  bool HasTotalsFile() const { return !TotalsFile.empty() && TotalsFile != "-"; }
  // "Total:  " + the current Portfolio file name.
  static std::string TotalName();

  // Reading another Portfolio file without loading it (see PortfolioMerge):
  // MergeFromFile fills List for kind 1..5 or 8; CopyFromFile also copies
  // securities (kind 5, with their transactions and dividends as asked) or
  // types (kind 8) named, or all for "All Entries". False when the one name
  // asked for was already held; "All Entries" leaves held names out silently.
  // A file that cannot be read lists and copies nothing and is named in a
  // message with the reason (a missing one in none).
  void MergeFromFile(const std::filesystem::path& path, int kind);
  bool CopyFromFile(const std::filesystem::path& path, int kind, bool withDividends,
                    bool withTransactions, const std::string& name);
  // Set before MergeFromFile/CopyFromFile of kind 5 to copy the securities
  // into the current Companies file as names instead; cleared by them.
  bool CompaniesMode = false;

  // Turns the bank accounts of a version 4 file (EmbeddedBank) into Bank
  // files, asking for each one's name (BankConversionAsk.h), links them and
  // the transactions and dividends paid through them, and asks the user to
  // save the Portfolio file (named portfolioName). False when the user
  // cancelled, no name was free or a save failed; EmbeddedBank is emptied
  // only when every account was dealt with. The open Bank file is left
  // as it was.
  bool ConvertBankAccounts(std::string_view portfolioName);

  // The tax rates between the base currency and the program's tax options.
  void TaxRatesToPortfolio();
  void TaxRatesToOptions() const;

 private:
  double DealingCostsOf(int n) const;
};

// The current Portfolio file.
TPortfolio& Portfolio();

}  // namespace tw
