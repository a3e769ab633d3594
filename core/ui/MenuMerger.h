#pragma once
// A child window's own menus and items shown on the main window's menu bar
// while it is the current child window, and taken away again when another
// window (or none) becomes current.
#include <QList>
#include <QPointer>

class QAction;
class QMenuBar;
class QWidget;

namespace tw {

// A child window with items of its own for the main window's menu bar.
// The window owns them.
class TMergingForm {
 public:
  virtual ~TMergingForm() = default;
  // Menus (their menuAction()) and plain items, in the order they show.
  virtual QList<QAction*> MergedMenuItems() const = 0;
};

class TMenuMerger {
 public:
  // The items go in front of before, an action of the bar (the Window
  // menu's), or at the bar's end when it is nullptr.
  TMenuMerger(QMenuBar* bar, QAction* before);

  // Shows the items of the child window's form (the sub-window's widget);
  // nullptr, or a form lending none, leaves the bar with its own items.
  void Merge(QWidget* form);
  // The items shown now for the current child window.
  QList<QAction*> Merged() const;

 private:
  QMenuBar* bar_;
  QAction* before_;
  // Items of a window that is freed leave the bar by themselves.
  QList<QPointer<QAction>> merged_;
};

}  // namespace tw
