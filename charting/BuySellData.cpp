/*
 * Fills a buy/sell mark from the shared chart defaults, turning stored colour indexes and line
 * style numbers into colours and pen styles.
 */
#include "charting/BuySellData.h"

namespace tw {

void TBuySellData::ApplyDefaults() {
  const TOptChartDefaults& d = ChartDefaults;
  BuyColour = ChartColours(d.BuyColor);
  SellColour = ChartColours(d.SellColor);
  BuyStyle = PenStyleOfLineStyle(d.BuyStyle);
  SellStyle = PenStyleOfLineStyle(d.SellStyle);
  BuyText = d.BuyText;
  SellText = d.SellText;
}

void TBuySellData::Reset() {
  SetRecord(TLineData{});
  ApplyDefaults();
  Shown = false;
}

}  // namespace tw
