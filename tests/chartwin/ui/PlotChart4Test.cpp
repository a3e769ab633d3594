// The chart window as a widget, offscreen: its tool bars, its size, its
// keys and what it does as it becomes active and inactive.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolBar>
#include <filesystem>
#include <vector>

#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/PackedValue.h"
#include "base/ScriptedUiPort.h"
#include "charting/ScreenFakes.h"
#include "chartwin/CompaniesNameLoader.h"
#include "chartwin/ui/PlotChart4.h"
#include "controls/ui/CoverPanel.h"
#include "data/Companies.h"
#include "services/GenSwitch.h"
#include "support/CompaniesGenerator.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

class PlotChart4Test : public ::testing::Test {
 protected:
  PlotChart4Test() {
    area.resize(1000, 700);
    // The sub-window made in the next line owns the window, and the area owns the sub-window; the
    // fixture's pointers only refer to them.
    window = new TPlotChart4(loader);
    sub = area.addSubWindow(window);
    sub->showMaximized();
    area.show();
  }
  // A test's callback may hold a reference to a local that is gone by now. It is cleared before
  // the area destroys the window, which could otherwise still call it.
  ~PlotChart4Test() override { GenSwitch().OnPrintEnabled = nullptr; }

  // A window with one name's price chart drawn, as its opener leaves it.
  void Plot() {
    std::vector<double> prices;
    // The prices climb from 100 to 108 and start again, so the chart has a range of values to
    // scale to.
    for (int i = 0; i < 200; ++i) prices.push_back(100 + i % 9);
    TNameRecord name;
    name.Name = "Acme";
    name.Code = "ACM";
    name.DateCount = 200;
    // The rows count from 1 and the vector from 0. Dates run day by day from 45001 to 45200, and
    // prices are stored tenfold: 108 goes in as 1080.
    for (int i = 1; i <= 200; ++i) {
      name.DateRow.PutCode(i, EncodeTwoCharValue(45000 + i));
      name.PriceRow.PutCode(i, EncodeTwoCharValue(prices[i - 1] * 10));
    }
    window->SetScreenName(name);
    window->PlotBasicChart(1);
    // Takes the cover off the window; until this call a new window stays covered.
    window->ShowGrids();
  }
  // The bar's rectangle in the window's own coordinates, so that bars can be compared with each
  // other and used with childAt. mapTo needs the window to be an ancestor of the bar.
  QRect BarPlace(TToolbar bar) const {
    QToolBar* toolbar = window->Toolbar(bar);
    return {toolbar->mapTo(window, QPoint(0, 0)), toolbar->size()};
  }

  test::ProgramStateGuard state;
  test::TScopedChartPresets presets;
  ScriptedUiPort ui;
  TCompanies companies;
  TCompaniesNameLoader loader{companies};
  // Declared after the loader, so the area and the windows in it are destroyed while the loader
  // still exists.
  QMdiArea area;
  TPlotChart4* window = nullptr;
  QMdiSubWindow* sub = nullptr;
};

TEST_F(PlotChart4Test, ANewWindowShowsFiveToolBarsInOneTopRowLockedWithoutTitles) {
  // Visibility and places count only once the area has been shown and laid out.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
  const TToolbar shown[] = {TToolbar::Layout, TToolbar::Names, TToolbar::Scales, TToolbar::Basic,
                            TToolbar::Lines};
  // Holds the left edge of the bar before, so each bar must start further right than the last. It
  // begins at -1 to let the first bar start at 0.
  int right = -1;
  for (TToolbar bar : shown) {
    SCOPED_TRACE(static_cast<int>(bar));
    QToolBar* toolbar = window->Toolbar(bar);
    EXPECT_TRUE(toolbar->isVisible());
    EXPECT_EQ(window->toolBarArea(toolbar), Qt::TopToolBarArea);
    EXPECT_FALSE(toolbar->isMovable());
    // The first action of a bar is its title, which must be hidden here.
    EXPECT_FALSE(toolbar->actions().front()->isVisible()) << "no title";
    EXPECT_EQ(BarPlace(bar).top(), BarPlace(TToolbar::Layout).top()) << "one row";
    EXPECT_GT(BarPlace(bar).left(), right);
    right = BarPlace(bar).left();
  }
  for (TToolbar hidden :
       {TToolbar::Indicators, TToolbar::Diagrams, TToolbar::Period, TToolbar::Plot})
    EXPECT_FALSE(window->Toolbar(hidden)->isVisible());
  EXPECT_TRUE(window->Covered()) << "covered until its opener shows it";
  Plot();
  EXPECT_FALSE(window->Covered());
}

TEST_F(PlotChart4Test, TheSidesLayoutDocksTheLinesBarAtTheRightWithTitlesOffAndColumnButtons) {
  window->Model().Toolbars().Titles = true;
  // The layout changes only the model's settings; ApplyToolbars then carries them over to the
  // bars.
  window->Model().Toolbars().ApplyDefaultLayout(3);
  window->ApplyToolbars();
  EXPECT_EQ(window->toolBarArea(window->Toolbar(TToolbar::Lines)), Qt::RightToolBarArea);
  EXPECT_EQ(window->toolBarArea(window->Toolbar(TToolbar::Layout)), Qt::LeftToolBarArea);
  EXPECT_EQ(window->toolBarArea(window->Toolbar(TToolbar::Names)), Qt::TopToolBarArea);
  QToolBar* lines = window->Toolbar(TToolbar::Lines);
  // An action has one button on each bar it was added to; this is the one on the lines bar.
  QWidget* accept = lines->widgetForAction(window->Action(TChartCommand::BarAccept));
  ASSERT_NE(accept, nullptr);
  // In a column the button keeps a width of 22 and its height is free. Once the bar is back at the
  // top the height of 22 is held instead, as the check after the default layout shows.
  EXPECT_EQ(accept->minimumWidth(), 22);
  EXPECT_EQ(accept->minimumHeight(), 0);
  window->Action(TChartCommand::DefaultToolbarLayout)->trigger();
  EXPECT_EQ(window->toolBarArea(lines), Qt::TopToolBarArea);
  EXPECT_EQ(accept->minimumHeight(), 22);
  EXPECT_TRUE(window->Action(TChartCommand::LockToolbars)->isChecked());
  // The command toggles, and the scales bar is showing, so it hides that bar alone and unticks its
  // own item.
  window->Action(TChartCommand::ToolbarScale)->trigger();
  EXPECT_FALSE(window->Toolbar(TToolbar::Scales)->isVisible());
  EXPECT_TRUE(window->Toolbar(TToolbar::Layout)->isVisible());
  EXPECT_FALSE(window->Action(TChartCommand::ToolbarScale)->isChecked());
}

TEST_F(PlotChart4Test, ResizingBelowTheMinimumSnapsBack) {
  Plot();
  EXPECT_EQ(window->minimumSize(), QSize(100, 100));
  // A maximised sub-window dictates the size of the window in it, so it is made normal before the
  // resize.
  sub->showNormal();
  window->resize(40, 40);
  EXPECT_GE(window->width(), 100);
  EXPECT_GE(window->height(), 100);
  // A second chart raises the least height from 100 to 120; deleting that chart must bring it down
  // again.
  window->PlotIndicatorChart(TUpperChart::Price, 4);
  EXPECT_EQ(window->minimumSize(), QSize(100, 120)) << "more than one chart";
  window->Model().DeleteChart(2);
  EXPECT_EQ(window->minimumSize(), QSize(100, 100));
}

TEST_F(PlotChart4Test, ReleasingShiftDuringAShiftStartedLineAcceptsIt) {
  Plot();
  // Starts the line tool as the user does, which also ticks the menu item.
  window->Action(TChartCommand::MenuLine)->trigger();
  TScreenTools& tools = window->Panel().Tools();
  ASSERT_TRUE(tools.State().LineTool);
  EXPECT_TRUE(window->Action(TChartCommand::MenuLine)->isChecked());
  QTest::keyPress(&window->Panel(), Qt::Key_Shift);
  // Set by hand in place of a line drawn with the mouse while Shift is down. Releasing Shift
  // accepts a line only when this flag says Shift started it.
  tools.MutableState().NewLineByShift = true;
  QTest::keyRelease(&window->Panel(), Qt::Key_Shift);
  EXPECT_FALSE(tools.State().LineTool);
  EXPECT_FALSE(window->Action(TChartCommand::MenuLine)->isChecked());
  TChartData& chart = window->Model().Screen().SelectedChart();
  // The line stays shown after the tool has ended, which tells accepting from cancelling.
  EXPECT_TRUE(chart.Lines[chart.Settings().CurrentLine].Shown);
}

TEST_F(PlotChart4Test, BecomingInactiveEndsTheToolAndDisablesPrinting) {
  // Collects each report in order, so back() is always the latest state of printing.
  std::vector<bool> print;
  GenSwitch().OnPrintEnabled = [&print](bool on) { print.push_back(on); };
  Plot();
  auto* other = area.addSubWindow(new QWidget);
  // Another window is needed for the chart to lose its activity to; making the chart active again
  // afterwards gives a known start with printing on.
  other->show();
  area.setActiveSubWindow(sub);
  ASSERT_EQ(print.back(), true);
  window->Action(TChartCommand::BarText)->trigger();
  ASSERT_TRUE(window->Panel().Tools().State().TextTool);
  // Only the change of active window happens between the checks, so it alone must end the text
  // tool, untick its button and turn printing off.
  area.setActiveSubWindow(other);
  EXPECT_FALSE(window->Panel().Tools().State().TextTool);
  EXPECT_FALSE(window->Action(TChartCommand::BarText)->isChecked());
  EXPECT_EQ(print.back(), false);
}

// Closing the AutoPlot window keeps its screen for next time and takes
// its commands from the main window.
TEST_F(PlotChart4Test, ClosingTheAutoPlotWindowKeepsItsScreenAndEndsItsCommands) {
  test::TempDir screens;
  // The screen kind's folder is pointed at a temporary one, where closing the window is to save.
  DataPaths[fkScreen] = screens.path().string();
  // The window becomes the AutoPlot window before anything is drawn on it.
  window->Model().SetScreenKind(TScreenData::kAutoPlotScreen);
  Plot();
  std::vector<int> autoPlot;
  // Connected only after plotting, so the list holds just what closing reports: a single 0.
  window->Model().Links.AutoPlotChanged = [&autoPlot](int state) { autoPlot.push_back(state); };
  sub->close();
  EXPECT_TRUE(std::filesystem::exists(screens.path() / ("auto01" + DottedExtension(fkScreen))));
  EXPECT_EQ(autoPlot, std::vector<int>{0});
}

// While the window is covered its cover follows the window's size and
// lies over its tool bars as over its chart: nothing of the window is
// drawn before its opener shows it.
TEST_F(PlotChart4Test, TheCoverKeepsCoveringTheWindowAsItIsResized) {
  ASSERT_TRUE(window->Covered());
  // The cover is a child of the window, which is why it can lie over the tool bars as well as the
  // panel.
  auto* cover = window->findChild<TCoverPanel*>();
  ASSERT_NE(cover, nullptr);
  sub->showNormal();
  // Tries two sizes, one after the other, so the cover has to follow a second change as well as
  // the first.
  for (QSize size : {QSize(500, 400), QSize(800, 600)}) {
    sub->resize(size);
    // Lets the pending layout and resize events through before the places are read.
    QApplication::processEvents();
    EXPECT_EQ(cover->geometry(), window->rect());
    // childAt returns the topmost visible child at a point, so getting the cover here means that
    // the panel lies beneath it.
    EXPECT_EQ(window->childAt(window->Panel().geometry().center()), cover);
    EXPECT_EQ(window->childAt(BarPlace(TToolbar::Layout).center()), cover);
  }
}

// The caption is the system's own text, pound signs and all.
TEST_F(PlotChart4Test, TheCaptionShowsTheSystemsText) {
  // The pound sign is the single byte A3 in the Western code page, which is not valid UTF-8 by
  // itself; the title must come out with the character U+00A3.
  window->SetCaption("Chart \xA3 prices");
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Chart \u00A3 prices"));
}

TEST_F(PlotChart4Test, CommandsFollowTheItemsStates) {
  EXPECT_FALSE(window->Action(TChartCommand::MenuDeleteChart)->isEnabled()) << "nothing drawn";
  EXPECT_FALSE(window->Action(TChartCommand::BarAddName)->isVisible());
  Plot();
  EXPECT_TRUE(window->Action(TChartCommand::MenuDeleteChart)->isEnabled());
  EXPECT_TRUE(window->Action(TChartCommand::BarPrice)->isChecked());
  // Triggered on the tool bar button and checked on the menu item: the two are separate actions
  // that must show one state.
  window->Action(TChartCommand::BarAverage2)->trigger();
  EXPECT_TRUE(window->Action(TChartCommand::MenuAverage2)->isChecked()) << "menu and button";
  // The tip spells out the average's present settings, not just the command's name.
  EXPECT_EQ(window->Action(TChartCommand::BarAverage2)->toolTip(),
            "Plot average for active name [simple average of 13, lagging]");
  EXPECT_EQ(window->SpecifyMenu()->title(), "&Specify");
  EXPECT_EQ(window->MergedMenuItems(), QList<QAction*>{window->SpecifyMenu()->menuAction()});
}

// A chart is made while a modal dialog (the chart-name dialog) is the
// active window and the main window's focus sits in another maximised
// window; when the main window becomes active again, the focus it gives
// back must be the chart's, or that other window comes to the front.
TEST_F(PlotChart4Test, ANewWindowMadeWhileADialogIsActiveStaysInFrontOnceTheMainWindowIsBack) {
  QMdiArea main;
  main.resize(1000, 700);
  // This window holds the focus the main window would give back, so it is the one that could
  // wrongly come to the front.
  auto* grid = new QLineEdit;
  QMdiSubWindow* prices = main.addSubWindow(grid);
  prices->showMaximized();
  main.show();
  QApplication::setActiveWindow(&main);
  grid->setFocus();
  ASSERT_EQ(main.activeSubWindow(), prices);
  // Stands in for the dialog: the main window is no longer active while the chart window is made.
  QApplication::setActiveWindow(nullptr);
  auto* chart = new TPlotChart4(loader);
  QMdiSubWindow* made = main.addSubWindow(chart);
  made->show();
  made->showMaximized();
  main.setActiveSubWindow(made);
  chart->ShowGrids();
  // The main window becomes active again and hands the focus back, the moment at which the wrong
  // window could be activated.
  QApplication::setActiveWindow(&main);
  EXPECT_EQ(main.activeSubWindow(), made);
  // Checked besides the active sub-window, since the focus is what decides which window comes
  // forward.
  EXPECT_TRUE(chart->isAncestorOf(QApplication::focusWidget()));
}

}  // namespace
}  // namespace tw
