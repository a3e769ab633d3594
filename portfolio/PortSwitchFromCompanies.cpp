// Copying a date's prices from the Companies files into the Portfolio
// files, as the Companies prices window asks.
#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/WindowTags.h"
#include "controls/CommandStart.h"
#include "portfolio/PortSwitch.h"
#include "portfolio/UpdatePortPrices.h"

namespace tw {

TUpdateFilesResult TPortSwitch::UpdatePortfoliosFromCompanies(const std::string& date,
                                                              bool allCompanies, bool allPortfolios,
                                                              const std::string& fileName,
                                                              const std::string& folder) {
  TUpdateFilesResult result;
  // From every Companies file the prices are read on disc, so the loaded
  // one's changes must be there first.
  if (allCompanies && !gen_.Saver.AskSaveModified(fkCompanies)) {
    result.Stopped = "The update was cancelled.";
    return result;
  }
  const TCurrentFile companies = Current(fkCompanies);
  OpenPortfolioUpdate();
  if (!IsOpen(wtPortfolioUpdate)) {
    result.Stopped = "The Portfolio Update window could not be opened.";
    return result;
  }
  TCommandStart start(allCompanies ? 0 : -1);
  result = Services.PriceUpdater->UpdatePortfolioFilesAtDate(start.Run(), date, allPortfolios,
                                                             fileName, folder);
  // The run raised the prices window of whatever file it left loaded.
  if (companies.Loaded && Current(fkCompanies).Path != companies.Path &&
      gen_.Files.LoadFileQuiet(fkCompanies, companies.Path) && gen_.CompSwitch)
    gen_.CompSwitch->OpenCompPricesWindow();
  return result;
}

}  // namespace tw
