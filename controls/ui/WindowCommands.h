#pragma once
// The commands a child window offers on its tool bar and in its popup, one
// row each: what the row shows, what it runs and when it may run. The rows
// make the buttons and items and renew their states together, so a button
// and its item never disagree.
#include <QObject>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

#include "base/Wiring.h"

class QAction;
class QMenu;
class QToolBar;
class QToolButton;
class QWidget;

namespace tw {

struct TWindowCommand {
  QString Caption{};
  QString Hint{};  // the button's tip
  // An item's key, shown in the popup; unless WindowKey, the key itself
  // belongs to the main window's menu, which reaches the window by itself.
  QString Shortcut{};
  bool WindowKey = false;
  // Run on a click; none for a switch the window follows by its toggles.
  std::function<void()> Call{};
  // Whether the command may run now; none: it always may.
  std::function<bool()> Enabled{};
  bool Checkable = false;
  // What a checkable row shows as ticked; none: the user's clicks decide.
  std::function<bool()> Checked{};
};

class TWindowCommands : public QObject {
  Q_OBJECT
 public:
  // The rows of form, whose buttons take the focus on a click only with
  // buttonsTakeFocus.
  explicit TWindowCommands(QWidget& form, bool buttonsTakeFocus = true);

  // A text-only button on bar, at least width pixels (at 96 dpi) wide.
  QToolButton* AddButton(QToolBar& bar, TWindowCommand row, int width = kButtonWidth);
  // An item of popup, in front of before (else at its end).
  QAction* AddItem(QMenu& popup, TWindowCommand row, QAction* before = nullptr);

  // The button showing that caption now.
  QToolButton* Button(const QString& caption) const;
  // Every enabled and ticked state, from its row.
  void Refresh() const;

  static constexpr int kButtonWidth = 57;

 private:
  template <class Widget>
  struct TMade {
    Widget* Made;
    std::function<bool()> Enabled;
    std::function<bool()> Checked;
  };

  QWidget& form_;
  const bool buttonsTakeFocus_;
  std::vector<TMade<QToolButton>> buttons_;
  std::vector<TMade<QAction>> items_;
};

// A command's call of a hook that does nothing while the hook is unbound;
// the hook outlives the command (both are the window's).
template <class... Args>
std::function<void()> CallIfBound(const THook<void(Args...)>& hook, Args... args) {
  return [&hook, args...] {
    if (hook) hook(args...);
  };
}

// The popup's sorts of a window of names and codes: by name, by code and
// by hand, the sort in force ticked.
std::vector<TWindowCommand> NameSortItems(std::function<void(char letter)> sortBy,
                                          std::function<char()> sortLetter,
                                          std::function<bool()> enabled = {});

// The popup item that locks and unlocks the loaded file of kind; the
// window takes its key.
TWindowCommand LockFileItem(int kind);

// Sizes a tool bar to its buttons and the panel it stands on to the bar
// with margin to spare.
void FitToolBarPanel(QToolBar& bar, QWidget& panel, QSize margin);

}  // namespace tw
