// Prices from the download list into the open Portfolio.
#include "base/DateSerial.h"
#include "base/Numbers.h"
#include "data/DownloadListRecord.h"
#include "data/ListDay.h"
#include "data/Portfolio.h"
#include "data/PriceDataList.h"
#include "settings/MasterFiles.h"

namespace tw {

namespace {

constexpr int kStopBelowMaximum = 2;

// Whether the list's date is a date and not before the portfolio's prices.
bool ListIsCurrent(const std::string& listDate, const std::string& priceDate) {
  return IsListDate(listDate) && DateTextToSerial(listDate) >= DateTextToSerial(priceDate);
}

}  // namespace

bool TPortfolio::UpdatePricesFromDownloadList(const TListDay& day) {
  if (day.Source < 1 || day.Source > MasterFiles.Count) return false;
  TPriceDataList& prices = *day.Prices;
  const std::string& listDate = day.Date;
  if (prices.Count() == 0 || !ListIsCurrent(listDate, PriceDate)) return false;
  bool changed = false;
  bool took = false;
  for (int n = 1; n <= Securities.Count(); ++n) {
    TSecurityRec& security = Securities.Rec(n);
    const double price = prices.PriceOfCodeOrName(security.Name, security.Code);
    // A list is a binary file: a damaged price could be anything, and a
    // number the Portfolio file cannot hold would stop it being saved.
    if (!IsListValue(price) || !IsFileNumber(price)) continue;
    took = true;
    changed = changed || security.Price != price;
    security.Price = price;
    if (security.StopKind == kStopBelowMaximum && price > security.MaximumPrice) {
      security.MaximumPrice = price;
      changed = true;
    }
  }
  // Without a price of the list, the list's date would stand over prices
  // of another.
  if (took) {
    changed = changed || PriceDate != listDate;
    PriceDate = listDate;
  }
  ComputeTotals();
  return changed;
}

}  // namespace tw
