/*
 * Makes one QAction per requested row and keeps its enabled and ticked state in step with the
 * callbacks. Both constructors end in the one that works by row number; the one for the main table
 * only converts ids to rows and back. A chosen action goes through Trigger, which runs the row and
 * then reads its state again, while Refresh reads the state of every row made. Signals from the
 * actions keep shown_ current, and ReadState compares against it, so an action is touched only
 * when something differs.
 */
#include "shell/ui/CommandActions.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <variant>

#include "base/ui/Cp1252.h"
#include "shell/CommandTable.h"

namespace tw {

namespace {

// The row number is the TCommandId's value, and a row counts as a submenu when its Call holds a
// TSubmenu.
TActionLook LookOfMainRow(int id) {
  const TCommandRow& row = CommandRow(static_cast<TCommandId>(id));
  return {row.Caption,           std::string(row.Shortcut),
          std::string(row.Hint), row.HelpContext,
          row.Checkable,         std::holds_alternative<TSubmenu>(row.Call)};
}

std::vector<int> RowsOf(const std::vector<TCommandId>& ids) {
  std::vector<int> rows;
  rows.reserve(ids.size());
  for (TCommandId id : ids) rows.push_back(static_cast<int>(id));
  return rows;
}

void Dress(QAction* action, const TActionLook& look) {
  action->setText(FromCp1252(look.Caption));
  if (!look.Hint.empty()) {
    const QString hint = FromCp1252(look.Hint);
    action->setStatusTip(hint);
    action->setToolTip(hint);
  }
  action->setProperty("helpContext", look.HelpContext);
}

// The screen rectangle of the visible button that shows the action: on a
// tool bar, or a button of its own.
TRect ButtonOf(QAction* action) {
  // An action shown on a tool bar can have the bar itself among its associated objects, so the bar
  // is asked for the button it made. Hidden buttons are passed over, and with no visible one the
  // rectangle is empty.
  for (QObject* object : action->associatedObjects()) {
    QWidget* button = qobject_cast<QToolButton*>(object);
    if (auto* bar = qobject_cast<QToolBar*>(object)) button = bar->widgetForAction(action);
    if (!button || !button->isVisible()) continue;
    const QPoint topLeft = button->mapToGlobal(QPoint(0, 0));
    return {topLeft.x(), topLeft.y(), button->width(), button->height()};
  }
  return {};
}

}  // namespace

TCommandActions::TCommandActions(QWidget* owner, const std::vector<TCommandId>& ids,
                                 TRunCommand run, TCommandState enabled, TCommandState ticked,
                                 Qt::ShortcutContext context)
    : TCommandActions(
          owner, kCommandCount, LookOfMainRow, RowsOf(ids),
          [run](int row, const TRect& button) { run(static_cast<TCommandId>(row), button); },
          [enabled](int row) { return enabled(static_cast<TCommandId>(row)); },
          [ticked](int row) { return ticked(static_cast<TCommandId>(row)); }, context) {}

TCommandActions::TCommandActions(QWidget* owner, int rowCount, const TLookOf& look,
                                 const std::vector<int>& rows, TRunRow run, TRowState enabled,
                                 TRowState ticked, Qt::ShortcutContext context)
    : QObject(owner),
      owner_(owner),
      run_(std::move(run)),
      enabled_(std::move(enabled)),
      ticked_(std::move(ticked)),
      actions_(rowCount, nullptr),
      made_(rows),
      shown_(rowCount) {
  // Each row indexes actions_ and shown_ directly, so it must lie from 0 to rowCount - 1.
  for (int row : rows) {
    const TActionLook dress = look(row);
    QAction* action;
    if (dress.Submenu) {
      auto* menu = new QMenu(owner);
      menus_[row] = menu;
      action = menu->menuAction();
    } else {
      action = new QAction(owner);
      action->setCheckable(dress.Checkable);
      if (!dress.Shortcut.empty()) {
        action->setShortcut(QKeySequence::fromString(QString::fromLatin1(dress.Shortcut),
                                                     QKeySequence::PortableText));
        action->setShortcutContext(context);
      }
      connect(action, &QAction::triggered, this, [this, row, action] { Trigger(row, action); });
      // A shortcut works only through a widget that carries the action, so the owner gets it even
      // if no menu or tool bar shows it.
      owner->addAction(action);
    }
    Dress(action, dress);
    const auto at = static_cast<std::size_t>(row);
    actions_[at] = action;
    // Copied before the signals below are connected; from then on they report each change.
    shown_[at] = {action->isEnabled(), action->isCheckable(), action->isChecked()};
    // A submenu's action follows its menu: disabling the main window and
    // enabling it again (as long commands do) enables every submenu
    // whatever its rule; a ticked item ticks or clears itself when chosen.
    // What an action shows is followed here, however it changed, so a
    // refresh never has to ask the action.
    connect(action, &QAction::enabledChanged, this,
            [this, at](bool enabled) { shown_[at].Enabled = enabled; });
    connect(action, &QAction::toggled, this, [this, at](bool on) { shown_[at].Checked = on; });
  }
}

// A row of the table that was not made gives nullptr; a number outside the table throws
// std::out_of_range.
QAction* TCommandActions::ActionOfRow(int row) const { return actions_.at(row); }

QMenu* TCommandActions::SubmenuOfRow(int row) const {
  const auto menu = menus_.find(row);
  return menu == menus_.end() ? nullptr : menu->second;
}

bool TCommandActions::IsEmpty(const QMenu* menu) { return menu->isEmpty(); }

QWidget* TCommandActions::AsWidget(QMenu* menu) { return menu; }

void TCommandActions::AddSeparator(QWidget* target) {
  auto* separator = new QAction(target);
  separator->setSeparator(true);
  target->addAction(separator);
}

void TCommandActions::AddBlank(QWidget* target) {
  // A disabled action with no text, which takes up a place without doing anything.
  auto* blank = new QAction(target);
  blank->setEnabled(false);
  target->addAction(blank);
}

void TCommandActions::AddRow(QWidget* target, int row) { target->addAction(ActionOfRow(row)); }

void TCommandActions::Refresh() {
  for (int row : made_) ReadState(row, ActionOfRow(row));
}

void TCommandActions::Trigger(int row, QAction* action) {
  run_(row, ButtonOf(action));
  // A checkable action has already flipped its own tick by the time it is triggered. Reading the
  // state again puts the tick back if the command did not change what it stands for.
  ReadState(row, action);
}

void TCommandActions::ReadState(int row, QAction* action) {
  const auto at = static_cast<std::size_t>(row);
  const bool enabled = enabled_(row);
  // shown_ is not written here: setEnabled and setChecked send the signals that update it.
  if (shown_[at].Enabled != enabled) action->setEnabled(enabled);
  // ticked_ is not asked about a row that cannot show a tick.
  if (!shown_[at].Checkable) return;
  const bool ticked = ticked_(row);
  if (shown_[at].Checked != ticked) action->setChecked(ticked);
}

}  // namespace tw
