// The download controller's price-history download.
#include "download/DownSwitch.h"

namespace tw {

THistoryDownload TDownSwitch::DownloadPriceHistory(const std::vector<std::string>& names,
                                                   const std::string& name,
                                                   const std::string& companiesFile) {
  // All three ports are needed; without one, nothing is fetched and the answer reads failed,
  // credentials unchanged.
  if (!HistoryDialog || !Dialup || !HistoryCopy) return {true, false};
  TDownHistoryDlg history(*HistoryDialog, *Dialup, *HistoryCopy, MasterFiles);
  history.CompaniesFile = companiesFile;
  const TDownloadOutcome outcome = history.Execute(names, name);
  // Set whether or not the download failed: credentials changed before a failure still count as a
  // change of settings.
  if (outcome.CredentialsChanged) setup_.DownChanged = true;
  return {outcome.Failed, outcome.CredentialsChanged};
}

}  // namespace tw
