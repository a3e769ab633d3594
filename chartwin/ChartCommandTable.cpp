/*
 * Holds the chart commands of the menus, the buttons and the popup as one table of rows, and runs
 * a row's command on a target. Six functions write parts of the table with the small builder R,
 * AllRows joins them and sorts them by Id, and ChartCommandRows keeps the result. ChartCommandRow
 * finds a row by its Id, and RunChartCommand picks the target's method from row.Call, passing Code
 * or Arg where that method takes one. Several rows may name the same call, so a menu entry and a
 * button reach the same method.
 */
#include "chartwin/ChartCommandTable.h"

#include <algorithm>

namespace tw {

namespace {

using Id = TChartCommand;
using Call = TChartCall;
using Item = TChartItem;

// A row built by its fields, named where they differ from the defaults.
struct R {
  TChartCommandRow row;

  // Call defaults to Submenu, so a row written with only an Id and a caption, such as SpecifyMenu
  // or PopupOptions, runs nothing.
  R(Id id, std::string caption, Call call = Call::Submenu) {
    row.Id = id;
    row.Caption = std::move(caption);
    row.Call = call;
  }
  // Code tells apart the items or tools that share one Call: BasicItem, IndicatorItem, DiagramItem
  // and Tool pass it on. The table gives string literals, whose characters last for the whole
  // program, so a view of them stays valid.
  R& Code(std::string_view code) {
    row.Code = code;
    return *this;
  }
  // The meaning depends on Call: a period's number for Period, a TToolbar cast to int for Toolbar.
  // RunChartCommand ignores it for the other calls.
  R& Arg(int arg) {
    row.Arg = arg;
    return *this;
  }
  // Shows and Ticked write the same Item field, so a row is tied to one item only, and the later
  // of the two calls would win.
  R& Shows(Item item) {
    row.Item = item;
    return *this;
  }
  // Makes the row checkable as well as tying it to its item. Rows for the same thing name the same
  // item: MenuPrice and BarPrice both use Item::Price.
  R& Ticked(Item item) {
    row.Item = item;
    row.Checkable = true;
    return *this;
  }
  R& Keys(std::string_view keys) {
    row.Shortcut = keys;
    return *this;
  }
  R& Hint(std::string_view hint) {
    row.Hint = hint;
    return *this;
  }
  R& Help(int context) {
    row.HelpContext = context;
    return *this;
  }
  // Lets a finished chain stand directly in a list of TChartCommandRow. The builder calls return a
  // reference to a temporary R, which lives until the whole list is built; the row is copied out
  // here.
  operator TChartCommandRow() const { return row; }
};

// Returns the builder and not a row, so that Shows can still be chained on it, as ScalesTitle
// does.
R Title(Id id, std::string caption) { return R(id, std::move(caption), Call::Title); }

// The rows without a call are the menu itself and its three submenus. Entries are written beneath
// their submenu, but no builder call records that parent. As an example, MenuAverage2 has the call
// BasicItem and the code "AVE2", so running it calls PlotBasicItem("AVE2") on the target.
std::vector<TChartCommandRow> SpecifyRows() {
  return {
      R(Id::SpecifyMenu, "&Specify").Help(5000),
      R(Id::BasicChartMenu, "&Basic chart").Help(5210),
      R(Id::SpecifyBasic, "Specif&y", Call::SpecifyBasic).Help(5210),
      R(Id::MenuPrice, "&Price", Call::BasicItem).Code("PRI").Ticked(Item::Price),
      R(Id::MenuAverage1, "Average &1", Call::BasicItem).Code("AVE1").Ticked(Item::Average1),
      R(Id::MenuAverage2, "Average &2", Call::BasicItem).Code("AVE2").Ticked(Item::Average2),
      R(Id::MenuAverage3, "Average &3", Call::BasicItem).Code("AVE3").Ticked(Item::Average3),
      R(Id::IndicatorsMenu, "&Indicators").Help(5230),
      R(Id::SpecifyIndicator, "Specif&y", Call::SpecifyIndicator).Help(5230),
      R(Id::MenuRateOfChange, "Rate of &Change", Call::IndicatorItem)
          .Code("ROC")
          .Ticked(Item::RateOfChange),
      R(Id::MenuMomentum, "&Momentum", Call::IndicatorItem).Code("MOM").Ticked(Item::Momentum),
      R(Id::MenuMacd, "M&ACD", Call::IndicatorItem).Code("MAC").Ticked(Item::Macd),
      R(Id::MenuMoneyFlow, "&Money Flow", Call::IndicatorItem).Code("MFI").Ticked(Item::MoneyFlow),
      R(Id::MenuForceIndex, "F&orce Index", Call::IndicatorItem)
          .Code("FOR")
          .Ticked(Item::ForceIndex),
      R(Id::MenuVolume, "&Volume", Call::IndicatorItem).Code("VOL").Ticked(Item::Volume),
      R(Id::LinesMenu, "&Lines / Text").Shows(Item::LinesMenu).Help(5270),
      R(Id::SpecifyLines, "Specif&y", Call::SpecifyLines).Help(5270),
      R(Id::MenuGrid, "Gr&id", Call::Grid).Ticked(Item::Grid),
      R(Id::MenuText, "&Text", Call::Tool).Code("TXT").Ticked(Item::Text),
      R(Id::MenuLine, "&Line", Call::Tool).Code("LNE").Ticked(Item::DrawLine),
      R(Id::MenuAccept, "Acc&ept", Call::Accept).Shows(Item::Accept),
      R(Id::MenuCancel, "Cance&l", Call::Cancel).Shows(Item::Cancel),
      R(Id::MenuName, "&Name...", Call::NewName).Help(5342),
      R(Id::MenuLayout, "&Layout...", Call::Layout).Help(5300),
      R(Id::MenuScales, "&Scales...", Call::Scales).Shows(Item::ScalesMenu).Help(5320),
      R(Id::MenuDeleteChart, "&Delete chart", Call::DeleteChart)
          .Shows(Item::DeleteChartMenu)
          .Keys("Ctrl+X")
          .Help(5308),
      R(Id::MenuEraseAll, "E&rase all", Call::EraseAll).Shows(Item::EraseAll),
  };
}

// Each group opens with a Title row, which RunChartCommand passes over. Buttons repeat menu
// commands under Ids of their own: BarSetLayout and MenuLayout both run Call::Layout. Line width,
// Add name, History and Log/Lin have a row only here.
std::vector<TChartCommandRow> LayoutNamesScalesRows() {
  return {
      Title(Id::LayoutTitle, " Screen:"),
      R(Id::BarSetLayout, "Set layout", Call::Layout).Hint("Set layout of charts on screen"),
      R(Id::BarLineWidth, "Line width", Call::LineWidth).Shows(Item::LineWidth),
      R(Id::BarDeleteChart, "Delete chart", Call::DeleteChart).Shows(Item::DeleteChartButton),
      Title(Id::NamesTitle, " Names:"),
      R(Id::BarNewName, "New name", Call::NewName).Hint("Select name to plot"),
      R(Id::BarAddName, "Add name", Call::AddName).Shows(Item::AddName),
      R(Id::BarHistory, "History", Call::History).Shows(Item::History),
      Title(Id::ScalesTitle, " Scales:").Shows(Item::ScalesLabel),
      R(Id::BarSetScales, "Set scales", Call::Scales)
          .Shows(Item::SetScales)
          .Hint("Set scales of active chart"),
      R(Id::BarLogLin, "Log/Lin", Call::LogLin).Shows(Item::LogLin),
      R(Id::BarAllScales, "All scales", Call::AllScales)
          .Shows(Item::AllScales)
          .Hint("Show all dates and prices of active chart"),
  };
}

// The basic and indicator codes and items match those in SpecifyRows, so a button and its menu
// entry plot the same thing and share one item. A code or item changed here has to be changed
// there too. The diagram items have rows only here.
std::vector<TChartCommandRow> BasicIndicatorDiagramRows() {
  return {
      Title(Id::BasicTitle, " Basic:"),
      R(Id::BarBasic, "Basic", Call::SpecifyBasic).Hint("Specify basic chart lines"),
      R(Id::BarPrice, "Price", Call::BasicItem)
          .Code("PRI")
          .Ticked(Item::Price)
          .Hint("Plot price for active name"),
      R(Id::BarAverage1, "Av1", Call::BasicItem).Code("AVE1").Ticked(Item::Average1),
      R(Id::BarAverage2, "Av2", Call::BasicItem).Code("AVE2").Ticked(Item::Average2),
      R(Id::BarAverage3, "Av3", Call::BasicItem).Code("AVE3").Ticked(Item::Average3),
      Title(Id::IndicTitle, " Indic:"),
      R(Id::BarIndic, "Indic", Call::SpecifyIndicator).Hint("Specify indicators"),
      R(Id::BarRateOfChange, "ROC", Call::IndicatorItem).Code("ROC").Ticked(Item::RateOfChange),
      R(Id::BarMomentum, "Mom", Call::IndicatorItem).Code("MOM").Ticked(Item::Momentum),
      R(Id::BarMacd, "MACD", Call::IndicatorItem).Code("MAC").Ticked(Item::Macd),
      R(Id::BarMoneyFlow, "MFI", Call::IndicatorItem).Code("MFI").Ticked(Item::MoneyFlow),
      R(Id::BarForceIndex, "For", Call::IndicatorItem).Code("FOR").Ticked(Item::ForceIndex),
      R(Id::BarVolume, "Vol", Call::IndicatorItem).Code("VOL").Ticked(Item::Volume),
      Title(Id::DiagsTitle, " Diag:"),
      R(Id::BarDiags, "Diags", Call::SpecifyDiagram).Hint("Specify diagrams"),
      R(Id::BarPointFigure, "PAF", Call::DiagramItem).Code("PAF").Ticked(Item::PointFigure),
      R(Id::BarKagi, "Kagi", Call::DiagramItem).Code("KAG").Ticked(Item::Kagi),
  };
}

// The period buttons pass 1 for a week up to 7 for five years, unchanged, to SetPeriod, so the
// numbers must agree with what the target expects. "All chart" is not a period: it runs AllScales
// and shares its item with BarAllScales. The rows under Plot run commands that other rows offer
// too.
std::vector<TChartCommandRow> LinesPeriodPlotRows() {
  return {
      Title(Id::LinesTitle, " Lines:").Shows(Item::LinesLabel),
      R(Id::BarLines, "Lines", Call::SpecifyLines)
          .Shows(Item::SetLines)
          .Hint("Specify lines and texts"),
      R(Id::BarGrid, "Grid", Call::Grid).Ticked(Item::Grid).Hint("Show grid on active chart"),
      R(Id::BarText, "Text", Call::Tool)
          .Code("TXT")
          .Ticked(Item::Text)
          .Hint("Write text on active chart"),
      R(Id::BarAccept, "Accept", Call::Accept)
          .Shows(Item::Accept)
          .Hint("Keep text being entered/edited"),
      R(Id::BarCancel, "Cancel", Call::Cancel)
          .Shows(Item::Cancel)
          .Hint("Cancel text being entered/edited"),
      Title(Id::PeriodTitle, " Period:"),
      R(Id::BarAllChart, "All chart", Call::AllScales).Shows(Item::AllScales),
      R(Id::BarWeek, "1w", Call::Period).Arg(1),
      R(Id::BarMonth, "1m", Call::Period).Arg(2),
      R(Id::BarThreeMonths, "3m", Call::Period).Arg(3),
      R(Id::BarSixMonths, "6m", Call::Period).Arg(4),
      R(Id::BarYear, "1y", Call::Period).Arg(5),
      R(Id::BarTwoYears, "2y", Call::Period).Arg(6),
      R(Id::BarFiveYears, "5y", Call::Period).Arg(7),
      Title(Id::PlotTitle, " Plot:"),
      R(Id::PlotSetLayout, "Set layout", Call::Layout),
      R(Id::PlotSetScales, "Set scales", Call::Scales).Shows(Item::SetScales),
      R(Id::PlotBasic, "Basic", Call::SpecifyBasic),
      R(Id::PlotIndicators, "Indicators", Call::SpecifyIndicator),
      R(Id::PlotDiagrams, "Diagrams", Call::SpecifyDiagram),
  };
}

// The main window's own keys print the active window (Ctrl+P) and save
// it to a file (Ctrl+F); a chart window's child-window frame closes it on
// Ctrl+F4, and the menu's "&Delete chart" carries Ctrl+X. The popup only
// shows those keys.
std::vector<TChartCommandRow> PopupRows() {
  // A key written after a tab is part of the caption and leaves Shortcut at its default, while
  // Keys fills Shortcut for Ctrl+N, Ctrl+L and Ctrl+S. Using Keys for "&Delete chart" here would
  // put Ctrl+X on two rows, as MenuDeleteChart already has it.
  return {
      R(Id::PopupPrint, "&Print...\tCtrl+P", Call::Print),
      R(Id::PopupSaveChart, "Sa&ve chart to file...\tCtrl+F", Call::SaveChart),
      R(Id::PopupOptions, "&Options"),
      R(Id::PopupButtonBar, "Show &button bar", Call::ButtonBar).Ticked(Item::ButtonBar),
      R(Id::PopupLandscape, "Print &landscape", Call::PrintLandscape).Ticked(Item::PrintLandscape),
      R(Id::PopupColour, "Print in c&olour", Call::PrintColour).Ticked(Item::PrintColour),
      R(Id::PopupSelectName, "Select &name...", Call::NewName).Keys("Ctrl+N"),
      R(Id::PopupScales, "&Scales...", Call::Scales).Shows(Item::ScalesMenu),
      R(Id::PopupDeleteChart, "&Delete chart\tCtrl+X", Call::DeleteChart)
          .Shows(Item::DeleteChartMenu),
      R(Id::PopupLayout, "&Layout...", Call::Layout).Shows(Item::Layout),
      R(Id::PopupEraseAll, "E&rase all", Call::EraseAll).Shows(Item::EraseAll),
      R(Id::PopupCustomScreens, "Custom &screens"),
      R(Id::PopupLoadScreen, "&Load screen...", Call::LoadScreen)
          .Shows(Item::LoadScreen)
          .Keys("Ctrl+L"),
      R(Id::PopupSaveScreen, "&Save screen...", Call::SaveScreen)
          .Shows(Item::SaveScreen)
          .Keys("Ctrl+S"),
      R(Id::PopupDeleteScreen, "&Delete screen...", Call::DeleteScreen).Shows(Item::DeleteScreen),
      R(Id::PopupMenuEntries, "&Menu entries...", Call::MenuEntries),
      R(Id::PopupCloseWindow, "&Close window\tCtrl+F4", Call::CloseWindow),
  };
}

// The five toolbar rows share one call and differ by the TToolbar value in Arg, which
// RunChartCommand casts back. The names do not all match: ToolbarScreen stands for
// TToolbar::Layout.
std::vector<TChartCommandRow> ToolbarMenuRows() {
  return {
      R(Id::ToolbarsMenu, "&Toolbars"),
      R(Id::ToolbarScreen, "&Screen", Call::Toolbar)
          .Arg(static_cast<int>(TToolbar::Layout))
          .Ticked(Item::LayoutBar),
      R(Id::ToolbarScale, "&Scale", Call::Toolbar)
          .Arg(static_cast<int>(TToolbar::Scales))
          .Ticked(Item::ScalesBar),
      R(Id::ToolbarNames, "&Names", Call::Toolbar)
          .Arg(static_cast<int>(TToolbar::Names))
          .Ticked(Item::NamesBar),
      R(Id::ToolbarBasic, "&Basic", Call::Toolbar)
          .Arg(static_cast<int>(TToolbar::Basic))
          .Ticked(Item::BasicBar),
      R(Id::ToolbarLines, "&Lines", Call::Toolbar)
          .Arg(static_cast<int>(TToolbar::Lines))
          .Ticked(Item::LinesBar),
      R(Id::LockToolbars, "&Lock the toolbars", Call::LockToolbars).Ticked(Item::LockToolbars),
      R(Id::ToolbarTitles, "&Show toolbar titles", Call::ToolbarTitles).Ticked(Item::ToolbarTitles),
      R(Id::DefaultToolbarLayout, "&Default toolbar layout", Call::DefaultToolbars),
  };
}

// Joins the parts and sorts them by Id, because ChartCommandRow uses the Id's number as an index.
// That holds only if the Ids count up from 0 and each has exactly one row. If Id 1 had no row, the
// row of Id 2 would sit at index 1, and asking for Id 2 would give the row of Id 3. The order in
// which the rows are written above therefore does not matter.
std::vector<TChartCommandRow> AllRows() {
  std::vector<TChartCommandRow> rows;
  for (auto part : {SpecifyRows(), LayoutNamesScalesRows(), BasicIndicatorDiagramRows(),
                    LinesPeriodPlotRows(), PopupRows(), ToolbarMenuRows()})
    rows.insert(rows.end(), part.begin(), part.end());
  std::sort(rows.begin(), rows.end(),
            [](const TChartCommandRow& a, const TChartCommandRow& b) { return a.Id < b.Id; });
  return rows;
}

}  // namespace

// The table is built at the first call and lasts until the program ends, so references to its rows
// can be kept. The rows come in the order of their Ids.
const std::vector<TChartCommandRow>& ChartCommandRows() {
  static const std::vector<TChartCommandRow> rows = AllRows();
  return rows;
}

const TChartCommandRow& ChartCommandRow(TChartCommand id) {
  // at throws std::out_of_range for an Id past the end of the table; it does not notice a row that
  // sits at the wrong index.
  return ChartCommandRows().at(static_cast<std::size_t>(id));
}

// Calls at most one method of the target. It does not look at row.Item or row.Checkable, so
// whether the command is available has to be settled by the caller or the target. The row is
// const, so a toggle's new state is not kept in it. There is no default case: a Call value added
// without a case here does nothing, though a compiler can warn of it.
void RunChartCommand(const TChartCommandRow& row, TChartCommandTarget& target) {
  switch (row.Call) {
    case Call::Submenu:
    case Call::Title:
      break;
    case Call::BasicItem:
      target.PlotBasicItem(row.Code);
      break;
    case Call::IndicatorItem:
      target.PlotIndicatorItem(row.Code);
      break;
    case Call::DiagramItem:
      target.PlotDiagramItem(row.Code);
      break;
    case Call::Grid:
      target.ToggleGrid();
      break;
    case Call::SpecifyBasic:
      target.SpecifyBasicCommand();
      break;
    case Call::SpecifyIndicator:
      target.SpecifyIndicatorCommand();
      break;
    case Call::SpecifyDiagram:
      target.SpecifyDiagramCommand();
      break;
    case Call::SpecifyLines:
      target.SpecifyLinesCommand();
      break;
    case Call::Period:
      target.SetPeriod(row.Arg);
      break;
    case Call::Tool:
      target.ToggleTool(row.Code);
      break;
    case Call::Accept:
      target.Accept();
      break;
    case Call::Cancel:
      target.Cancel();
      break;
    case Call::NewName:
      target.NewName();
      break;
    case Call::AddName:
      target.AddName();
      break;
    case Call::History:
      target.DownloadHistory();
      break;
    case Call::DeleteChart:
      target.DeleteActiveChart();
      break;
    case Call::EraseAll:
      target.EraseAll();
      break;
    case Call::LineWidth:
      target.ToggleLineWidth();
      break;
    case Call::Layout:
      target.Layout();
      break;
    case Call::Scales:
      target.Scales();
      break;
    case Call::AllScales:
      target.AllScales();
      break;
    case Call::LogLin:
      target.ToggleLogScale();
      break;
    case Call::Print:
      target.Print();
      break;
    case Call::SaveChart:
      target.SaveChartToFile();
      break;
    case Call::ButtonBar:
      target.ToggleButtonBar();
      break;
    case Call::PrintLandscape:
      target.TogglePrintLandscape();
      break;
    case Call::PrintColour:
      target.TogglePrintColour();
      break;
    case Call::LoadScreen:
      target.LoadScreen();
      break;
    case Call::SaveScreen:
      target.SaveScreen();
      break;
    case Call::DeleteScreen:
      target.DeleteScreen();
      break;
    case Call::MenuEntries:
      target.ScreenMenuEntries();
      break;
    case Call::CloseWindow:
      target.CloseWindow();
      break;
    case Call::Toolbar:
      // The cast undoes the one in ToolbarMenuRows, so a row with this call must have its Arg set
      // from a TToolbar.
      target.ToggleToolbar(static_cast<TToolbar>(row.Arg));
      break;
    case Call::LockToolbars:
      target.ToggleToolbarLock();
      break;
    case Call::ToolbarTitles:
      target.ToggleToolbarTitles();
      break;
    case Call::DefaultToolbars:
      target.DefaultToolbarLayout();
      break;
  }
}

}  // namespace tw
