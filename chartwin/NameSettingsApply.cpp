/*
 * Hands a dialog's settings to a chart window through its setters, item by item. Two lists of
 * codes fix the order of the plain items, whose records are found through the item table. The
 * averages, the comparison and the buy/sell and trigger switches have setters of their own, called
 * in between and at the end.
 */
#include "chartwin/NameSettingsApply.h"

#include <array>

#include "charting/ItemDescriptions.h"
#include "chartwin/PlotItemFamily.h"

namespace tw {

namespace {

namespace ic = itemcode;

// The basic lines after the averages, and the indicators and diagrams
// after the comparison.
constexpr std::array kBasicItems = {ic::High,     ic::Low,     ic::StopLoss,
                                    ic::Ichimoku, ic::Candles, ic::OCHL};
constexpr std::array kOtherItems = {
    ic::RateOfChange, ic::Momentum, ic::RelativeStrength, ic::Macd,
    ic::Meisels,      ic::Trix,     ic::Williams,         ic::Stochastic,
    ic::MoneyFlow,    ic::Aroon,    ic::AccumDist,        ic::ForceIndex,
    ic::ChaikinMoney, ic::Volume,   ic::PointFigure,      ic::Kagi};

// Field is a pointer to member, so the table row picks the item's record out of items. The code
// must have a row, as the result is used without a test.
void SetItem(TNameSetters& setters, const TNameItemsRecord& items, std::string_view code) {
  const TPlotItemRow& row = *PlotItemRowOf(code);
  setters.SetPlotItem(code, items.*row.Field, BlockKindOf(row, items));
}

}  // namespace

void ApplyGridAndLogo(TNameSetters& setters, const TGridLogoSettings& gridLogo) {
  setters.SetLogo(gridLogo.LogoOn, gridLogo.LogoColour, gridLogo.LogoPercent);
  setters.SetGrid(gridLogo.GridOn, gridLogo.GridLineColour, gridLogo.GridLineStyle);
}

void ApplyNameSettings(TNameSetters& setters, const TPlotNameData& settings,
                       const TGridLogoSettings& gridLogo, const TNameRecord* comparison) {
  ApplyGridAndLogo(setters, gridLogo);
  const TNameItemsRecord& items = settings.Items;
  SetItem(setters, items, ic::Price);
  // Averages count from 1.
  for (int n = 1; n <= kNameAverages; ++n) setters.SetAverage(n, settings.Averages[n]);
  for (std::string_view code : kBasicItems) SetItem(setters, items, code);
  // A null comparison is passed on, not skipped; the setter has to leave the comparison alone
  // then.
  setters.SetComparison(items.Comparison, comparison);
  for (std::string_view code : kOtherItems) SetItem(setters, items, code);
  setters.SetBuySell(items.BuySellLinesShown);
  setters.SetTriggers(items.TriggerLinesShown);
}

}  // namespace tw
