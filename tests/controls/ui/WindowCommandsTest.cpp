// The command rows of a child window: the states its buttons and items
// take from their rules, the switches' toggles, the keys its items take,
// and finding a button by what it shows.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "controls/ui/WindowCommands.h"
#include "services/GenSwitchTestSupport.h"

namespace tw {
namespace {

std::function<bool()> Rule(const std::optional<bool>& value) {
  if (!value) return {};
  return [value] { return *value; };
}

// A button and an item made from one row show its rules after Refresh; a
// row without a rule leaves the state the window gave.
TEST(WindowCommandsTest, RefreshShowsEachRuleOnTheButtonAndTheItem) {
  const struct {
    std::optional<bool> enabled, checked;
    bool given;  // the state before Refresh
    bool shownEnabled, shownChecked;
  } cases[] = {
      {true, false, false, true, false},
      {false, true, true, false, true},
      {std::nullopt, std::nullopt, false, false, false},
      {std::nullopt, std::nullopt, true, true, true},
      {false, true, false, false, true},
      {true, false, true, true, false},
  };
  for (const auto& c : cases) {
    QWidget form;
    QToolBar bar(&form);
    QMenu popup(&form);
    TWindowCommands rows(form);
    const TWindowCommand row{
        .Caption = "Go", .Enabled = Rule(c.enabled), .Checkable = true, .Checked = Rule(c.checked)};
    QToolButton* button = rows.AddButton(bar, row);
    QAction* item = rows.AddItem(popup, row);
    button->setEnabled(c.given);
    button->setChecked(c.given);
    item->setEnabled(c.given);
    item->setChecked(c.given);
    rows.Refresh();
    EXPECT_EQ(button->isEnabled(), c.shownEnabled);
    EXPECT_EQ(button->isChecked(), c.shownChecked);
    EXPECT_EQ(item->isEnabled(), c.shownEnabled);
    EXPECT_EQ(item->isChecked(), c.shownChecked);
  }
}

// A switch the window follows by its toggles hears the user's clicks, not
// the states Refresh shows.
TEST(WindowCommandsTest, OnlyTheUsersClicksToggleASwitch) {
  QWidget form;
  QToolBar bar(&form);
  TWindowCommands rows(form);
  bool shown = false;
  QToolButton* sort = rows.AddButton(
      bar, {.Caption = "Sort", .Checkable = true, .Checked = [&shown] { return shown; }});
  int toggles = 0;
  QObject::connect(sort, &QToolButton::toggled, [&toggles] { ++toggles; });
  shown = true;
  rows.Refresh();
  EXPECT_TRUE(sort->isChecked());
  EXPECT_EQ(toggles, 0);
  sort->click();
  EXPECT_FALSE(sort->isChecked());
  EXPECT_EQ(toggles, 1);
}

// The main window's menu owns most keys an item shows; only a key the
// window takes itself is bound beside the window.
TEST(WindowCommandsTest, AnItemTakesItsKeyOnlyWhenTheWindowOwnsIt) {
  QWidget form;
  QMenu popup(&form);
  TWindowCommands rows(form);
  QAction* shown = rows.AddItem(popup, {.Caption = "&Raise entry", .Shortcut = "Alt+F7"});
  QAction* owned =
      rows.AddItem(popup, {.Caption = "&Lock file", .Shortcut = "Ctrl+L", .WindowKey = true});
  EXPECT_EQ(shown->shortcut(), QKeySequence("Alt+F7"));
  EXPECT_EQ(shown->shortcutContext(), Qt::WidgetShortcut);
  EXPECT_FALSE(form.actions().contains(shown));
  EXPECT_EQ(owned->shortcutContext(), Qt::WidgetWithChildrenShortcut);
  EXPECT_TRUE(form.actions().contains(owned));
  EXPECT_EQ(popup.actions(), (QList<QAction*>{shown, owned}));
}

// A button shows its caption with its row's tip, is at least as wide as
// asked at the screen's resolution, and keeps the focus where it was
// unless its window's buttons take it.
TEST(WindowCommandsTest, AButtonShowsItsRowAtTheWidthAskedAndTakesTheFocusAsTheWindowSays) {
  const struct {
    bool takesFocus;
    int width;
  } cases[] = {{true, TWindowCommands::kButtonWidth}, {false, 120}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    QWidget form;
    QToolBar bar(&form);
    TWindowCommands rows(form, c.takesFocus);
    QToolButton* button =
        rows.AddButton(bar, {.Caption = "Next", .Hint = "Add next date"}, c.width);
    EXPECT_EQ(button->text(), "Next");
    EXPECT_EQ(button->toolTip(), "Add next date");
    EXPECT_EQ(button->minimumWidth(), c.width * form.logicalDpiX() / 96);
    EXPECT_EQ(button->focusPolicy() != Qt::NoFocus, c.takesFocus);
  }
}

// A window's own items come in front of the ones its kind adds after them.
TEST(WindowCommandsTest, AnItemGoesInFrontOfTheOneItIsGiven) {
  QWidget form;
  QMenu popup(&form);
  TWindowCommands rows(form);
  QAction* last = rows.AddItem(popup, {.Caption = "Report"});
  QAction* first = rows.AddItem(popup, {.Caption = "&Edit..."}, last);
  QAction* end = rows.AddItem(popup, {.Caption = "Chart"});
  EXPECT_EQ(popup.actions(), (QList<QAction*>{first, last, end}));
}

// Each sort item sorts by its own letter, takes its key and is ticked
// while its sort is in force; all follow the window's rule.
TEST(WindowCommandsTest, TheNameSortItemsSortByNameCodeOrHand) {
  const struct {
    QString caption, keys;
    char letter;
  } expected[] = {{"Sort by &security", "Alt+F2", 'A'},
                  {"Sort by &code", "Alt+F3", 'C'},
                  {"Sort &manually", "", 'M'}};
  char inForce = 'C';
  std::string sorted;
  bool allowed = false;
  const std::vector<TWindowCommand> items =
      NameSortItems([&sorted](char letter) { sorted += letter; }, [&inForce] { return inForce; },
                    [&allowed] { return allowed; });
  ASSERT_EQ(items.size(), std::size(expected));
  for (size_t i = 0; i < items.size(); ++i) {
    const TWindowCommand& item = items[i];
    SCOPED_TRACE(expected[i].letter);
    EXPECT_EQ(item.Caption, expected[i].caption);
    EXPECT_EQ(item.Shortcut, expected[i].keys);
    EXPECT_TRUE(item.Checkable);
    EXPECT_EQ(item.Checked(), expected[i].letter == inForce);
    EXPECT_FALSE(item.Enabled());
    sorted.clear();
    item.Call();
    EXPECT_EQ(sorted, std::string(1, expected[i].letter));
  }
}

// The lock item turns the loaded file's lock over each time and is ticked
// while the file is locked; the window takes its key.
TEST(WindowCommandsTest, TheLockItemTurnsTheLoadedFilesLockOverAndShowsIt) {
  test::GenSwitchEnv env;
  test::EditCurrent(fkPortfolio, [](TCurrentFile& f) { f.Loaded = true; });
  const TWindowCommand lock = LockFileItem(fkPortfolio);
  EXPECT_EQ(lock.Shortcut, "Ctrl+L");
  EXPECT_TRUE(lock.WindowKey);
  EXPECT_TRUE(lock.Checkable);
  for (bool locked : {true, false}) {
    lock.Call();
    EXPECT_EQ(Current(fkPortfolio).Locked, locked);
    EXPECT_EQ(lock.Checked(), locked);
  }
}

TEST(WindowCommandsTest, FindsAButtonByTheCaptionItShowsNow) {
  QWidget form;
  QToolBar bar(&form);
  TWindowCommands rows(form);
  int runs = 0;
  QToolButton* current = rows.AddButton(bar, {.Caption = "Current", .Call = [&runs] { ++runs; }});
  rows.AddButton(bar, {.Caption = "Chart"});
  current->setText("All names");
  EXPECT_EQ(rows.Button("All names"), current);
  EXPECT_EQ(rows.Button("Current"), nullptr);
  rows.Button("All names")->click();
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace tw
