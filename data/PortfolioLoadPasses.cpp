#include "data/PortfolioLoadPasses.h"

#include <algorithm>
#include <string>

#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/TextCompare.h"
#include "data/Companies.h"
#include "data/DownloadList.h"
#include "data/NamedFiles.h"
#include "data/Portfolio.h"
#include "data/SelectedList.h"
#include "settings/MasterFiles.h"
#include "settings/OptOperation.h"

namespace tw {

namespace {

constexpr const char* kTotalsDescription = "Portfolio Totals";
constexpr int32_t kCoarsestTotalExponent = -1;

// The chosen data source; 0 when none is.
int ChosenSource() {
  const int source = MasterFiles.CurrentSource;
  return source >= 1 && source <= MasterFiles.Count ? source : 0;
}

bool FillCodesFromList(TSecurities& securities, TDownloadList& list) {
  bool changed = false;
  for (int n = 1; n <= securities.Count(); ++n) {
    TSecurityRec& security = securities.Rec(n);
    if (!security.Code.empty()) continue;
    security.Code = list.CodeOfName(security.Name).substr(0, TSecurityRec::kCodeChars);
    changed = changed || !security.Code.empty();
  }
  return changed;
}

// Whether a security other than n of n's type is called name.
bool NameTakenInType(const TSecurities& securities, int n, std::string_view name) {
  for (int other = 1; other <= securities.Count(); ++other) {
    if (other == n) continue;
    const TSecurityRec& security = securities.Rec(other);
    if (security.SecurityType == securities.Rec(n).SecurityType && SameText(security.Name, name))
      return true;
  }
  return false;
}

bool UpdateNamesFromList(TSecurities& securities, TDownloadList& list) {
  bool changed = false;
  for (int n = 1; n <= securities.Count(); ++n) {
    TSecurityRec& security = securities.Rec(n);
    if (security.Code.empty()) continue;
    const std::string name = list.NameOfCode(security.Code).substr(0, TSecurityRec::kNameChars);
    if (name.empty() || name == security.Name || NameTakenInType(securities, n, name)) continue;
    security.Name = name;
    changed = true;
  }
  return changed;
}

bool RunListPasses(TPortfolio& p, int version, TSelectedList& lists) {
  const bool codes = version == 5 || AddCodesAfterLoad;
  const bool names = version >= 5 && UpdateNamesAfterLoad;
  AddCodesAfterLoad = UpdateNamesAfterLoad = false;
  if (!codes && !names) return false;
  const int source = ChosenSource();
  if (source == 0) return false;
  TDownloadList& list = lists.Select(source);
  bool changed = codes && FillCodesFromList(p.Securities, list);
  if (names) changed = UpdateNamesFromList(p.Securities, list) || changed;
  return changed;
}

bool RunAutoUpdate(TPortfolio& p, TSelectedList& lists, bool quiet) {
  if (!MiscOper.AutoUpdate) return false;
  const int source = ChosenSource();
  bool changed = false;
  if (source > 0) {
    lists.Select(source);
    changed = p.UpdatePricesFromDownloadList(lists.Day());
  }
  p.UpdateTotalEntry({.Quiet = quiet});
  return changed;
}

// The totals file of a version 4 file made current; false when it is not.
bool MakeTotalsFileCurrent(const TPortfolio& p, TLoadPassHost& host, bool quiet) {
  if (IsOpenFile(fkCompanies, p.TotalsFile)) return true;
  return host.MakeCompaniesFileCurrent(NamedFilePath(fkCompanies, p.TotalsFile).string(),
                                       p.TotalsFile, kTotalsDescription,
                                       quiet) == TLoadPassHost::TCompaniesAnswer::Current;
}

void AddTotalEntry(TPortfolio& p) {
  p.ComputeTotals();
  p.PreviousTotalValue = p.TotalValue;
  TCompanies& companies = Companies();
  const std::string totalName = TPortfolio::TotalName();
  if (Current(fkCompanies).Locked || companies.HasName(totalName, {}) ||
      companies.Prices->NameCount >= kMaxNames)
    return;
  companies.AddName(totalName, {}, p.TotalValue);
  const int n = companies.IndexOfName(totalName);
  if (n == 0) return;
  TDatePricesName& entry = companies.Prices->Names[n];
  entry.PriceExponent = TotalEntryExponent(p.TotalValue);
  entry.PriceScale = ScaleOfExponent(entry.PriceExponent);
}

}  // namespace

int32_t TotalEntryExponent(double totalValue) {
  return std::min(TCompanies::PriceExponentFor(totalValue), kCoarsestTotalExponent);
}

bool RunPortfolioLoadPasses(TPortfolio& p, int version, TLoadPassHost& host, TSelectedList& lists,
                            bool quiet) {
  const bool totals = version == 4 && p.HasTotalsFile() && MakeTotalsFileCurrent(p, host, quiet);
  bool changed = RunListPasses(p, version, lists);
  changed = RunAutoUpdate(p, lists, quiet) || changed;
  if (totals && IsOpenFile(fkCompanies, p.TotalsFile)) AddTotalEntry(p);
  return changed;
}

}  // namespace tw
