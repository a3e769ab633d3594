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

#include "controls/ui/WindowCommands.h"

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
