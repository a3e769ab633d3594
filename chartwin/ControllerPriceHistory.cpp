/*
 * Passes a price-history request to the download controller and turns its result into the port's
 * own result type.
 */
#include "chartwin/ControllerPriceHistory.h"

#include "services/Controllers.h"

namespace tw {

TPriceHistoryResult TControllerPriceHistory::Download(const TPriceHistoryRequest& request) {
  const THistoryDownload result =
      down_.DownloadPriceHistory(request.Names, request.ActiveName, request.CompaniesFile);
  return {result.Failed, result.CredentialsChanged};
}

}  // namespace tw
