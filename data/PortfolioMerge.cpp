// Lists of another Portfolio file and copies from it. The other file is
// read whole into a document of its own, so a damaged file copies nothing
// instead of records read out of step.
#include <map>
#include <memory>

#include "base/FileKinds.h"
#include "base/MessageBox.h"
#include "base/OpenFailure.h"
#include "data/Companies.h"
#include "data/DocumentHost.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileReader.h"
#include "data/PriceDataList.h"

namespace tw {

namespace {

constexpr int kNameExistsWarning = 1;
constexpr int kNotPortfolioWarning = 3;
constexpr int kOldestReadableVersion = 3;

void WarnFull(const std::string& heading, const std::string& text) {
  TaskMsgDlg(heading, text, false, MsgKind::Warning, mbOK);
}

void WarnPortfolioFull(int added, const std::string& what) {
  WarnFull("Portfolio File Full", "The Portfolio file is now full.  " + std::to_string(added) +
                                      " new " + what + " added.\rNo room for any more " + what +
                                      ".");
}

// One copy from a source document into a target, with what it has to
// remember between its steps.
class TPortfolioCopy {
 public:
  TPortfolioCopy(TPortfolio& target, const TPortfolio& source, const std::string& name)
      : target_(target), source_(source), name_(name), all_(name == kAllNames) {}

  bool Result() const { return result_; }
  bool Added() const { return added_; }

  bool Chosen(const std::string& name) const { return all_ || name == name_; }

  void CopySecurity(int n) {
    const TSecurityRec& security = source_.Securities.Rec(n);
    TSecurities& securities = target_.Securities;
    if (securities.NameUsedElsewhere(security.Name, {})) return Refuse();
    if (securities.Count() >= TSecurities::kCapacity) {
      if (!warnedFull_)
        WarnFull("Portfolio File Full", "File now full. " +
                                            std::to_string(securities.Count() - startSecurities_) +
                                            " new securities have been added.\r\r"
                                            "There is no room for any more securities.");
      warnedFull_ = true;
      return;
    }
    securities.InsertSecurity(securities.Count() + 1);
    TSecurityRec& copy = securities.Rec(securities.Count());
    copy = security;
    copy.SecurityType = 1;
    copy.BusinessSector = 0;
    copy.GeographicSector = 0;
    copy.Currency = 0;
    newNumber_[n] = securities.Count();
    added_ = true;
  }

  // Copying into the current Companies file instead; false stops.
  bool CopySecurityAsName(int n) {
    const TSecurityRec& security = source_.Securities.Rec(n);
    TCompanies& companies = Companies();
    if (companies.HasName(security.Name, {})) {
      Refuse();
      return true;
    }
    if (companies.Prices->NameCount >= kMaxNames) {
      WarnFull("Companies File Full",
               "The Companies file is now full. " +
                   std::to_string(companies.Prices->NameCount - startNames_) +
                   " new names added.\rNo room for any more names.");
      return false;
    }
    companies.AddNameSlot(companies.Prices->NameCount + 1);
    TDatePricesName& record = companies.Prices->Names[companies.Prices->NameCount];
    record.Name = security.Name;
    record.Code = security.Code;
    added_ = true;
    return true;
  }

  void CopyTransactions() {
    TTransactions& transactions = target_.Transactions;
    const int start = transactions.Count();
    for (int t = 1; t <= source_.Transactions.Count(); ++t) {
      const TTransactionRec& transaction = source_.Transactions.Rec(t);
      const int security = NewNumber(transaction.Security);
      if (security == 0) continue;
      if (transactions.Count() >= TTransactions::kCapacity) {
        WarnPortfolioFull(transactions.Count() - start, "transactions");
        break;
      }
      transactions.InsertTransaction(transactions.Count() + 1);
      TTransactionRec& copy = transactions.Rec(transactions.Count());
      copy = transaction;
      copy.Security = security;
      // Links to other securities of that file point at their copies, or
      // nowhere, never at whatever this portfolio holds under that number.
      for (int& other : copy.OtherSecurity) other = NewNumber(other);
      added_ = true;
    }
    target_.RebuildDateOrder();
  }

  void CopyDividends() {
    TDividends& dividends = target_.Dividends;
    const int start = dividends.Count();
    for (int d = 1; d <= source_.Dividends.Count(); ++d) {
      const TDividendRec& dividend = source_.Dividends.Rec(d);
      const int security = NewNumber(dividend.Security);
      if (security == 0) continue;
      if (dividends.Count() >= TDividends::kCapacity) {
        WarnPortfolioFull(dividends.Count() - start, "dividends");
        break;
      }
      dividends.InsertDividend(dividends.Count() + 1);
      TDividendRec& copy = dividends.Rec(dividends.Count());
      copy = dividend;
      copy.Security = security;
      added_ = true;
    }
  }

  // False stops the copy.
  bool CopyType(int n) {
    const TInstrumentRec& type = source_.Instruments.Rec(n);
    TInstruments& types = target_.Instruments;
    if (types.NameUsedElsewhere(type.Name, {})) {
      Refuse();
      return true;
    }
    if (types.Count() >= TInstruments::kCapacity) {
      WarnFull("Portfolio File Full", "The Portfolio file is now full.\r\r" +
                                          std::to_string(types.Count() - startTypes_) +
                                          " new security types added.\r\r"
                                          "No room for any more security types.");
      return false;
    }
    types.InsertType(types.Count() + 1);
    types.Rec(types.Count()) = type;
    added_ = true;
    return true;
  }

 private:
  int NewNumber(int sourceNumber) const {
    const auto found = newNumber_.find(sourceNumber);
    return found == newNumber_.end() ? 0 : found->second;
  }
  // "All Entries" means every name not already held, so leaving one out
  // is part of a copy that worked.
  void Refuse() {
    if (all_) return;
    ShowStandardWarning(kNameExistsWarning);
    result_ = false;
  }

  TPortfolio& target_;
  const TPortfolio& source_;
  const std::string name_;
  const bool all_;
  const int startSecurities_ = target_.Securities.Count();
  const int startNames_ = Companies().Prices->NameCount;
  const int startTypes_ = target_.Instruments.Count();
  std::map<int, int> newNumber_;
  bool warnedFull_ = false;
  bool result_ = true;
  bool added_ = false;
};

// The name-check line of a security: kinds 1 and 3 by name, 2 and 4 by code.
std::string NameCheckLine(int kind, const TSecurityRec& security) {
  const std::string file = NamesIndex().FileOfCodeOrName(security.Name, security.Code);
  if (kind == 1 || kind == 3) return security.Name + '\t' + security.Code + '\t' + file;
  return security.Code + '\t' + security.Name + '\t' + file;
}

// The other file read whole into a work copy of its own; nullptr when it
// cannot be, after the warning for another kind of file and the oldest
// versions, or the message that says why it could not be read (a file that
// is not there has nothing to list). Nothing of the program's state
// changes, whatever the file holds.
std::unique_ptr<TPortfolio> ReadOtherFile(const std::filesystem::path& path) {
  auto source = std::make_unique<TPortfolio>();
  const TPortfolioLoadResult read = ReadPortfolioFile(*source, path);
  const int version = read.Header.Version;
  if (read.Status.code() == StatusCode::WrongKind ||
      (version > 0 && version < kOldestReadableVersion)) {
    ShowStandardWarning(kNotPortfolioWarning);
    return nullptr;
  }
  if (read.Status.ok()) return source;
  if (read.Status.code() != StatusCode::NotFound) TellOpenFailure(path.string(), read.Status);
  return nullptr;
}

// A Portfolio file without a price date is read as one whose prices are
// all current, every previous price set to the price; so securities copied
// into a Portfolio without one bring their prices' dates with them, and
// their previous prices outlast a save.
void TakePriceDates(TPortfolio& target, const TPortfolio& source) {
  if (!target.PriceDate.empty()) return;
  target.PriceDate = source.PriceDate;
  if (target.PreviousPriceDate.empty()) target.PreviousPriceDate = source.PreviousPriceDate;
}

}  // namespace

void TPortfolio::MergeFromFile(const std::filesystem::path& path, int kind) {
  CopyFromFile(path, kind, false, false, {});
}

bool TPortfolio::CopyFromFile(const std::filesystem::path& path, int kind, bool withDividends,
                              bool withTransactions, const std::string& name) {
  List.clear();
  const bool companiesMode = CompaniesMode;
  CompaniesMode = false;
  const std::unique_ptr<TPortfolio> source = ReadOtherFile(path);
  if (!source) return true;
  const bool copy = !name.empty();
  TPortfolioCopy copier(*this, *source, name);
  bool copying = copy && kind == plSecurityNames;
  const int securitiesBefore = Securities.Count();
  for (int n = 1; n <= source->Securities.Count(); ++n) {
    const TSecurityRec& security = source->Securities.Rec(n);
    if (kind == plSecurityNames) List.push_back(security.Name);
    if (kind >= 1 && kind <= 4 && (kind <= 2 || security.Holding > 0))
      List.push_back(NameCheckLine(kind, security));
    if (!copying || !copier.Chosen(security.Name)) continue;
    if (companiesMode) {
      copying = copier.CopySecurityAsName(n);
    } else {
      copier.CopySecurity(n);
    }
    if (name != kAllNames && (companiesMode || (!withTransactions && !withDividends)))
      copying = false;
  }
  if (copy && kind == plSecurityNames && !companiesMode) {
    if (withTransactions) copier.CopyTransactions();
    if (withDividends) copier.CopyDividends();
    if (Securities.Count() > securitiesBefore) TakePriceDates(*this, *source);
  }
  if (kind == plTypeNames) {
    bool copyingTypes = copy;
    for (int n = 1; n <= source->Instruments.Count(); ++n) {
      const std::string& typeName = source->Instruments.Rec(n).Name;
      List.push_back(typeName);
      if (copyingTypes && copier.Chosen(typeName)) copyingTypes = copier.CopyType(n);
    }
  }
  if (copier.Added()) DocumentHost().FileModified(companiesMode ? fkCompanies : fkPortfolio);
  return copier.Result();
}

}  // namespace tw
