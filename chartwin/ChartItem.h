#pragma once
// The chart window's items as its commands refresh them: each menu entry
// and tool-bar button shows one item (a menu entry and its button share
// it), ticked, enabled, shown and hinted as the window's state says.
// Items of features this edition removed keep a state too, so that the
// window's refreshes run as everywhere; no entry shows them.
#include <array>
#include <optional>
#include <string>

namespace tw {

enum class TChartItem {
  None,  // a command that is always offered
  // Plot items of the active name.
  Price,
  Ochl,
  Candles,
  Average1,
  Average2,
  Average3,
  Average4,
  Bollinger,
  High,
  Low,
  StopLoss,
  Ichimoku,
  Comparison,
  RateOfChange,
  Momentum,
  Rsi,
  Macd,
  Meisels,
  Trix,
  Williams,
  Stochastic,
  MoneyFlow,
  Aroon,
  AccumDist,
  ForceIndex,
  ChaikinMoney,
  Volume,
  PointFigure,
  Kagi,
  Logo,
  Grid,
  BuySell,
  Trigger,
  // Drawing tools and their ending.
  DrawLine,
  FibArc,
  FibFan,
  FibRet,
  Gann,
  Speed,
  Trend,
  Text,
  FindPrice,
  PerCent,
  Magnify,
  SelectDate,
  Accept,
  Cancel,
  // Charts, names, scales and lines.
  DeleteChartMenu,    // "&Delete chart" of the menus
  DeleteChartButton,  // "Delete chart" of the Layout tool bar
  LoadScreen,
  SaveScreen,
  DeleteScreen,
  ScalesMenu,
  ScalesLabel,
  SetScales,
  AllScales,
  AllPrices,
  LinesMenu,
  LinesLabel,
  SetLines,
  LogLin,
  PriceBasis,
  Invert,
  LineWidth,
  Quarters,
  NameSelector,
  AddName,
  History,
  EraseAll,
  Layout,
  // The context menu's and the tool-bar menu's switches.
  ButtonBar,
  PrintLandscape,
  PrintColour,
  LayoutBar,
  NamesBar,
  ScalesBar,
  BasicBar,
  LinesBar,
  PlotBar,
  LockToolbars,
  ToolbarTitles,
  // The first custom-screen entry of the "&Charts" menu.
  CustomScreen1,
  Count
};

inline constexpr int kChartItemCount = static_cast<int>(TChartItem::Count);

struct TChartItemState {
  bool Checked = false;
  bool Enabled = true;
  bool Visible = true;
  // The hint a refresh wrote (possibly empty); none: the row's own.
  std::optional<std::string> Hint;
  // The caption a refresh wrote; none: the row's own.
  std::optional<std::string> Caption;

  bool operator==(const TChartItemState&) const = default;
};

using TChartItemStates = std::array<TChartItemState, kChartItemCount>;

}  // namespace tw
