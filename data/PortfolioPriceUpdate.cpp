// Prices from the download list into the open Portfolio.
#include "core/DateSerial.h"
#include "core/FileKinds.h"
#include "core/Globals.h"
#include "core/MasterFiles.h"
#include "data/DownloadList.h"
#include "data/Portfolio.h"
#include "data/PriceDataList.h"

namespace tw {

namespace {

constexpr int kStopBelowMaximum = 2;

}  // namespace

void TPortfolio::UpdatePricesFromDownloadList() {
  DownloadList().SelectSource(MasterFiles.CurrentSource);
  TPriceDataList& prices = DownloadPriceList();
  const std::string listDate = DownloadList().GetListDate();
  if (prices.Count() == 0 || listDate == NoListDate || DateTextToSerial(listDate) <= 0 ||
      DateTextToSerial(listDate) < DateTextToSerial(PriceDate))
    return;
  PriceDate = listDate;
  for (int n = 1; n <= Securities.Count(); ++n) {
    TSecurityRec& security = Securities.Rec(n);
    const double price = prices.PriceOfCodeOrName(security.Name, security.Code);
    if (price <= -0.5) continue;
    security.Price = price;
    if (security.StopKind == kStopBelowMaximum && price > security.MaximumPrice)
      security.MaximumPrice = price;
  }
  ComputeTotals();
  CurrentSaved[fkPortfolio] = false;
}

}  // namespace tw
