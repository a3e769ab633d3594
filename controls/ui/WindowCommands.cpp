/*
 * Turns rows into tool buttons and menu actions and keeps each row's Enabled and Checked tests
 * beside the widget made from it. A click runs the row's Call, but the tests are asked only in
 * Refresh, so the window must call that after anything they depend on has changed. The lists hold
 * plain pointers, so the bars and popups must still exist at each Refresh.
 */
#include "controls/ui/WindowCommands.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <tuple>

#include "base/CurrentFile.h"
#include "services/GenSwitch.h"

namespace tw {

TWindowCommands::TWindowCommands(QWidget& form, bool buttonsTakeFocus)
    : QObject(&form), form_(form), buttonsTakeFocus_(buttonsTakeFocus) {}

QToolButton* TWindowCommands::AddButton(QToolBar& bar, TWindowCommand row, int width) {
  bar.setToolButtonStyle(Qt::ToolButtonTextOnly);
  auto* button = new QToolButton(&bar);
  button->setText(row.Caption);
  button->setToolTip(row.Hint);
  // The width is meant for 96 dpi: at 144 dpi 57 becomes 57 * 144 / 96 = 85, rounded down.
  button->setMinimumWidth(width * form_.logicalDpiX() / 96);
  if (!buttonsTakeFocus_) button->setFocusPolicy(Qt::NoFocus);
  button->setCheckable(row.Checkable);
  if (row.Call)
    connect(button, &QToolButton::clicked, this, [call = std::move(row.Call)] { call(); });
  bar.addWidget(button);
  buttons_.push_back({button, std::move(row.Enabled), std::move(row.Checked)});
  return button;
}

QAction* TWindowCommands::AddItem(QMenu& popup, TWindowCommand row, QAction* before) {
  auto* item = new QAction(row.Caption, &popup);
  item->setCheckable(row.Checkable);
  if (!row.Shortcut.isEmpty()) {
    item->setShortcut(QKeySequence(row.Shortcut));
    // With WidgetShortcut the key is shown but does not work from the rest of the window. A
    // WindowKey item is also added to the form, and its key then works while the form or a child
    // has the focus.
    item->setShortcutContext(row.WindowKey ? Qt::WidgetWithChildrenShortcut : Qt::WidgetShortcut);
    if (row.WindowKey) form_.addAction(item);
  }
  if (row.Call) connect(item, &QAction::triggered, this, [call = std::move(row.Call)] { call(); });
  popup.insertAction(before, item);
  items_.push_back({item, std::move(row.Enabled), std::move(row.Checked)});
  return item;
}

// The caption must match exactly, including any & in it. The first button made wins among equals,
// and the result is null when none matches.
QToolButton* TWindowCommands::Button(const QString& caption) const {
  for (const TMade<QToolButton>& button : buttons_)
    if (button.Made->text() == caption) return button.Made;
  return nullptr;
}

void TWindowCommands::Refresh() const {
  for (const TMade<QToolButton>& button : buttons_) {
    if (button.Enabled) button.Made->setEnabled(button.Enabled());
    // Only the user's clicks run a switch.
    const QSignalBlocker quiet(button.Made);
    if (button.Checked) button.Made->setChecked(button.Checked());
  }
  for (const TMade<QAction>& item : items_) {
    if (item.Enabled) item.Made->setEnabled(item.Enabled());
    // Setting the tick emits toggled but not triggered, to which Call is connected, so this runs
    // no command.
    if (item.Checked) item.Made->setChecked(item.Checked());
  }
}

// Each row keeps its own letter: a click passes it to sortBy, and the row is ticked while
// sortLetter returns the same one, so 'C' ticks only "Sort by &code". The manual row's empty key
// makes AddItem set no shortcut.
std::vector<TWindowCommand> NameSortItems(std::function<void(char letter)> sortBy,
                                          std::function<char()> sortLetter,
                                          std::function<bool()> enabled) {
  std::vector<TWindowCommand> items;
  for (auto [caption, keys, letter] :
       {std::tuple{"Sort by &security", "Alt+F2", 'A'}, std::tuple{"Sort by &code", "Alt+F3", 'C'},
        std::tuple{"Sort &manually", "", 'M'}})
    items.push_back({.Caption = caption,
                     .Shortcut = keys,
                     .Call = [sortBy, letter] { sortBy(letter); },
                     .Enabled = enabled,
                     .Checkable = true,
                     .Checked = [sortLetter, letter] { return sortLetter() == letter; }});
  return items;
}

// The lock state is read at the click, not when the row is made, so the item acts on the file that
// is current then.
TWindowCommand LockFileItem(int kind) {
  return {.Caption = "&Lock file",
          .Shortcut = "Ctrl+L",
          .WindowKey = true,
          .Call = [kind] { GenSwitch().Files.SetFileLocked(kind, !Current(kind).Locked); },
          .Checkable = true,
          .Checked = [kind] { return Current(kind).Locked; }};
}

void FitToolBarPanel(QToolBar& bar, QWidget& panel, QSize margin) {
  // The size comes from the bar's contents, so the buttons must be added before this call.
  bar.adjustSize();
  panel.resize(bar.sizeHint() + margin);
  bar.resize(bar.sizeHint());
}

}  // namespace tw
