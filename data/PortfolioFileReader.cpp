#include "data/PortfolioFileReader.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "base/DateSerial.h"
#include "base/DiscNames.h"
#include "base/MessageBox.h"
#include "base/Numbers.h"
#include "base/PathUtils.h"
#include "base/SafeFile.h"
#include "base/Status.h"
#include "base/TextReader.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileNames.h"
#include "data/PortfolioLineReader.h"
#include "data/PortfolioRecordReader.h"
#include "data/PortfolioVersion.h"
#include "data/ShareTotals.h"
#include "settings/OptOperation.h"
#include "settings/OptTaxCosts.h"

namespace tw {

namespace {

constexpr size_t kDateChars = 7;
constexpr int kReservedCapacity = 50;   // entries of one reserved section
constexpr char kOldPoundSign = '\x9C';  // the pound sign of the old DOS code page

// Sorts that the flag lines ask for once the file is read.
struct SortRequests {
  bool securities1 = false;
  bool securities2 = false;
  bool transactions = false;
  bool dividends = false;
  bool types = false;
  bool portfolioFiles = false;
  bool bankFiles = false;
};

// Replaces a file name that is not a plain base name by "-" (no file);
// true when it did.
bool ReplaceUnsafeFileName(std::string& name) {
  // "-" (no file) is most of them.
  if ((name.size() == 1 && name[0] == '-') || IsPlainBaseName(name)) return false;
  name = "-";
  return true;
}

// The sections of a Portfolio file after its common header, in file order.
class PortfolioParser {
 public:
  PortfolioParser(TTextReader& file, TPortfolio& p, const TDataFileHeader& header)
      : file_(file), f_(file), p_(p), v_{header.Version, header.Revision} {}

  // Reads every section; at the first damage the reading stops, keeping
  // the records read whole before it (see Status).
  bool Parse() {
    f_.Skip(2);  // the base currency's name and symbol, read again further on
    Step(v_.Number >= 5, &PortfolioParser::ReadTotals);
    Step(v_.Number == 4, &PortfolioParser::ReadVersion4Currency);
    Step(true, &PortfolioParser::ReadSecurities);
    Step(true, &PortfolioParser::ReadStopLoss);
    Step(v_.Number >= 6, &PortfolioParser::ReadPriceDates);
    Step(true, &PortfolioParser::ReadTransactions);
    Step(true, &PortfolioParser::ReadPriceDateAgain);
    Step(true, &PortfolioParser::ReadDividends);
    Step(v_.Number >= 5, &PortfolioParser::ReadTypes);
    Step(v_.Number >= 5, &PortfolioParser::ReadReservedSectionsAndCurrency);
    Step(v_.Number == 4, &PortfolioParser::ReadEmbeddedBank);
    Step(true, &PortfolioParser::ReadEndTotals);
    Step(v_.Number >= 5, &PortfolioParser::ReadPortfolioFiles);
    Step(v_.Number >= 5, &PortfolioParser::ReadBankFiles);
    return !f_.Failed();
  }

  // Why the file did not read; Ok when it did.
  TStatus Status() const {
    if (!f_.Failed()) return TStatus::Ok();
    if (!problem_.ok()) return problem_;
    return f_.FailureStatus();
  }
  const SortRequests& Sorts() const { return sorts_; }
  // The dividends were read whole, and counted against the delete date.
  bool DeleteCountTaken() const { return deleteCountTaken_; }
  // "12 transactions" for every collection that lost records.
  const std::vector<std::string>& Dropped() const { return dropped_; }
  // A transaction or dividend that the document keeps named a file by
  // more than a plain base name, and now names "-".
  bool RecordFileNamesReplaced() const {
    return firstUnsafeTransaction_ <= p_.Transactions.Count() ||
           firstUnsafeDividend_ <= p_.Dividends.Count();
  }

 private:
  void Step(bool due, void (PortfolioParser::*read)()) {
    if (due && !f_.Failed()) (this->*read)();
  }

  void Fail(StatusCode code, const std::string& text) {
    if (!f_.Failed()) problem_ = TStatus::Of(code, text);
    file_.MarkFailed();
  }

  void FailOnImpossibleCount() {
    Fail(StatusCode::BadCount, "the file holds an impossible number of entries");
  }

  // A stored count; a negative count, or one above five times the
  // capacity, is damage rather than a file too large.
  int StoredCount(int capacity) {
    const long long n = f_.Count();
    if (n < 0 || n > 5LL * capacity) {
      FailOnImpossibleCount();
      return 0;
    }
    return static_cast<int>(n);
  }

  // Reads `stored` records: the first `capacity` into slot(n), which the
  // document holds cleared or its record reader fills whole, and which
  // onKept(record, n) then sees while it is at hand; the rest into a
  // scratch record that is dropped, so that the lines after them stay in
  // step. Returns how many of the kept records were read whole: a record
  // the file ends in may have been cut inside its last line.
  template <typename Rec, typename Slot, typename ReadOne, typename OnKept = void (*)(Rec&, int)>
  int ReadRecords(
      int stored, int capacity, const char* what, Slot slot, ReadOne readOne,
      OnKept onKept = [](Rec&, int) {}) {
    const int kept = std::min(stored, capacity);
    Rec surplus;
    int whole = 0;
    for (int n = 1; n <= stored && !f_.Failed(); ++n) {
      if (n > kept) {
        readOne(surplus);
        continue;
      }
      Rec& record = slot(n);
      readOne(record);
      onKept(record, n);
      if (!f_.Failed() && !f_.Eof()) whole = n;
    }
    if (stored > kept) dropped_.push_back(std::to_string(stored - kept) + " " + what);
    return whole;
  }

  std::vector<int> ReadOrderTable(int stored) {
    std::vector<int> entries;
    entries.reserve(static_cast<size_t>(stored));
    for (int n = 1; n <= stored && !f_.Failed(); ++n) entries.push_back(f_.Integer());
    return entries;
  }

  void ReadTotals() {
    p_.TotalCost = f_.Real(2);
    p_.TotalValue = f_.Real(2);
    p_.TotalsFile = f_.Text(TPortfolio::kNameChars);
    f_.Line();  // the own-year flag; own years are not offered in this edition
    p_.OwnYear = false;
    if (v_.RevisionAbove('C')) {
      const int month = f_.Integer();
      p_.YearEndMonth = month >= 1 && month <= 12 ? month : 3;
    }
  }

  void ReadVersion4Currency() {
    TCurrencyRec& base = p_.Currencies.Base();
    base.Name = "Sterling";
    base.Symbol = f_.Text(TCurrencyRec::kSymbolChars);
    if (base.Symbol == "#" || base.Symbol == std::string(1, kOldPoundSign)) base.Symbol = "\xA3";
    base.MinorSymbol = f_.Text(TCurrencyRec::kSymbolChars);
    base.MinorUnits = std::clamp(f_.Integer(), 0, 255);
  }

  void ReadSecurities() {
    TSecurities& securities = p_.Securities;
    const int stored = StoredCount(TSecurities::kCapacity);
    securities.SetCount(stored);
    const int kept = securities.Count();
    const int whole = ReadRecords<TSecurityRec>(
        stored, TSecurities::kCapacity, "securities",
        [&](int n) -> TSecurityRec& { return securities.Rec(n); },
        [&](TSecurityRec& s) { ReadSecurityRecord(f_, v_, s); });
    if (f_.Failed()) return securities.SetCount(whole);
    bool nameOrderLost = false;
    for (int t = 1; t <= TSecurities::kTables; ++t) {
      std::vector<int> entries = ReadOrderTable(stored);
      if (f_.Failed()) return;
      entries.resize(kept);
      // A table that does not list each security once would point outside
      // the securities: it falls back to record order.
      if (!securities.Order(t).Assign(entries)) {
        securities.Order(t).Reset();
        nameOrderLost = nameOrderLost || t == 1;
      }
    }
    if (v_.Number == 4) f_.Skip(stored);
    sorts_.securities2 = securities.SortState(2).ReadFlagLine(f_.Line());
    sorts_.securities1 = securities.SortState(3).ReadFlagLine(f_.Line()) || nameOrderLost;
  }

  void ReadStopLoss() {
    if (v_.Number < 6) {
      f_.Skip(2);
      return;
    }
    p_.Securities.StopMethod = f_.Integer();
    p_.Securities.StopPercent = f_.Real(3);
  }

  void ReadPriceDates() {
    p_.PriceDate = f_.Text(kDateChars);
    p_.PreviousPriceDate = f_.Text(kDateChars);
  }

  // A security number outside the securities read is cleared while its
  // record is at hand: the securities come first in the file.
  void ClearUnknownSecurity(int& security) const {
    if (security < 1 || security > p_.Securities.Count()) security = 0;
  }

  void ReadTransactions() {
    TTransactions& transactions = p_.Transactions;
    const int stored = StoredCount(TTransactions::kCapacity);
    transactions.SetCount(stored);
    const int whole = ReadRecords<TTransactionRec>(
        stored, TTransactions::kCapacity, "transactions",
        [&](int n) -> TTransactionRec& { return transactions.Rec(n); },
        [&](TTransactionRec& t) { ReadTransactionRecord(f_, v_, t); },
        [&](TTransactionRec& t, int n) {
          ClearUnknownSecurity(t.Security);
          if (ReplaceUnsafeFileName(t.LinkedFile))
            firstUnsafeTransaction_ = std::min(firstUnsafeTransaction_, n);
        });
    if (f_.Failed()) return transactions.SetCount(whole);
    if (v_.Number < 5) {
      transactions.Sort.Letter = 'M';
      return;
    }
    sorts_.transactions = transactions.Sort.ReadLetterOfFlagLine(f_.Line());
  }

  // Files without the price-date lines give the price date here; their
  // previous prices are the prices.
  void ReadPriceDateAgain() {
    if (!p_.PriceDate.empty()) {
      f_.Skip(1);
      return;
    }
    p_.PriceDate = f_.Text(kDateChars);
    p_.PreviousPriceDate = p_.PriceDate;
    for (int n = 1; n <= p_.Securities.Count(); ++n) {
      TSecurityRec& s = p_.Securities.Rec(n);
      s.PreviousPrice = s.Price;
    }
  }

  void ReadDividends() {
    TDividends& dividends = p_.Dividends;
    if (v_.Number >= 5) dividends.DeleteBeforeDate = f_.Text(kDateChars);
    const int stored = StoredCount(TDividends::kCapacity);
    dividends.SetCount(std::min(stored, TDividends::kCapacity));
    // The dividends dated before the delete date are counted while each is
    // at hand; a damaged section is counted again once cut to its whole
    // records.
    const double deleteBefore = DateTextToSerial(dividends.DeleteBeforeDate);
    int before = 0;
    const int whole = ReadRecords<TDividendRec>(
        stored, TDividends::kCapacity, "dividends",
        [&](int n) -> TDividendRec& { return dividends.Rec(n); },
        [&](TDividendRec& d) { ReadDividendRecord(f_, v_, d); },
        [&](TDividendRec& d, int n) {
          ClearUnknownSecurity(d.Security);
          if (ReplaceUnsafeFileName(d.BankFile))
            firstUnsafeDividend_ = std::min(firstUnsafeDividend_, n);
          if (TDividends::DatedBefore(d, deleteBefore)) ++before;
        });
    if (f_.Failed()) return dividends.SetCount(whole);
    dividends.DeleteBeforeSerial = deleteBefore;
    dividends.CountBeforeDelete = before;
    deleteCountTaken_ = true;
    sorts_.dividends = dividends.Sort.ReadFlagLine(f_.Line());
  }

  void ReadTypes() {
    TInstruments& types = p_.Instruments;
    types.Clear();
    const int stored = StoredCount(TInstruments::kCapacity);
    types.SetCount(stored);
    const int kept = types.Count();
    const int whole = ReadRecords<TInstrumentRec>(
        stored, TInstruments::kCapacity, "types of security",
        [&](int n) -> TInstrumentRec& { return types.Rec(n); },
        [&](TInstrumentRec& type) { ReadTypeRecord(f_, v_, type); });
    std::vector<int> entries = ReadOrderTable(stored);
    if (f_.Failed()) {
      types.SetCount(whole);
      if (whole == 0) types.InstallDefaultTypes();
      return;
    }
    entries.resize(kept);
    if (!types.Order().Assign(entries)) types.Order().Reset();
    sorts_.types = types.Sort.ReadFlagLine(f_.Line());
    f_.Skip(2);
    if (kept == 0) types.InstallDefaultTypes();
  }

  // Two sections that this edition reserves and skips, then the currency.
  void ReadReservedSectionsAndCurrency() {
    std::string lookAhead;
    for (int section = 0; section < 2 && !f_.Failed(); ++section) {
      long long count = 0;
      if (lookAhead.empty()) {
        count = StoredCount(kReservedCapacity);
      } else if (!ParseInteger(lookAhead, count) || count < 0 || count > 5 * kReservedCapacity) {
        FailOnImpossibleCount();
      }
      if (f_.Failed()) return;
      f_.Skip(1 + 2 * static_cast<int>(count) + 2);
      lookAhead = f_.Line();
    }
    // The count of further currencies is always taken as 0.
    if (lookAhead.empty()) f_.Line();
    ClearCurrencyRecord(p_.Currencies.Base());
    ReadCurrencyRecord(f_, v_, p_.Currencies.Base());
    f_.Skip(1);  // its order table
    p_.Currencies.Sort.ReadFlagLine(f_.Line());
    f_.Skip(2);
  }

  void ReadEmbeddedBank() {
    TPortfolioEmbeddedBank& bank = p_.EmbeddedBank;
    const int entries = StoredCount(TPortfolioEmbeddedBank::kEntryCapacity);
    bank.Entries.resize(std::min(entries, TPortfolioEmbeddedBank::kEntryCapacity));
    const int wholeEntries = ReadRecords<TEmbeddedBankEntry>(
        entries, TPortfolioEmbeddedBank::kEntryCapacity, "bank entries",
        [&](int n) -> TEmbeddedBankEntry& { return bank.Entries[n - 1]; },
        [&](TEmbeddedBankEntry& entry) {
          entry.Account = f_.Integer();
          entry.Date = f_.Text(kDateChars);
          entry.Text = f_.Text(TEmbeddedBankEntry::kTextChars);
          entry.Amount = f_.Real(2);
          f_.Skip(2);
        });
    if (f_.Failed()) return bank.Entries.resize(wholeEntries);
    const int accounts = StoredCount(TPortfolioEmbeddedBank::kAccountCapacity);
    bank.Accounts.resize(std::min(accounts, TPortfolioEmbeddedBank::kAccountCapacity));
    const int wholeAccounts = ReadRecords<TEmbeddedBankAccount>(
        accounts, TPortfolioEmbeddedBank::kAccountCapacity, "bank accounts",
        [&](int n) -> TEmbeddedBankAccount& { return bank.Accounts[n - 1]; },
        [&](TEmbeddedBankAccount& account) {
          account.Name = f_.Text(TEmbeddedBankAccount::kNameChars);
          account.OpeningBalance = f_.Real(2);
          f_.Skip(3);
        });
    if (f_.Failed()) bank.Accounts.resize(wholeAccounts);
  }

  void ReadEndTotals() {
    p_.TotalDealingCosts = f_.Real(2);
    p_.Dividends.OrdinaryTotal = f_.Real(2);
    f_.Skip(2);
  }

  void ReadPortfolioFiles() { ReadAssocFiles(p_.PortfolioFiles, sorts_.portfolioFiles); }
  void ReadBankFiles() { ReadAssocFiles(p_.BankFiles, sorts_.bankFiles); }

  void ReadAssocFiles(TAssocFiles& files, bool& sortRequest) {
    // The program writes these counts, 0 too: an empty line here means a
    // line added or lost above it, which would read as a list of no files.
    if (f_.NextLineBlank())
      return Fail(StatusCode::Damaged, "the file holds an empty line where a count belongs");
    const int stored = StoredCount(TAssocFiles::kCapacity);
    files.SetCount(stored);
    const int whole = ReadRecords<TAssocFile>(
        stored, TAssocFiles::kCapacity, "associated files",
        [&](int n) -> TAssocFile& { return files.Rec(n); },
        [&](TAssocFile& file) { ReadAssocFileRecord(f_, file); });
    if (f_.Failed()) return files.SetCount(whole);
    sortRequest = files.Sort.ReadFlagLine(f_.Line());
    f_.Skip(2);
  }

  TTextReader& file_;
  TPortfolioLineReader f_;
  TPortfolio& p_;
  const TPortfolioVersion v_;
  SortRequests sorts_;
  std::vector<std::string> dropped_;
  TStatus problem_;
  int firstUnsafeTransaction_ = INT_MAX;
  int firstUnsafeDividend_ = INT_MAX;
  bool deleteCountTaken_ = false;
};

// Replaces every file name of the document outside its transactions and
// dividends (which their reading checks) that is not a plain base name by
// "-"; true when one was replaced.
bool ReplaceUnsafeFileNames(TPortfolio& p, TDataFileHeader& header) {
  bool replaced = false;
  for (std::string* name : {&p.TotalsFile, &header.NextFile, &header.PreviousFile})
    replaced |= ReplaceUnsafeFileName(*name);
  for (TAssocFiles* files : {&p.PortfolioFiles, &p.BankFiles}) {
    for (int n = 1; n <= files->Count(); ++n)
      replaced |= ReplaceUnsafeFileName(files->Rec(n).FileName);
  }
  return replaced;
}

void CountDividendsBeforeDeleteDate(TDividends& dividends) {
  dividends.DeleteBeforeSerial = DateTextToSerial(dividends.DeleteBeforeDate);
  dividends.CountBeforeDelete = dividends.CountBeforeDeleteDate();
}

void RunRequestedSorts(TPortfolio& p, const SortRequests& sorts) {
  int pos = 1;
  if (sorts.securities1) p.Securities.SortOrder(1, pos);
  if (sorts.securities2) p.Securities.SortOrder(2, pos);
  if (sorts.transactions) p.SortTransactions(1, pos);
  if (sorts.dividends) p.SortDividends(pos);
  if (sorts.types) p.Instruments.SortTypes(pos);
  if (sorts.portfolioFiles) p.PortfolioFiles.SortFiles(pos);
  if (sorts.bankFiles) p.BankFiles.SortFiles(pos);
}

// Types and currencies that point outside their collections are cleared
// (the reader cleared unknown securities), then the orders and the holding
// totals are worked out afresh.
void MakeConsistent(TPortfolio& p, const SortRequests& sorts, bool deleteCountTaken) {
  p.ComputePreviousValue();
  for (int n = 1; n <= p.Securities.Count(); ++n) {
    TSecurityRec& s = p.Securities.Rec(n);
    if (s.SecurityType < 1 || s.SecurityType > p.Instruments.Count()) s.SecurityType = 1;
    if (s.Currency < 0 || s.Currency > p.Currencies.Count()) s.Currency = 0;
  }
  RunRequestedSorts(p, sorts);
  p.RebuildDateOrder();
  TShareTotals(p).ComputeAll(THoldingDates{});
  if (!deleteCountTaken) CountDividendsBeforeDeleteDate(p.Dividends);
}

std::string Lines(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += "\r" + item;
  return text;
}

void WarnDropped(const std::vector<std::string>& dropped) {
  TaskMsgDlg("Portfolio File Too Large",
             "This Portfolio file holds more entries than a Portfolio can keep. "
             "These were not loaded:\r" +
                 Lines(dropped) +
                 "\r\rThe file is marked as changed; saving it keeps what was loaded.",
             true, MsgKind::Warning, mbOK);
}

void WarnFileNames() {
  TaskMsgDlg("File Names Ignored",
             "Some file names in this Portfolio file include a folder or other characters "
             "that a file name may not hold.\r\rThey have been replaced by \"-\" (no file).",
             true, MsgKind::Warning, mbOK);
}

}  // namespace

namespace {

// The first half of a read: the file's records as they stand, and what the
// second half needs to make them consistent.
struct ParsedFile {
  TPortfolioLoadResult result;
  bool portfolio = false;  // the file is a Portfolio file
  bool whole = false;      // every section was read
  SortRequests sorts;
  bool deleteCountTaken = false;
};

ParsedFile Parse(TPortfolio& p, std::string bytes) {
  ParsedFile parsed;
  p.ClearForReader();
  TTextReader file(std::move(bytes));
  parsed.result.Header = ReadDataFileHeader(file, fkPortfolio);
  if (!IsPortfolioTag(parsed.result.Header.Tag)) {
    p.Clear();
    parsed.result.Status = TStatus::Of(StatusCode::WrongKind, "this is not a Portfolio file");
    return parsed;
  }
  parsed.portfolio = true;
  PortfolioParser parser(file, p, parsed.result.Header);
  parsed.whole = parser.Parse();
  // The records of sections that a damaged file never reached are cleared.
  p.Transactions.SetCount(p.Transactions.Count());
  p.Dividends.SetCount(p.Dividends.Count());
  parsed.result.Status = parser.Status();
  parsed.result.NamesReplaced =
      ReplaceUnsafeFileNames(p, parsed.result.Header) || parser.RecordFileNamesReplaced();
  parsed.result.Dropped = parser.Dropped();
  if (parsed.whole) parsed.sorts = parser.Sorts();
  parsed.deleteCountTaken = parser.DeleteCountTaken();
  return parsed;
}

}  // namespace

TPortfolioLoadResult ParsePortfolio(TPortfolio& p, std::string bytes) {
  return Parse(p, std::move(bytes)).result;
}

TPortfolioLoadResult ReadPortfolio(TPortfolio& p, std::string bytes,
                                   std::string_view bankConversionFor) {
  ParsedFile parsed = Parse(p, std::move(bytes));
  if (!parsed.portfolio) return parsed.result;
  if (parsed.whole && !bankConversionFor.empty() && !p.EmbeddedBank.Entries.empty())
    p.ConvertBankAccounts(bankConversionFor);
  MakeConsistent(p, parsed.sorts, parsed.deleteCountTaken);
  return parsed.result;
}

TPortfolioLoadResult ReadPortfolioFile(TPortfolio& p, const std::filesystem::path& path,
                                       std::string_view bankConversionFor) {
  std::string bytes;
  TPortfolioLoadResult result;
  result.Status = ReadWholeFile(path, bytes);
  if (!result.Status.ok()) {
    p.Clear();
    return result;
  }
  return ReadPortfolio(p, std::move(bytes), bankConversionFor);
}

namespace {

// The rates that the options and a Portfolio's base currency share.
bool SameRates(const TCurrencyRec& a, const TCurrencyRec& b) {
  return a.VAT == b.VAT && a.StampDutyBuy == b.StampDutyBuy && a.StampDutySell == b.StampDutySell &&
         a.StampDutyStep == b.StampDutyStep && a.MarginalTax == b.MarginalTax &&
         a.TaxRate == b.TaxRate;
}

// A file that never had rates set gives the options none of its own.
bool NoRates(const TCurrencyRec& rates) { return SameRates(rates, TCurrencyRec{}); }

}  // namespace

TLoadedRates ApplyLoadOptions(TPortfolio& p, bool takeFileRates) {
  // The count the read took stands for the same date, as a file saved
  // under these options holds.
  if (DeletionDates.SameDiviDate && p.Dividends.DeleteBeforeDate != DeletionDates.DiviDate) {
    p.Dividends.DeleteBeforeDate = DeletionDates.DiviDate;
    CountDividendsBeforeDeleteDate(p.Dividends);
  }
  const TCurrencyRec fileRates = p.Currencies.Base();
  TOptTaxRates optionRates = TaxRates;
  optionRates.FromFirstPortfolio = false;
  TLoadedRates loaded;
  const bool givesPresetItsRates = TaxRates.FromFirstPortfolio && !NoRates(fileRates);
  if (takeFileRates && (givesPresetItsRates || !TaxRates.TaxRatesSame)) {
    if (!NoRates(fileRates)) TaxRates.FromFirstPortfolio = false;
    p.TaxRatesToOptions();
    loaded.OptionsChanged = TaxRates != optionRates;
  } else {
    p.TaxRatesToPortfolio();
    loaded.FileChanged = !SameRates(p.Currencies.Base(), fileRates);
  }
  return loaded;
}

namespace {

// What a load does after the read: the options applied and the user told.
TPortfolioLoadResult AfterLoad(TPortfolio& p, TPortfolioLoadResult result) {
  if (!result.Status.ok()) return result;
  result.Rates = ApplyLoadOptions(p, true);
  if (result.NamesReplaced) WarnFileNames();
  if (!result.Dropped.empty()) WarnDropped(result.Dropped);
  return result;
}

}  // namespace

TPortfolioLoadResult LoadPortfolio(TPortfolio& p, std::string bytes,
                                   const std::filesystem::path& path) {
  return AfterLoad(p, ReadPortfolio(p, std::move(bytes), ModelNameOfPath(path.string())));
}

TPortfolioLoadResult LoadPortfolioFile(TPortfolio& p, const std::filesystem::path& path) {
  return AfterLoad(p, ReadPortfolioFile(p, path, ModelNameOfPath(path.string())));
}

}  // namespace tw
