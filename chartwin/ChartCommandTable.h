#pragma once
// The chart window's command table: one row per menu entry, tool-bar
// button and popup item the window shows in this edition, in the form of
// the main window's rows (shell/CommandRow.h), from which its menus, tool
// bars and popups are built (chartwin/ChartMenus.h). Items this edition
// removes have no row. Texts are cp1252; "&" marks the access key.
#include <string>
#include <string_view>
#include <vector>

#include "chartwin/ChartCommandTarget.h"
#include "chartwin/ChartItem.h"

namespace tw {

enum class TChartCommand {
  // The "&Specify" menu the window lends the main window's "&Charts".
  SpecifyMenu,
  BasicChartMenu,
  SpecifyBasic,
  MenuPrice,
  MenuAverage1,
  MenuAverage2,
  MenuAverage3,
  IndicatorsMenu,
  SpecifyIndicator,
  MenuRateOfChange,
  MenuMomentum,
  MenuMacd,
  MenuMoneyFlow,
  MenuForceIndex,
  MenuVolume,
  LinesMenu,
  SpecifyLines,
  MenuGrid,
  MenuText,
  MenuLine,
  MenuAccept,
  MenuCancel,
  MenuName,
  MenuLayout,
  MenuScales,
  MenuDeleteChart,
  MenuEraseAll,
  // The nine tool bars, each starting with its title.
  LayoutTitle,
  BarSetLayout,
  BarLineWidth,
  BarDeleteChart,
  NamesTitle,
  BarNewName,
  BarAddName,
  BarHistory,
  ScalesTitle,
  BarSetScales,
  BarLogLin,
  BarAllScales,
  BasicTitle,
  BarBasic,
  BarPrice,
  BarAverage1,
  BarAverage2,
  BarAverage3,
  IndicTitle,
  BarIndic,
  BarRateOfChange,
  BarMomentum,
  BarMacd,
  BarMoneyFlow,
  BarForceIndex,
  BarVolume,
  DiagsTitle,
  BarDiags,
  BarPointFigure,
  BarKagi,
  LinesTitle,
  BarLines,
  BarGrid,
  BarText,
  BarAccept,
  BarCancel,
  PeriodTitle,
  BarAllChart,
  BarWeek,
  BarMonth,
  BarThreeMonths,
  BarSixMonths,
  BarYear,
  BarTwoYears,
  BarFiveYears,
  PlotTitle,
  PlotSetLayout,
  PlotSetScales,
  PlotBasic,
  PlotIndicators,
  PlotDiagrams,
  // The context menu.
  PopupPrint,
  PopupSaveChart,
  PopupOptions,
  PopupButtonBar,
  PopupLandscape,
  PopupColour,
  PopupSelectName,
  PopupScales,
  PopupDeleteChart,
  PopupLayout,
  PopupEraseAll,
  PopupCustomScreens,
  PopupLoadScreen,
  PopupSaveScreen,
  PopupDeleteScreen,
  PopupMenuEntries,
  PopupCloseWindow,
  // The tool bars' own menu.
  ToolbarsMenu,
  ToolbarScreen,
  ToolbarScale,
  ToolbarNames,
  ToolbarBasic,
  ToolbarLines,
  LockToolbars,
  ToolbarTitles,
  DefaultToolbarLayout,
  Count
};

inline constexpr int kChartCommandCount = static_cast<int>(TChartCommand::Count);

// The handler a row runs (see TChartCommandTarget).
enum class TChartCall {
  Submenu,
  Title,  // a tool bar's title label: runs nothing
  BasicItem,
  IndicatorItem,
  DiagramItem,
  Grid,
  SpecifyBasic,
  SpecifyIndicator,
  SpecifyDiagram,
  SpecifyLines,
  Period,
  Tool,
  Accept,
  Cancel,
  NewName,
  AddName,
  History,
  DeleteChart,
  EraseAll,
  LineWidth,
  Layout,
  Scales,
  AllScales,
  LogLin,
  Print,
  SaveChart,
  ButtonBar,
  PrintLandscape,
  PrintColour,
  LoadScreen,
  SaveScreen,
  DeleteScreen,
  MenuEntries,
  CloseWindow,
  Toolbar,
  LockToolbars,
  ToolbarTitles,
  DefaultToolbars,
};

struct TChartCommandRow {
  TChartCommand Id{};
  std::string Caption;
  TChartCall Call = TChartCall::Submenu;
  // The call's constant argument: an item or tool code, a period, a bar.
  std::string_view Code;
  int Arg = 0;
  // The item whose state the row shows.
  TChartItem Item = TChartItem::None;
  std::string_view Shortcut;
  std::string_view Hint;
  int HelpContext = 0;
  bool Checkable = false;
};

// Every row, in id order: ChartCommandRows()[i].Id is TChartCommand(i).
const std::vector<TChartCommandRow>& ChartCommandRows();
const TChartCommandRow& ChartCommandRow(TChartCommand id);

// Runs the row's handler on the target; submenus and titles run nothing.
void RunChartCommand(const TChartCommandRow& row, TChartCommandTarget& target);

}  // namespace tw
