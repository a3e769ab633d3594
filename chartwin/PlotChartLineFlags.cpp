// The chart window's buy/sell and trigger lines: the names' flags that
// switch them, spread over the screen's charts, and whether the open
// Portfolio can give the active name buy/sell lines. Neither kind of line
// is drawn from the window in this edition; the flags are kept all the
// same.
#include "base/MessageBox.h"
#include "chartwin/PlotChartModel.h"
#include "chartwin/PortfolioPort.h"

namespace tw {

namespace {

using TNameFlag = bool TNameItemsRecord::*;

uint8_t KindOf(const TChartData& chart) { return chart.Settings().ChartKind; }

// The flag of a chart's own active name; none without one.
bool* NameFlag(TChartData& chart, TNameFlag flag) {
  const int name = chart.Settings().ActiveName;
  return chart.NameItems.Holds(name) ? &(chart.NameItems[name].Items.*flag) : nullptr;
}

void SetNameFlag(TChartData& chart, TNameFlag flag, bool on) {
  if (bool* shown = NameFlag(chart, flag)) *shown = on;
}

}  // namespace

const bool* TPlotChartModel::SpreadNameFlag(TNameFlag flag, bool on) {
  TChartData& active = Active();
  bool* const own = NameFlag(active, flag);
  if (!own) return nullptr;
  const int count = screen_.SafeCount();
  const auto setWhere = [&](auto takes) {
    for (int i = 1; i <= count; ++i)
      if (takes(KindOf(screen_.Chart(i)))) SetNameFlag(screen_.Chart(i), flag, on);
  };
  if (KindOf(active) == kChartPrice) {
    *own = on;
    setWhere([](uint8_t kind) { return kind == kChartPrice || kind == kChartIndicator; });
  } else if (KindOf(active) == kChartIndicator) {
    *own = on;
    // The price charts follow the indicator charts' names only once all
    // of them have the lines on.
    bool everyIndicator = true;
    for (int i = 1; i <= count; ++i) {
      const bool* shown = NameFlag(screen_.Chart(i), flag);
      if (KindOf(screen_.Chart(i)) == kChartIndicator && shown && !*shown) everyIndicator = false;
    }
    if (!on || everyIndicator) setWhere([](uint8_t kind) { return kind == kChartPrice; });
  }
  if (on) active.DrawAllItems();
  return own;
}

void TPlotChartModel::SetBuySell(bool on) {
  if (SpreadNameFlag(&TNameItemsRecord::BuySellLinesShown, on)) UpdateBuySellCheck();
}

void TPlotChartModel::SetTriggers(bool on) {
  if (const bool* own = SpreadNameFlag(&TNameItemsRecord::TriggerLinesShown, on))
    Tick(TChartItem::Trigger, *own);
}

void TPlotChartModel::UpdateBuySellCheck() {
  if (closing_ || !HasActiveName()) return;
  const TPlotNameData* items = ActiveItems();
  Tick(TChartItem::BuySell, items && items->Items.BuySellLinesShown);
}

bool TPlotChartModel::CheckBuySellAvailable(bool ask) {
  if (!PortfolioFile) return false;
  if (!PortfolioFile->Loaded() && ask &&
      TaskMsgDlg("Plot Buy and Sell Dates",
                 "This will plot buy and sell dates for securities in a Portfolio file.\r\r"
                 "There is no Portfolio file currently open.\r\r"
                 "Do you want to open a Portfolio file now?",
                 true, MsgKind::Confirmation, mbYesNo) == mrYes) {
    PortfolioFile->OpenQuietly();
    if (Links.ShowChartBar) Links.ShowChartBar();
  }
  if (!PortfolioFile->Loaded() || !HasActiveName()) return false;
  const TNameRecord& name = screen_.Names[screen_.GetActiveName()].Record();
  if (PortfolioFile->Holds(name.Name, name.Code)) return true;
  if (ask)
    TaskMsgDlg("Active Name",
               "Active name: " + name.Name + "\r\rThis security is not in the current Portfolio.",
               true, MsgKind::Warning, mbOK);
  return false;
}

void TPlotChartModel::PortBuySell() {
  if (HasName1() && CheckBuySellAvailable(true)) CancelAllTools();
}

}  // namespace tw
