// The Portfolio's total value kept day by day as a name of a Companies
// file, so that it can be charted like a share price.
#include <filesystem>

#include "base/DiscNames.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/MenuPaths.h"
#include "base/MessageBox.h"
#include "base/TextCompare.h"
#include "data/Companies.h"
#include "data/DocumentHost.h"
#include "data/NamedFiles.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileNames.h"

namespace tw {

namespace {

// The typical value that sets the price scale of a new total entry.
constexpr double kTotalScalePrice = 100000;

std::string NotFoundText(const std::string& totalName, const std::string& path) {
  return "Cannot find the Portfolio Total entry [" + totalName + "] in the Companies file " +
         ShownDiscName(path) + " .\r\r";
}

// Makes the totals file the current Companies file; false when it is not.
bool MakeTotalsFileCurrent(const std::string& fileName, const std::string& path,
                           TPortfolio::TTotalEntryWay way) {
  if (IsOpenFile(fkCompanies, fileName)) return true;
  TStatus why = TStatus::Of(StatusCode::Refused, "the name is not a plain file name");
  if (IsPlainBaseName(fileName)) {
    why = TStatus::Ok();
    if (DocumentHost().LoadCompaniesFile(path, way.Quiet, why)) return true;
  }
  if (way.ShowMessages)
    TaskMsgDlg("Cannot Open File",
               "Cannot open file " + ShownDiscName(path.empty() ? fileName : path) +
                   (why.ok() ? "" : "\r\r" + why.Sentence()),
               false, MsgKind::Warning, mbOK);
  return false;
}

// The record of the total entry, added when allowed; 0 when there is none.
int TotalEntryRecord(const std::string& totalName, const std::string& path, bool show) {
  TCompanies& companies = Companies();
  if (const int n = companies.IndexOfName(totalName)) return n;
  if (companies.Prices->NameCount >= kMaxNames) {
    if (show)
      TaskMsgDlg("Cannot Find Portfolio Total Entry",
                 NotFoundText(totalName, path) +
                     "That Companies file is full so the entry cannot be added to it."
                     " Select another Companies file for the Portfolio Total entry"
                     " in " +
                     MenuPath(TMenuPlace::FileInformation) + ".",
                 false, MsgKind::Warning, mbOK);
    return 0;
  }
  if (show && TaskMsgDlg("Cannot Find Portfolio Total",
                         NotFoundText(totalName, path) +
                             "Do you want to add the Portfolio Total entry to that Companies file?",
                         false, MsgKind::Warning, mbYesNo) != mrYes)
    return 0;
  // As the Companies controller adds a total to a named file.
  companies.AddValueName(totalName, kTotalScalePrice);
  return companies.IndexOfName(totalName);
}

}  // namespace

std::string TPortfolio::TotalName() { return "Total:  " + Current(fkPortfolio).Name; }

void TPortfolio::UpdateTotalEntry(TTotalEntryWay way) {
  if (HasTotalsFile()) StoreTotalEntry(CurrentTotalEntry(), way);
}

TPortfolio::TTotalEntry TPortfolio::CurrentTotalEntry() {
  ComputeTotals();
  return {TotalsFile, TotalName(), PriceDate, TotalValue};
}

TPortfolio::TTotalEntry TPortfolio::SavedTotalEntry() const {
  return {TotalsFile, TotalName(), PriceDate, TotalValueAsSaved()};
}

void TPortfolio::StoreTotalEntry(const TTotalEntry& entry, TTotalEntryWay way) {
  const std::string path = NamedFilePath(fkCompanies, entry.TotalsFile).string();
  if (!MakeTotalsFileCurrent(entry.TotalsFile, path, way)) return;
  if (Current(fkCompanies).Locked) return;
  TDatePrices& prices = *Companies().Prices;
  int slot = 0;
  prices.DateFindOrAdd(entry.Date, slot);
  const int n = TotalEntryRecord(entry.Name, path, way.ShowMessages);
  if (n == 0) return;
  double value = entry.Value;
  prices.LowerExponentToFit(n, value);
  prices.SetValue(kSeriesClose, n, value, slot);
  DocumentHost().FileModified(fkCompanies);
  if (way.Save) DocumentHost().SaveFile(fkCompanies, way.Quiet);
  DocumentHost().RefreshWindowsOfKind(fkCompanies);
}

}  // namespace tw
