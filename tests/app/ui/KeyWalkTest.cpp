// Every key a user may type, in every window and dialog the menus open,
// in the whole program offscreen in a private tree: no key crashes the
// program or leaves it waiting, and a date typed as the program shows
// dates, with its capital letter, is taken where a window takes dates.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <map>

#include "KeyWalk.h"
#include "MenuWindows.h"
#include "base/DateSerial.h"
#include "controls/ui/DateEdit.h"
#include "download/ui/EnterMaster.h"
#include "portfolio/ui/EnterPortPrices.h"
#include "services/DesktopPort.h"
#include "services/GenSwitch.h"
#include "shell/CommandTable.h"
#include "shell/ui/ProgramTestEnv.h"

namespace tw {
namespace {

using test::KeyWalk;

constexpr int kMostOpenings = 100;
// A date as every heading and date box shows one: with a capital letter.
const std::string kDate = "03Jan25";

// --- Dates -------------------------------------------------------------------

// Types the date and Enter where the state puts the keyboard.
void TypeDate(QWidget& target, const std::string& date) {
  test::TypeKeys(target, QString::fromStdString(date));
  test::Strike(target, test::KeyOf(Qt::Key_Return));
}

bool TakesDate(const TDateEdit& edit) {
  const double day = DateTextToSerial(kDate);
  return edit.isEnabled() && !edit.isReadOnly() && DateTextToSerial(edit.LoDate()) <= day &&
         day <= DateTextToSerial(edit.HiDate());
}

// The date boxes of the window or dialog: its date edits, and the boxes
// of the date the prices of the update and download list windows are for.
std::vector<QLineEdit*> DateBoxes(QWidget& target) {
  std::vector<QLineEdit*> boxes;
  for (TDateEdit* edit : target.findChildren<TDateEdit*>())
    if (TakesDate(*edit)) boxes.push_back(edit);
  if (auto* update = dynamic_cast<TEnterPortPrices*>(&target)) boxes.push_back(update->DateBox());
  if (auto* list = dynamic_cast<TEnterMaster*>(&target)) boxes.push_back(list->DateEdit());
  return boxes;
}

// A new date's heading and an existing date's heading of the prices window.
void ExpectHeadingsTakeDates(TEnterCompPrices& prices, const std::string& where) {
  const TDatePrices& table = prices.Prices().Table();
  test::Settle(prices);
  prices.GoToNewestDates();
  prices.Grid().setFocus();
  TypeDate(prices, kDate);
  const int slot = table.SlotOfDate(kDate);
  EXPECT_GT(slot, 0) << where << ", the new date's heading";
  prices.Prices().Select(0, slot);
  TypeDate(prices, "06Feb25");
  EXPECT_EQ(table.SlotOfDate("06Feb25"), slot) << where << ", a date's heading";
}

// The date typed as the program shows dates, a capital letter and all, in
// each place the window or dialog takes a date.
void ExpectDatesTaken(QWidget& target, const std::string& where) {
  test::NoteForCrash(where + ", " + kDate + " typed");
  for (QLineEdit* box : DateBoxes(target)) {
    test::FocusOn(box);
    box->selectAll();
    TypeDate(target, kDate);
    EXPECT_EQ(box->text().trimmed().toStdString(), kDate) << where;
  }
  if (auto* prices = dynamic_cast<TEnterCompPrices*>(&target))
    ExpectHeadingsTakeDates(*prices, where);
}

// --- The program -------------------------------------------------------------

// The first record of each grid chosen, so that the window offers its
// items that act on a record.
void ChooseFirstRecord(QWidget& target) {
  for (TDataGrid* grid : target.findChildren<TDataGrid*>())
    if (grid->RecordCount() > 0) grid->GoToRecord(1);
  // A grid tells of a new row once it has painted it.
  target.grab();
  QApplication::processEvents();
}

// A desktop that opens nothing: help pages, manuals and the calculator
// stay shut.
class ClosedDesktop : public TDesktopPort {
 public:
  bool OpenUrl(const std::string&) override { return true; }
  bool OpenFile(const std::string&) override { return true; }
  bool StartOwnProcess(const std::string&, std::string&) override { return true; }
  bool OwnProcessRunning() const override { return false; }
  void CloseOwnProcess() override {}
};

// The items of a menu that open a dialog ("..."), in its submenus too.
void CollectDialogItems(const QMenu& menu, std::vector<QPointer<QAction>>& items) {
  for (QAction* action : menu.actions()) {
    if (!action->isVisible() || !action->isEnabled()) continue;
    if (action->menu())
      CollectDialogItems(*action->menu(), items);
    else if (action->text().endsWith("..."))
      items.emplace_back(action);
  }
}

// The dialog's class and title.
std::string DialogName(const QDialog& dialog) {
  return std::string(dialog.metaObject()->className()) + " \"" +
         dialog.windowTitle().toStdString() + "\"";
}

class KeyWalkTest : public testing::Test {
 protected:
  void SetUp() override {
    test::NameCrashes();
    env.WriteOperationSettings("Show Welcome=0\r\nMatching Files=0");
    const test::WindowFiles files = test::CopyWindowFiles(env.root.path());
    test::DefinePriceSource(env.root.path());
    // A file name typed without a folder lands in the tree.
    QDir::setCurrent(QString::fromStdString(env.root.path().string()));
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(test::RunUntil(test::StartUpDone));
    window = program.Window();
    TGenCommands& commands = *window->Commands().Targets.Gen;
    ASSERT_TRUE(commands.OpenFile(fkPortfolio, files.portfolio.string()));
    ASSERT_TRUE(commands.OpenFile(fkCompanies, files.companies.string()));
    ASSERT_TRUE(commands.OpenFile(fkBank, files.bank.string()));
    window->mdiArea()->closeAllSubWindows();
    realDesktop = GenSwitch().Launchers.Desktop;
    GenSwitch().Launchers.Desktop = &desktop;
    GenSwitch().Help.Desktop = &desktop;
    catcher.OnDialog = [this](QDialog& dialog) { WalkDialog(dialog); };
  }
  void TearDown() override {
    catcher.OnDialog = nullptr;
    GenSwitch().Launchers.Desktop = realDesktop;
    GenSwitch().Help.Desktop = realDesktop;
    program.Stop();
    QDir::setCurrent(startFolder);
  }

  // The dialog items the menu bar offers now.
  std::vector<QPointer<QAction>> DialogItems() const {
    std::vector<QPointer<QAction>> items;
    for (QAction* top : window->menuBar()->actions())
      if (top->isVisible() && top->menu()) CollectDialogItems(*top->menu(), items);
    return items;
  }

  // Each item chosen as often as the keys of its dialog close it, with the
  // first record of the window chosen each time.
  void WalkDialogsOf(const std::vector<QPointer<QAction>>& items, QWidget* target = nullptr) {
    const QPointer<QWidget> records(target);
    for (const QPointer<QAction>& item : items) {
      for (int opening = 0;; ++opening) {
        if (records) ChooseFirstRecord(*records);
        if (!item || !item->isEnabled()) break;
        ASSERT_LT(opening, kMostOpenings) << item->text().toStdString();
        dialogLeftOff = false;
        item->trigger();
        QApplication::processEvents();
        if (!dialogLeftOff) break;
      }
    }
  }

  // The program's own dialogs are walked once each; Qt's, and those walked
  // already, close at once.
  void WalkDialog(QDialog& dialog) {
    const std::string name = DialogName(dialog);
    auto [walk, first] = walks.try_emplace(name, name);
    if (name.starts_with('Q') || walk->second.Done()) {
      dialog.reject();
      return;
    }
    if (first) ExpectDatesTaken(dialog, name);
    const QScopedValueRollback walking(catcher.Walking, true);
    const bool finished = walk->second.Run(dialog);
    dialogLeftOff = !finished;
    if (finished) {
      EXPECT_EQ(walk->second.NeverEntered(), std::vector<std::string>{}) << name;
      dialog.reject();
    }
  }

  test::ProgramEnv env;
  test::EnvVariable proxy{"all_proxy", "http://127.0.0.1:9"};
  test::EnvVariable httpsProxy{"https_proxy", "http://127.0.0.1:9"};
  test::EnvVariable httpProxy{"http_proxy", "http://127.0.0.1:9"};
  const QString startFolder = QDir::currentPath();
  ClosedDesktop desktop;
  TDesktopPort* realDesktop = nullptr;
  TProgram program{{}};
  MainWindow* window = nullptr;
  test::DialogCatcher catcher;
  std::map<std::string, KeyWalk> walks;
  bool dialogLeftOff = false;
};

// --- Windows -----------------------------------------------------------------

class WindowKeys : public KeyWalkTest, public testing::WithParamInterface<int> {};

// The window, then the dialogs of the items it adds to the menus.
TEST_P(WindowKeys, NoKeyCrashesTheWindowOrItsDialogs) {
  const std::vector<QPointer<QAction>> before = DialogItems();
  QWidget* target = test::OpenMenuWindow(program, GetParam());
  ASSERT_NE(target, nullptr);
  const std::string name =
      target->windowTitle().toStdString() + " (window " + std::to_string(GetParam()) + ")";
  ExpectDatesTaken(*target, name);
  ChooseFirstRecord(*target);
  std::vector<QPointer<QAction>> own;
  for (const QPointer<QAction>& item : DialogItems())
    if (std::find(before.begin(), before.end(), item) == before.end()) own.push_back(item);
  WalkDialogsOf(own, target);
  KeyWalk walk(name);
  const QScopedValueRollback walking(catcher.Walking, true);
  for (int opening = 0; !walk.Run(*target); ++opening) {
    ASSERT_LT(opening, kMostOpenings) << name;
    target = test::OpenMenuWindow(program, GetParam());
    ASSERT_NE(target, nullptr) << name;
  }
  EXPECT_EQ(walk.NeverEntered(), std::vector<std::string>{}) << name;
}

INSTANTIATE_TEST_SUITE_P(KeyWalk, WindowKeys, testing::ValuesIn(test::MenuWindowTags()),
                         [](const testing::TestParamInfo<int>& tag) {
                           return "Window" + std::to_string(tag.param);
                         });

// --- The main window's menus -------------------------------------------------

class MenuKeys : public KeyWalkTest, public testing::WithParamInterface<TCommandId> {};

TEST_P(MenuKeys, NoKeyCrashesADialogOfTheMenu) {
  std::vector<QPointer<QAction>> items;
  CollectDialogItems(*window->Action(GetParam())->menu(), items);
  ASSERT_FALSE(items.empty());
  WalkDialogsOf(items);
}

INSTANTIATE_TEST_SUITE_P(KeyWalk, MenuKeys,
                         testing::Values(TCommandId::MenuFile, TCommandId::MenuEntries,
                                         TCommandId::MenuReports, TCommandId::MenuOptions,
                                         TCommandId::MenuTools, TCommandId::MenuHelp),
                         [](const testing::TestParamInfo<TCommandId>& menu) {
                           std::string caption = CommandRow(menu.param).Caption;
                           std::erase(caption, '&');
                           return caption;
                         });

}  // namespace
}  // namespace tw
