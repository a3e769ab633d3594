/*
 * Builds the Portfolio, Bank and Companies popup menus on one window and checks their Entries and
 * Reports submenus. An item is addressed by its place in its submenu, counted from 0 with
 * separators included, and a place without an item gives nullptr. Triggering an item goes through
 * the shared dispatcher to fake targets, which log the call; Take returns that log and empties it,
 * so each check sees the calls since the last one. Items can also be given a shortcut, and a
 * report item a click handler that replaces its usual call.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>

#include "shell/CommandFakes.h"
#include "shell/ui/GeneralPopupMenu.h"

namespace tw {
namespace {

// The submenu's places in order: captions, "-" for separators.
std::string Layout(QMenu* menu) {
  // Joins the places with a bar, so the Bank entries read
  // "&Transactions|&Categories|-|&Currency...". One string comparison thus checks captions, order
  // and separators together.
  std::string layout;
  for (QAction* action : menu->actions())
    layout += (layout.empty() ? "" : "|") +
              (action->isSeparator() ? std::string("-") : action->text().toStdString());
  return layout;
}

class GeneralPopupMenuTest : public testing::Test {
 protected:
  // Declared before the menus because they are built on its dispatcher, and so it also outlives
  // them.
  test::BoundFakes fakes;
  QMainWindow window;
  TPortPopupMenu port{&window, fakes.dispatcher};
  TBankPopupMenu bank{&window, fakes.dispatcher};
  TCompPopupMenu comp{&window, fakes.dispatcher};
};

TEST_F(GeneralPopupMenuTest, SubmenusHoldTheirItemsAtFixedPlaces) {
  const struct {
    TGeneralPopupMenu* popup;
    const char* entries;
    const char* reports;
  } cases[] = {
      {&port,
       "&Update|&Transactions|&Dividends|-|&Securities|&Types of security|-|&Associated "
       "files|-|&Currency...",
       "&Current summary|&Historic summary|&Associated files|-|&Transactions|&Dividends|-|&"
       "Securities|&Types of security"},
      {&bank, "&Transactions|&Categories|-|&Currency...", "&Transactions|&Categories"},
      {&comp, "&Prices|&Names", "&Prices|&Names"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.popup->EntriesMenu()->title(), "&Entries");
    EXPECT_EQ(c.popup->ReportsMenu()->title(), "&Reports");
    EXPECT_EQ(Layout(c.popup->EntriesMenu()), c.entries);
    EXPECT_EQ(Layout(c.popup->ReportsMenu()), c.reports);
    // Each place is the item's position, separators counted.
    for (int place = 0; place < kPopupPlaces; ++place) {
      const QList<QAction*> entries = c.popup->EntriesMenu()->actions();
      // Works out the expected answer from the menu itself. In the Portfolio entries place 3 is a
      // separator and gives nullptr, place 4 gives "&Securities", and places past the end give
      // nullptr again.
      QAction* shown =
          place < entries.size() && !entries[place]->isSeparator() ? entries[place] : nullptr;
      EXPECT_EQ(c.popup->EntryItem(place), shown) << place;
    }
  }
  // Counting the Portfolio reports from 0, the separators are at 3 and 6, which puts Securities at
  // 7.
  EXPECT_EQ(port.ReportItem(7)->text(), "&Securities");
  EXPECT_EQ(port.ReportItem(6), nullptr);
  EXPECT_EQ(bank.EntryItem(3)->text(), "&Currency...");
  // A place outside the submenu, below or above, gives nullptr instead of reading past the list.
  EXPECT_EQ(comp.ReportItem(-1), nullptr);
  EXPECT_EQ(comp.ReportItem(13), nullptr);
}

TEST_F(GeneralPopupMenuTest, ItemsOpenTheirWindowsAsMenuItems) {
  // The places skip the separators: Portfolio entries go from 2 to 4, from 5 to 7 and from 7 to 9.
  // A wrong place shows as a null item or as another window's call.
  const struct {
    QAction* item;
    const char* call;
  } cases[] = {
      {port.EntryItem(0), "port.OpenPortfolioUpdate()"},
      {port.EntryItem(1), "port.OpenTransactions()"},
      {port.EntryItem(2), "port.OpenDividends()"},
      {port.EntryItem(4), "port.OpenSecurities()"},
      {port.EntryItem(5), "port.OpenSecurityTypes()"},
      {port.EntryItem(7), "port.OpenAssocFilesAsShown()"},
      {port.EntryItem(9), "port.SetPortfolioCurrency()"},
      {port.ReportItem(0), "port.OpenCurrentSummary(menu)"},
      {port.ReportItem(1), "port.OpenHistoricSummary(menu)"},
      {port.ReportItem(2), "port.OpenAssocFilesReport(menu)"},
      {port.ReportItem(4), "port.OpenTransactionsReport(menu)"},
      {port.ReportItem(5), "port.OpenDividendsReport(menu)"},
      {port.ReportItem(7), "port.OpenSecuritiesReport(menu)"},
      {port.ReportItem(8), "port.OpenSecurityTypesReport()"},
      {bank.EntryItem(0), "bank.OpenTransactions()"},
      {bank.EntryItem(1), "bank.OpenCategories()"},
      {bank.EntryItem(3), "bank.SetBankCurrency()"},
      {bank.ReportItem(0), "bank.OpenTransactionsReport(menu)"},
      {bank.ReportItem(1), "bank.OpenCategoriesReport()"},
      {comp.EntryItem(0), "comp.OpenCompPricesWindow()"},
      {comp.EntryItem(1), "comp.OpenCompNamesWindow()"},
      {comp.ReportItem(0), "comp.OpenCompPricesReport(menu)"},
      {comp.ReportItem(1), "comp.OpenCompNamesReport()"},
  };
  for (const auto& c : cases) {
    ASSERT_NE(c.item, nullptr) << c.call;
    c.item->trigger();
    // The log must hold exactly this one call, so an item that also opened a second window would
    // fail.
    EXPECT_EQ(fakes.Take(), test::TCallLog{c.call});
  }
}

TEST_F(GeneralPopupMenuTest, PicturesOfTheMainItems) {
  for (QAction* pictured :
       {port.EntryItem(0), port.EntryItem(1), port.EntryItem(2), port.ReportItem(0),
        port.ReportItem(1), port.ReportItem(4), port.ReportItem(5), bank.EntryItem(0),
        bank.ReportItem(0), comp.EntryItem(0), comp.ReportItem(0)})
    EXPECT_FALSE(pictured->icon().isNull()) << pictured->text().toStdString();
  for (QAction* plain : {port.EntryItem(4), port.ReportItem(8), bank.EntryItem(1)})
    EXPECT_TRUE(plain->icon().isNull()) << plain->text().toStdString();
}

TEST_F(GeneralPopupMenuTest, AReportItemCanRunTheWindowsOwnReport) {
  int ownReports = 0;
  // The handler takes the place of the usual call: the counter rises to 1 and the dispatcher logs
  // nothing. The Dividends report beside it keeps its own call.
  port.SetReportClick(4, [&] { ++ownReports; });
  port.ReportItem(4)->trigger();
  EXPECT_EQ(ownReports, 1);
  EXPECT_TRUE(fakes.Take().empty());
  port.ReportItem(5)->trigger();
  EXPECT_EQ(fakes.Take(), test::TCallLog{"port.OpenDividendsReport(menu)"});
  // Places without an item are ignored.
  port.SetReportClick(3, [&] { ++ownReports; });
  port.SetReportClick(13, [&] { ++ownReports; });
  port.SetEntryShortCut(-1, "Ctrl+E");
  port.SetEntryShortCut(6, "Ctrl+E");
  EXPECT_EQ(ownReports, 1);
}

TEST_F(GeneralPopupMenuTest, ShortcutsWorkInTheOwnerWindow) {
  // The two shortcuts belong to different popups with the same owner, and both have to work while
  // neither menu is open.
  port.SetReportShortCut(4, "Ctrl+R");
  bank.SetEntryShortCut(0, "Ctrl+E");
  EXPECT_EQ(port.ReportItem(4)->shortcut(), QKeySequence("Ctrl+R"));
  // The window's grid, say, has the focus.
  auto* grid = new QLineEdit;
  window.setCentralWidget(grid);
  window.show();
  // Qt matches a window's shortcuts while that window is active, so it is activated before the
  // focus is set and the keys are sent.
  QApplication::setActiveWindow(&window);
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_R, Qt::ControlModifier);
  QTest::keyClick(grid, Qt::Key_E, Qt::ControlModifier);
  // The log keeps the order of the keys: first the report for Ctrl+R, then the entry for Ctrl+E.
  EXPECT_EQ(fakes.Take(),
            (test::TCallLog{"port.OpenTransactionsReport(menu)", "bank.OpenTransactions()"}));
}

}  // namespace
}  // namespace tw
