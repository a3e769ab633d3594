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

bool IsSubmenu(const TCommandRow& row) { return std::holds_alternative<TSubmenu>(row.Call); }

void Dress(QAction* action, const TCommandRow& row) {
  action->setText(FromCp1252(row.Caption));
  if (!row.Hint.empty()) {
    const QString hint = FromCp1252(std::string(row.Hint));
    action->setStatusTip(hint);
    action->setToolTip(hint);
  }
  action->setProperty("helpContext", row.HelpContext);
}

// The screen rectangle of the visible button that shows the action: on a
// tool bar, or a button of its own.
TRect ButtonOf(QAction* action) {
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
    : QObject(owner),
      owner_(owner),
      run_(std::move(run)),
      enabled_(std::move(enabled)),
      ticked_(std::move(ticked)),
      actions_(kCommandCount, nullptr),
      made_(ids),
      shown_(kCommandCount) {
  for (TCommandId id : ids) {
    const TCommandRow& row = CommandRow(id);
    QAction* action;
    if (IsSubmenu(row)) {
      auto* menu = new QMenu(owner);
      menus_[row.Id] = menu;
      action = menu->menuAction();
    } else {
      action = new QAction(owner);
      action->setCheckable(row.Checkable);
      if (!row.Shortcut.empty()) {
        action->setShortcut(QKeySequence::fromString(QString::fromLatin1(row.Shortcut),
                                                     QKeySequence::PortableText));
        action->setShortcutContext(context);
      }
      connect(action, &QAction::triggered, this, [this, id, action] { Trigger(id, action); });
      owner->addAction(action);
    }
    Dress(action, row);
    const auto at = static_cast<std::size_t>(id);
    actions_[at] = action;
    shown_[at] = {action->isEnabled(), action->isCheckable(), IsSubmenu(row)};
  }
}

QAction* TCommandActions::Action(TCommandId id) const { return actions_.at(static_cast<int>(id)); }

QMenu* TCommandActions::Submenu(TCommandId id) const {
  const auto menu = menus_.find(id);
  return menu == menus_.end() ? nullptr : menu->second;
}

void TCommandActions::AddTo(QWidget* target, const std::vector<TMenuEntry>& entries) {
  for (const TMenuEntry& entry : entries) {
    switch (entry.Kind) {
      case TMenuEntry::Separator: {
        auto* separator = new QAction(target);
        separator->setSeparator(true);
        target->addAction(separator);
        break;
      }
      case TMenuEntry::Blank: {
        auto* blank = new QAction(target);
        blank->setEnabled(false);
        target->addAction(blank);
        break;
      }
      case TMenuEntry::WindowList:
        // The window fills its Window menu's list of open child windows.
        break;
      case TMenuEntry::Command:
        Menu(entry);
        target->addAction(Action(entry.Id));
        break;
    }
  }
}

QMenu* TCommandActions::Menu(const TMenuEntry& submenu) {
  QMenu* menu = Submenu(submenu.Id);
  if (menu && menu->isEmpty()) AddTo(menu, submenu.Children);
  return menu;
}

void TCommandActions::Refresh() {
  for (TCommandId id : made_) ReadState(id, Action(id));
}

void TCommandActions::Trigger(TCommandId id, QAction* action) {
  run_(id, ButtonOf(action));
  ReadState(id, action);
}

void TCommandActions::ReadState(TCommandId id, QAction* action) {
  const auto row = static_cast<std::size_t>(id);
  const bool enabled = enabled_(id);
  // A submenu's action follows its menu: disabling the main window and
  // enabling it again (as long commands do) enables every submenu whatever
  // was shown, so for those the action itself is asked.
  if (shown_[row].Submenu) shown_[row].Enabled = action->isEnabled();
  if (shown_[row].Enabled != enabled) {
    action->setEnabled(enabled);
    shown_[row].Enabled = enabled;
  }
  if (shown_[row].Checkable) action->setChecked(ticked_(id));
}

}  // namespace tw
