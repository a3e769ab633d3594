#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "base/ui/Cp1252.h"
#include "shell/CommandFakes.h"
#include "shell/CommandTable.h"
#include "shell/ui/CommandActions.h"

namespace tw {
namespace {

using Id = TCommandId;

// A window with the menu bar and the single bar built from the table, its
// commands run by a dispatcher bound to the fakes.
class CommandActionsTest : public testing::Test {
 protected:
  CommandActionsTest()
      : actions_(
            &window_, MainWindowCommands(),
            [this](TCommandId id, const TRect& button) { fakes_.dispatcher.Execute(id, button); },
            [this](TCommandId id) { return fakes_.dispatcher.Available(id); },
            [this](TCommandId id) {
              return id == Id::ChartPause && fakes_.dispatcher.PauseTicked();
            }) {
    actions_.AddTo(window_.menuBar(), MainMenuBar());
    bar_ = window_.addToolBar("General");
    actions_.AddTo(bar_, GeneralToolbar());
    actions_.Refresh();
  }

  // Compares the widget's actions with the entries, submenus included.
  void ExpectMatches(QWidget* widget, const std::vector<TMenuEntry>& entries) {
    const QList<QAction*> shown = widget->actions();
    ASSERT_EQ(shown.size(), static_cast<qsizetype>(entries.size()));
    for (int i = 0; i < shown.size(); ++i) {
      const TMenuEntry& entry = entries[i];
      EXPECT_EQ(shown[i]->isSeparator(), entry.Kind == TMenuEntry::Separator);
      if (entry.Kind != TMenuEntry::Command) continue;
      const TCommandRow& row = CommandRow(entry.Id);
      EXPECT_EQ(shown[i], actions_.Action(entry.Id));
      EXPECT_EQ(shown[i]->text(), FromCp1252(row.Caption));
      EXPECT_EQ(shown[i]->shortcut().toString(QKeySequence::PortableText),
                QString::fromLatin1(row.Shortcut));
      if (!row.Hint.empty()) EXPECT_EQ(shown[i]->toolTip(), FromCp1252(std::string(row.Hint)));
      if (QMenu* menu = shown[i]->menu()) ExpectMatches(menu, entry.Children);
    }
  }

  test::BoundFakes fakes_;
  QMainWindow window_;
  TCommandActions actions_;
  QToolBar* bar_ = nullptr;
};

TEST_F(CommandActionsTest, MenusAndBarsShowTheRowsCaptionsShortcutsAndHints) {
  // The window list of the Window menu is the window's to fill.
  std::vector<TMenuEntry> menus = MainMenuBar();
  for (TMenuEntry& menu : menus)
    if (menu.Id == Id::MenuWindow) menu.Children.pop_back();
  ExpectMatches(window_.menuBar(), menus);
  ExpectMatches(bar_, GeneralToolbar());
  EXPECT_EQ(actions_.Action(Id::EditAdd)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Insert));
  EXPECT_EQ(actions_.Action(Id::WindowTileHorz)->shortcut(),
            QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_H));
}

TEST_F(CommandActionsTest, ActionsSharedBetweenListsAreMadeOnce) {
  QMenu popup;
  actions_.AddTo(&popup, MainPopupMenu());
  QMenu* popupNew = popup.actions()[0]->menu();
  ASSERT_NE(popupNew, nullptr);
  EXPECT_EQ(popupNew->actions()[0], actions_.Action(Id::FileNewPort));
  EXPECT_NE(popupNew, actions_.Submenu(Id::FileNew));
}

TEST_F(CommandActionsTest, TriggeringAnActionReachesItsController) {
  actions_.Action(Id::FileNewBank)->trigger();
  actions_.Action(Id::ReportsCurrentSummary)->trigger();
  EXPECT_EQ(fakes_.Take(), (test::TCallLog{"gen.NewFile(3)", "port.OpenCurrentSummary(menu)"}));
}

TEST_F(CommandActionsTest, ADropDownButtonOpensItsPopupAtTheButtonsBottom) {
  window_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  QWidget* button = bar_->widgetForAction(actions_.Action(Id::BarNew));
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
  const QPoint bottomLeft = button->mapToGlobal(QPoint(0, button->height()));
  EXPECT_EQ(fakes_.gen.popup, TAskPopupKind::NewFile);
  EXPECT_EQ(fakes_.gen.popupAt, (TScreenPoint{bottomLeft.x(), bottomLeft.y()}));
}

TEST_F(CommandActionsTest, RefreshFollowsTheBoundControllersAndTheTicks) {
  EXPECT_TRUE(actions_.Action(Id::EntriesTransactions)->isEnabled());
  EXPECT_TRUE(actions_.Action(Id::EntriesDownloadPrices)->isEnabled());
  fakes_.dispatcher.Targets.Port = nullptr;
  actions_.Refresh();
  EXPECT_FALSE(actions_.Action(Id::EntriesTransactions)->isEnabled());
  EXPECT_TRUE(actions_.Action(Id::EntriesBankTransactions)->isEnabled());

  // Pause stays unticked while AutoPlot is not running, and ticks when it is.
  QAction* pause = actions_.Action(Id::ChartPause);
  pause->trigger();
  EXPECT_FALSE(pause->isChecked());
  fakes_.dispatcher.SetAutoPlotTicked(true);
  pause->trigger();
  EXPECT_TRUE(pause->isChecked());
}

// A tick set or cleared other than by a refresh (the item chosen, the
// window's own calls) gives way to the tick its rule says at the next.
TEST_F(CommandActionsTest, ATickSetElsewhereGivesWayToItsRuleAtTheNextRefresh) {
  QAction* pause = actions_.Action(Id::ChartPause);
  for (const bool paused : {false, true}) {
    fakes_.dispatcher.SetPauseTicked(paused);
    actions_.Refresh();
    ASSERT_EQ(pause->isChecked(), paused);
    pause->setChecked(!paused);
    actions_.Refresh();
    EXPECT_EQ(pause->isChecked(), paused);
  }
}

// Disabling a window and enabling it again, as a long command does,
// enables every submenu of it whatever its rule; the next refresh gives
// each back the state its rule says, and one that is refused once stays
// refused however often it is refreshed.
TEST(CommandActionsSubmenus, ASubmenuFollowsItsRuleAfterTheWindowIsEnabledAgain) {
  QMainWindow window;
  bool fileMenuAllowed = false;
  TCommandActions actions(
      &window, MainWindowCommands(), [](TCommandId, const TRect&) {},
      [&](TCommandId id) { return id != Id::MenuFile || fileMenuAllowed; },
      [](TCommandId) { return false; });
  actions.AddTo(window.menuBar(), MainMenuBar());
  QAction* file = actions.Action(Id::MenuFile);
  actions.Refresh();
  ASSERT_FALSE(file->isEnabled());

  window.setEnabled(false);
  window.setEnabled(true);
  ASSERT_TRUE(file->isEnabled());
  actions.Refresh();
  EXPECT_FALSE(file->isEnabled());
  actions.Refresh();
  EXPECT_FALSE(file->isEnabled());

  fileMenuAllowed = true;
  actions.Refresh();
  EXPECT_TRUE(file->isEnabled());
  EXPECT_TRUE(actions.Action(Id::MenuEdit)->isEnabled());
}

}  // namespace
}  // namespace tw
