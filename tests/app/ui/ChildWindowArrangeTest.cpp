// The child windows as the user arranges them from the Window menu, in the
// program offscreen over a Portfolio and a Companies file too long for any
// window: Cascade leaves every kind of window a size to work in, and the
// record the user picked in a grid stays the current one (and the active
// name with it) whatever the window's state becomes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QToolBar>
#include <functional>

#include "app/Program.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/WindowTags.h"
#include "companies/ui/EnterCompPrices.h"
#include "companies/ui/EnterCompPricesGrid.h"
#include "controls/ui/DataGrid.h"
#include "controls/ui/EntryWindow.h"
#include "controls/ui/GridScrollBar.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileWriter.h"
#include "portfolio/ui/EnterPortPrices.h"
#include "services/GenSwitch.h"
#include "services/ui/QtMainFormPort.h"
#include "settings/OptOperation.h"
#include "shell/CommandId.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ProgramTestEnv.h"
#include "support/CompaniesGenerator.h"
#include "support/PortfolioGenerator.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using Id = TCommandId;

class ChildWindowArrangeTest : public testing::Test {
 protected:
  void SetUp() override {
    env.WriteOperationSettings("Show Welcome=0\r\nMatching Files=0");
    const fs::path data = env.root.path() / "data";
    fs::create_directories(data);
    TPortfolio generated;
    test::GeneratePortfolio(generated, {.Transactions = 400, .Dividends = 150, .Securities = 60});
    // Rates of its own, which the untouched presets take: nothing to ask.
    generated.Currencies.Base().MarginalTax = 40;
    generated.Currencies.Base().TaxRate = {20, 0, 40, 0, 0};
    test::WriteBytes(data / "Long.ac7", PortfolioFileBytes(generated, {}).Bytes);
    test::WriteBytes(data / "Long.pr7", test::GenerateCompaniesBytes(60, 40, false, 3));
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(test::RunUntil(test::StartUpDone));
    window = program.Window();
    window->resize(1024, 720);
    TGenCommands& commands = *window->Commands().Targets.Gen;
    ASSERT_TRUE(commands.OpenFile(fkPortfolio, (data / "Long.ac7").string()));
    ASSERT_TRUE(commands.OpenFile(fkCompanies, (data / "Long.pr7").string()));
  }
  void TearDown() override { program.Stop(); }

  // The window of the tag, opened (or raised) by the command.
  QMdiSubWindow* Open(Id command, int tag) {
    window->Commands().Execute(command);
    QApplication::processEvents();
    for (QMdiSubWindow* sub : window->mdiArea()->subWindowList())
      if (QtMainFormPort::WindowTag(sub->widget()) == tag) return sub;
    return nullptr;
  }
  void Run(Id command) {
    window->Commands().Execute(command);
    QApplication::processEvents();
  }
  QRect Area() const { return window->mdiArea()->viewport()->rect(); }
  // Whether a part of a window lies within its sub-window's frame.
  static bool Shown(QMdiSubWindow* sub, const QWidget& part) {
    return sub->rect().contains(QRect(part.mapTo(sub, QPoint(0, 0)), part.size()));
  }

  test::ProgramEnv env;
  TProgram program{{}};
  MainWindow* window = nullptr;
};

TEST_F(ChildWindowArrangeTest, CascadedWindowsKeepASizeToWorkIn) {
  const std::tuple<Id, int, const char*> kinds[] = {
      {Id::EntriesTransactions, wtEnterTransactions, "an entry window"},
      {Id::EntriesPortPrices, wtPortfolioUpdate, "Portfolio Update"},
      {Id::EntriesCompPrices, wtEnterCompanyPrices, "the prices grid"},
      {Id::ReportsCompNames, wtCompanyNamesReport, "a report"},
  };
  std::map<QMdiSubWindow*, const char*> windows;
  for (const auto& [command, tag, what] : kinds) {
    QMdiSubWindow* sub = Open(command, tag);
    ASSERT_NE(sub, nullptr) << what;
    windows[sub] = what;
  }
  const std::pair<Id, const char*> from[] = {{Id::WindowTileHorz, "tiled"},
                                             {Id::WindowCascade, "cascaded"}};
  for (const auto& [before, state] : from) {
    for (const bool maximised : {true, false}) {
      if (maximised)
        window->mdiArea()->subWindowList().last()->showMaximized();
      else
        Run(before);
      Run(Id::WindowCascade);
      std::set<int> tops;
      for (const auto& [sub, what] : windows) {
        const QRect place = sub->geometry();
        const std::string context =
            std::string(what) + " from " + (maximised ? "maximised" : state);
        EXPECT_FALSE(sub->isMaximized()) << context;
        EXPECT_GE(place.width(), Area().width() * 3 / 5) << context;
        EXPECT_GE(place.height(), Area().height() * 3 / 5) << context;
        EXPECT_TRUE(Area().contains(place)) << context;
        tops.insert(place.top());
      }
      EXPECT_EQ(tops.size(), windows.size()) << "each title bar shows";
    }
  }
  // An entry window shows rows to work with, not a bare title bar.
  auto* entry = dynamic_cast<TEntryWindow*>(window->mdiArea()->subWindowList().first()->widget());
  ASSERT_NE(entry, nullptr);
  EXPECT_GE(entry->Grid().RowCount() - entry->Grid().HeaderRows(), 12);
}

// Three entry windows side by side, each too narrow for its columns: the
// last column scrolls into view inside the window, and the record scroll
// bar stands inside it too.
TEST_F(ChildWindowArrangeTest, TiledNarrowEntryWindowsScrollToTheirLastColumn) {
  const std::pair<Id, int> kinds[] = {{Id::EntriesTransactions, wtEnterTransactions},
                                      {Id::EntriesDividends, wtEnterDividends},
                                      {Id::EntriesSecurities, wtEnterSecurities}};
  std::vector<QMdiSubWindow*> subs;
  for (const auto& [command, tag] : kinds) subs.push_back(Open(command, tag));
  window->resize(900, 720);
  Run(Id::WindowTileVert);
  const int tiles = static_cast<int>(window->mdiArea()->subWindowList().size());
  for (QMdiSubWindow* sub : subs) {
    ASSERT_NE(sub, nullptr);
    auto& entry = dynamic_cast<TEntryWindow&>(*sub->widget());
    SCOPED_TRACE(sub->windowTitle().toStdString());
    EXPECT_LE(sub->width(), Area().width() / tiles + 1) << "tiled, not widened";
    TDataGrid& grid = entry.Grid();
    ASSERT_LT(grid.width(), grid.sizeHint().width()) << "the columns do not fit";
    EXPECT_TRUE(Shown(sub, grid));
    EXPECT_TRUE(entry.ScrollBar().isVisible()) << "more records than rows";
    EXPECT_TRUE(Shown(sub, entry.ScrollBar()));
    QScrollBar* side = grid.HorizontalScrollBar();
    ASSERT_TRUE(side->isVisible());
    EXPECT_TRUE(Shown(sub, *side));
    side->setValue(side->maximum());
    const int last = grid.ColCount() - 1;
    const QRect lastCell = grid.CellRect(last, grid.HeaderRows());
    EXPECT_TRUE(grid.rect().contains(lastCell)) << "the last column is in view";
  }
}

// The price grids tiled beside an entry window, too narrow for their
// columns: the grid, its bars and the parts beside it stand inside the
// window, and the last column scrolls into view. Under the Portfolio
// Update grid the total line scrolls with it, each total under its column;
// the names stay in place while they leave room for a price, and scroll
// with the prices in a narrower window.
TEST_F(ChildWindowArrangeTest, TiledNarrowPriceGridsScrollToTheirLastColumn) {
  Open(Id::EntriesTransactions, wtEnterTransactions);
  QMdiSubWindow* update = Open(Id::EntriesPortPrices, wtPortfolioUpdate);
  QMdiSubWindow* prices = Open(Id::EntriesCompPrices, wtEnterCompanyPrices);
  ASSERT_NE(update, nullptr);
  ASSERT_NE(prices, nullptr);
  const struct {
    int width;
    bool namesStay;
  } cases[] = {{1600, true}, {960, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    window->resize(c.width, 720);
    Run(Id::WindowTileVert);
    const int tiles = static_cast<int>(window->mdiArea()->subWindowList().size());
    for (QMdiSubWindow* sub : {update, prices}) {
      EXPECT_LE(sub->width(), Area().width() / tiles + 1) << "tiled, not widened";
      EXPECT_TRUE(Area().contains(sub->geometry()));
    }

    auto& form = dynamic_cast<TEnterPortPrices&>(*update->widget());
    TDataGrid& grid = form.Grid();
    TDataGrid& totals = form.TotalGrid();
    ASSERT_LT(grid.width(), grid.sizeHint().width()) << "the columns do not fit";
    EXPECT_TRUE(form.ScrollBar().isVisible()) << "more securities than rows";
    QScrollBar* side = grid.HorizontalScrollBar();
    ASSERT_TRUE(side->isVisible());
    ASSERT_TRUE(totals.isVisible());
    const QWidget* parts[] = {&grid,         side, &form.ScrollBar(), &totals, form.MarkStrip(),
                              form.ViewBar()};
    for (const QWidget* part : parts)
      EXPECT_TRUE(Shown(update, *part)) << part->metaObject()->className();
    side->setValue(0);
    const QImage label = totals.grab(totals.CellRect(0, 0)).toImage();
    side->setValue(side->maximum());
    const int row = grid.HeaderRows();
    EXPECT_TRUE(grid.rect().contains(grid.CellRect(grid.ColCount() - 1, row)))
        << "the last column is in view";
    EXPECT_EQ(grid.CellRect(0, row).left() == 0, c.namesStay);
    // The label stands under the names and each total under its price.
    for (int col = 0; col < totals.ColCount(); ++col) {
      const QRect total = totals.CellRect(col, 0);
      const QRect above = grid.CellRect(col == 0 ? 0 : col + 1, row);
      EXPECT_EQ(totals.mapTo(&form, total.topLeft()).x(), grid.mapTo(&form, above.topLeft()).x())
          << "total " << col;
    }
    if (c.namesStay)
      EXPECT_TRUE(totals.grab(totals.CellRect(0, 0)).toImage() == label) << "the label stays whole";

    auto& pricesForm = dynamic_cast<TEnterCompPrices&>(*prices->widget());
    EXPECT_TRUE(Shown(prices, pricesForm.Grid()));
    EXPECT_TRUE(pricesForm.NameScrollBar().isVisible()) << "more names than rows";
    EXPECT_TRUE(Shown(prices, pricesForm.NameScrollBar()));
    QScrollBar& dates = pricesForm.DateScrollBar();
    ASSERT_TRUE(dates.isVisible());
    EXPECT_TRUE(Shown(prices, dates));
    dates.setValue(0);
    dates.setValue(dates.maximum());
    const TCompPricesModel& model = pricesForm.Prices();
    EXPECT_GE(model.ColumnOffset() + model.VisibleColumns(), model.ColumnCount())
        << "the last date is in view";
  }
}

// Five windows tiled either way in a 1024x768 main window: in rows they
// are too many for one column, side by side Company prices is narrower
// than its names and a date column. Each stands whole inside the area,
// over no other, and shows its headings, two body rows and its scroll bars
// whole; Company prices scrolls to its last date with the date whole.
TEST_F(ChildWindowArrangeTest, FiveTiledWindowsEachKeepTwoBodyRowsAndWholeScrollBars) {
  // Five windows and more: no limit, and the user was told once already.
  MiscOper.MaxWindows = 0;
  GenSwitch().Windows.WindowLimitWarned = true;
  const fs::path bank = env.root.path() / "data" / "Household.ba3";
  fs::copy_file(test::FixturePath("bank/version3.ba3"), bank);
  ASSERT_TRUE(window->Commands().Targets.Gen->OpenFile(fkBank, bank.string()));
  window->resize(1024, 768);
  const std::pair<Id, int> kinds[] = {{Id::EntriesTransactions, wtEnterTransactions},
                                      {Id::EntriesDividends, wtEnterDividends},
                                      {Id::EntriesPortPrices, wtPortfolioUpdate},
                                      {Id::EntriesBankTransactions, wtEnterBankTransactions},
                                      {Id::EntriesCompPrices, wtEnterCompanyPrices}};
  std::vector<QMdiSubWindow*> subs;
  for (const auto& [command, tag] : kinds) {
    subs.push_back(Open(command, tag));
    ASSERT_NE(subs.back(), nullptr) << "window " << tag;
  }
  for (const Id tiling : {Id::WindowTileHorz, Id::WindowTileVert}) {
    Run(tiling);
    for (QMdiSubWindow* sub : subs) {
      SCOPED_TRACE(sub->windowTitle().toStdString() +
                   (tiling == Id::WindowTileHorz ? ", horizontally" : ", vertically"));
      EXPECT_TRUE(Area().contains(sub->geometry()));
      for (QMdiSubWindow* other : subs)
        if (other != sub) EXPECT_FALSE(sub->geometry().intersects(other->geometry()));
      QWidget* form = sub->widget();
      if (auto* prices = dynamic_cast<TEnterCompPrices*>(form)) {
        const TCompPricesModel& model = prices->Prices();
        EXPECT_GE(model.VisibleRows(), 2);
        EXPECT_TRUE(prices->NameScrollBar().isVisible());
        EXPECT_TRUE(Shown(sub, prices->NameScrollBar()));
        QScrollBar& dates = prices->DateScrollBar();
        EXPECT_TRUE(Shown(sub, dates));
        dates.setValue(dates.maximum());
        EXPECT_GE(model.ColumnOffset() + model.VisibleColumns(), model.ColumnCount())
            << "the last date is in view";
        EXPECT_TRUE(Shown(sub, prices->Grid())) << "every column shown is whole";
        continue;
      }
      auto* entry = dynamic_cast<TEntryWindow*>(form);
      auto* update = dynamic_cast<TEnterPortPrices*>(form);
      ASSERT_TRUE(entry || update);
      TDataGrid& grid = entry ? entry->Grid() : update->Grid();
      QWidget& bar = entry ? static_cast<QWidget&>(entry->ScrollBar()) : update->ScrollBar();
      EXPECT_TRUE(Shown(sub, grid));
      const QRect secondRow = grid.CellRect(0, grid.HeaderRows() + 1);
      ASSERT_FALSE(secondRow.isEmpty()) << "two body rows";
      EXPECT_LT(secondRow.bottom(), grid.RowsHeight()) << "the second body row shows";
      // Rows are few in a row of the tiling, and the records more.
      if (tiling == Id::WindowTileHorz) EXPECT_TRUE(bar.isVisible());
      if (bar.isVisible()) EXPECT_TRUE(Shown(sub, bar));
      if (grid.HorizontalScrollBar()->isVisible())
        EXPECT_TRUE(Shown(sub, *grid.HorizontalScrollBar()));
    }
  }
}

// Each grid window with the record in the last row it shows while
// maximised, then tiled among the others, cascaded or restored.
TEST_F(ChildWindowArrangeTest, TheCurrentRecordAndActiveNameSurviveEachWindowState) {
  struct Grid {
    Id command;
    int tag;
    const char* what;
    std::function<TDataGrid&(QWidget*)> grid;
  };
  const auto entry = [](QWidget* form) -> TDataGrid& {
    return dynamic_cast<TEntryWindow&>(*form).Grid();
  };
  const Grid grids[] = {
      {Id::EntriesTransactions, wtEnterTransactions, "transactions", entry},
      {Id::EntriesDividends, wtEnterDividends, "dividends", entry},
      {Id::EntriesSecurities, wtEnterSecurities, "securities", entry},
      {Id::EntriesCompNames, wtEnterCompanyNames, "Companies names", entry},
      {Id::EntriesPortPrices, wtPortfolioUpdate, "Portfolio Update",
       [](QWidget* form) -> TDataGrid& { return dynamic_cast<TEnterPortPrices&>(*form).Grid(); }},
  };
  const std::pair<std::function<void(QMdiSubWindow*)>, const char*> changes[] = {
      {[this](QMdiSubWindow*) { Run(Id::WindowTileHorz); }, "tile"},
      {[this](QMdiSubWindow*) { Run(Id::WindowCascade); }, "cascade"},
      {[](QMdiSubWindow* sub) { sub->showNormal(); }, "restore"},
  };
  // Each window is tried as it opens: some close another of their kind.
  for (const Grid& g : grids) {
    QMdiSubWindow* sub = Open(g.command, g.tag);
    ASSERT_NE(sub, nullptr) << g.what;
    for (const auto& [change, how] : changes) {
      const std::string context = std::string(g.what) + ", " + how;
      SCOPED_TRACE(context);
      window->mdiArea()->setActiveSubWindow(sub);
      sub->showMaximized();
      QApplication::processEvents();
      TDataGrid& grid = g.grid(sub->widget());
      grid.SetTopRecord(grid.RecordCount() / 2);
      const int picked = grid.TopOffset() + grid.RowCount() - grid.HeaderRows();
      ASSERT_GT(grid.RecordCount(), picked) << context;
      grid.GoToRecord(picked);
      grid.grab();  // the grid tells of a new row once it has painted it
      QApplication::processEvents();
      const std::string name = CurrentSecurity.Name;
      ASSERT_FALSE(name.empty()) << context;

      change(sub);
      ASSERT_FALSE(sub->isMaximized()) << context;
      EXPECT_EQ(grid.CurrentRecord(), picked) << context;
      grid.grab();
      QApplication::processEvents();
      EXPECT_EQ(CurrentSecurity.Name, name) << context;
      EXPECT_EQ(window->mdiArea()->activeSubWindow(), sub) << context;
    }
  }
}

}  // namespace
}  // namespace tw
