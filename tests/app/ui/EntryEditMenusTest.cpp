// The Edit menu of the program's menu bar while each entry window is the
// active one, offscreen in a private tree: the window's own items with
// their captions, keys and states, its keys working inside it, and the
// main window's Edit menu back when no entry window is active.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "app/Program.h"
#include "base/FileKinds.h"
#include "companies/ui/EnterCompPrices.h"
#include "companies/ui/EnterCompPricesGrid.h"
#include "controls/ui/DataGrid.h"
#include "controls/ui/EntryWindow.h"
#include "shell/CommandId.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ProgramTestEnv.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using Id = TCommandId;
using Items = std::vector<std::string>;
using test::StartUpDone;

// Each item as the user sees it: the caption (a submenu's items indented
// below it), " [key]", " (ticked)" and " (off)"; "-" for a separator.
Items Shown(const QMenu& menu, const std::string& indent = "") {
  Items items;
  for (const QAction* action : menu.actions()) {
    if (!action->isVisible()) continue;
    if (action->isSeparator()) {
      items.push_back(indent + "-");
      continue;
    }
    std::string item = indent + action->text().toStdString();
    if (!action->shortcut().isEmpty())
      item += " [" + action->shortcut().toString(QKeySequence::PortableText).toStdString() + "]";
    if (action->isChecked()) item += " (ticked)";
    if (!action->isEnabled()) item += " (off)";
    items.push_back(item);
    if (action->menu())
      for (const std::string& sub : Shown(*action->menu(), indent + "  ")) items.push_back(sub);
  }
  return items;
}

QAction* Item(const QMenu& menu, const QString& caption) {
  for (QAction* action : menu.actions())
    if (action->text() == caption) return action;
  return nullptr;
}

class EntryEditMenusTest : public testing::Test {
 protected:
  void SetUp() override {
    env.WriteOperationSettings("Show Welcome=0\r\nMatching Files=0");
    const fs::path data = env.root.path() / "data";
    fs::create_directories(data);
    fs::copy_file(test::FixturePath("portfolio/roundtrip-v7/input.ac7"), data / "Smith.ac7");
    fs::copy_file(test::FixturePath("companies/prices-v7.pr7"), data / "Smith.pr7");
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(test::RunUntil(StartUpDone));
    window = program.Window();
    TGenCommands& commands = *window->Commands().Targets.Gen;
    ASSERT_TRUE(commands.OpenFile(fkPortfolio, (data / "Smith.ac7").string()));
    ASSERT_TRUE(commands.OpenFile(fkCompanies, (data / "Smith.pr7").string()));
  }
  void TearDown() override { program.Stop(); }

  QWidget* Open(Id command) {
    window->Commands().Execute(command);
    return window->mdiArea()->activeSubWindow()->widget();
  }
  // An entry window's grid with the cursor on the record.
  static void GoTo(TEntryWindow& entry, int record) {
    entry.Grid().GoToRecord(record);
    // The grid tells of a new row once it has painted it.
    entry.grab();
    QApplication::processEvents();
  }
  // The one Edit menu the menu bar shows.
  const QMenu* BarsEditMenu() const {
    const QMenu* edit = nullptr;
    for (const QAction* action : window->menuBar()->actions())
      if (action->isVisible() && action->text() == "&Edit") {
        EXPECT_EQ(edit, nullptr) << "a second Edit menu";
        edit = action->menu();
      }
    return edit;
  }

  test::ProgramEnv env;
  TProgram program{{}};
  MainWindow* window = nullptr;
};

TEST_F(EntryEditMenusTest, TheTransactionsWindowsOwnItems) {
  auto* transactions = dynamic_cast<TEntryWindow*>(Open(Id::EntriesTransactions));
  ASSERT_NE(transactions, nullptr);
  GoTo(*transactions, 1);
  const QMenu* edit = BarsEditMenu();
  ASSERT_NE(edit, nullptr);
  EXPECT_NE(edit, window->Action(Id::MenuEdit)->menu()) << "the window's own";
  const char sort = transactions->Model().SortLetter();
  const auto ticked = [sort](char letter) { return letter == sort ? " (ticked)" : ""; };
  EXPECT_EQ(Shown(*edit),
            (Items{"&Add... [Ctrl+Ins]", "&Edit... [F3]", "&Delete... [Ctrl+Del]",
                   "Con&firm before deleting (ticked)", "-", "&Sort entries",
                   std::string("  &Security [Alt+F2]") + ticked('A'),
                   std::string("  &Date [Alt+F3]") + ticked('D'),
                   std::string("  &Reference") + ticked('R'),
                   std::string("  &Manually") + ticked('M'), "&Raise entry [Alt+F7] (off)",
                   "&Lower entry [Alt+F8]", "-", "T&otal dealing costs..."}));

  // Without the confirmation Delete promises no dialog.
  Item(*edit, "Con&firm before deleting")->trigger();
  EXPECT_NE(Item(*edit, "&Delete"), nullptr);
  // The reference sort is there also in a window too narrow for its column.
  transactions->parentWidget()->showNormal();
  transactions->parentWidget()->resize(500, 400);
  QAction* reference = Item(*Item(*edit, "&Sort entries")->menu(), "&Reference");
  reference->trigger();
  EXPECT_EQ(transactions->Model().SortLetter(), 'R');
  EXPECT_TRUE(reference->isChecked());
}

TEST_F(EntryEditMenusTest, ThePricesWindowsOwnItemsAndKeys) {
  auto* prices = dynamic_cast<TEnterCompPrices*>(Open(Id::EntriesCompPrices));
  ASSERT_NE(prices, nullptr);
  prices->Prices().Select(1, 1);
  prices->UpdateCommands();
  const QMenu* edit = BarsEditMenu();
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(
      Shown(*edit),
      (Items{"&Next date [Ctrl+N]", "Ins&ert date [Ctrl+Ins]", "&Delete... [Ctrl+Del]",
             "Con&firm before deleting (ticked)", "-", "Co&py from another file...", "-",
             "&Sort entries", "  &Security [Alt+F2]", "  &Code [Alt+F3]", "  &Manually (ticked)",
             "&Raise entry [Alt+F7] (off)", "&Lower entry [Alt+F8]", "Move do&wn (ticked)", "-",
             "&Update these prices... [F7]", "Update P&ortfolio files... [F9]",
             "D&ownload prices... (off)", "Delete d&aily prices..."}));

  // The keys work inside the window, also where the main window's Edit
  // menu has the same key for another item.
  const int dates = prices->Prices().DateCount();
  QTest::keyClick(&prices->Grid(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(prices->Prices().DateCount(), dates + 1);
  prices->Prices().Select(1, 1);
  QTest::keyClick(&prices->Grid(), Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_TRUE(prices->Prices().NewDateMode());
}

TEST_F(EntryEditMenusTest, TheNamesWindowsOwnItems) {
  auto* names = dynamic_cast<TEntryWindow*>(Open(Id::EntriesCompNames));
  ASSERT_NE(names, nullptr);
  GoTo(*names, 1);
  const QMenu* edit = BarsEditMenu();
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(Shown(*edit),
            (Items{"&Add... [Ctrl+Ins]", "&Edit... [F3]", "&Delete... [Ctrl+Del]",
                   "Con&firm before deleting (ticked)", "-", "Co&py from another file...", "-",
                   "&Sort entries", "  &Name [Alt+F2]", "  &Code", "  &Date (off)",
                   "  &Manually (ticked)", "&Raise entry [Alt+F7] (off)", "&Lower entry [Alt+F8]",
                   "-", "Add &code names"}));
}

// With a report active the bar shows the main window's Edit menu, whose
// items wait for an entry window; closing the entry window brings it back.
TEST_F(EntryEditMenusTest, WithoutAnActiveEntryWindowTheMainWindowsEditMenuIsBack) {
  QMenu* own = window->Action(Id::MenuEdit)->menu();
  QWidget* names = Open(Id::EntriesCompNames);
  EXPECT_NE(BarsEditMenu(), own);
  Open(Id::ReportsCompNames);
  EXPECT_EQ(BarsEditMenu(), own);
  EXPECT_FALSE(window->Action(Id::EditAdd)->isEnabled());
  window->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(names->parentWidget()));
  EXPECT_NE(BarsEditMenu(), own);
  window->mdiArea()->closeAllSubWindows();
  QApplication::processEvents();
  EXPECT_EQ(BarsEditMenu(), own);
}

}  // namespace
}  // namespace tw
