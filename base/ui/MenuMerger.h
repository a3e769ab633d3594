#pragma once
// A child window's own menus and items shown on the main window's menu bar
// while it is the current child window, and taken away again when another
// window (or none) becomes current. A child's menu captioned like one of
// the bar's own (its "&Edit") stands in that menu's place, which is hidden
// meanwhile; one captioned like a submenu the bar keeps empty for child
// windows (the "&Charts" menu's "&Specify") lends that submenu its items;
// the others stand before the Window menu.
#include <QList>
#include <QObject>
#include <QPointer>
#include <memory>

class QAction;
class QMenu;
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
  ~TMenuMerger();

  // A submenu of the bar's menus, empty of its own, that a child's menu of
  // its caption fills while the child is current.
  void AddFilledByChild(QMenu* own);
  // Shows the items of the child window's form (the sub-window's widget);
  // nullptr, or a form lending none, leaves the bar with its own items.
  void Merge(QWidget* form);
  // The items shown now for the current child window.
  QList<QAction*> Merged() const;

 private:
  void Unmerge();
  // The bar's own visible item with the caption, if any.
  QAction* OwnItem(const QString& caption) const;
  // The submenu filled by a child's menu of the caption, if any.
  QMenu* FilledMenu(const QString& caption) const;
  // Shows again the own items whose stand-ins are gone.
  void RestoreOwnItems();

  QMenuBar* bar_;
  QAction* before_;
  // Items of a window that is freed leave the bar by themselves.
  QList<QPointer<QAction>> merged_;
  // The bar's own items hidden for a stand-in, with it.
  struct TReplaced {
    QPointer<QAction> own;
    QPointer<QAction> standIn;
  };
  QList<TReplaced> replaced_;
  QList<QPointer<QMenu>> filledByChild_;
  // The child's items lent to one of those submenus.
  struct TLent {
    QPointer<QMenu> own;
    QList<QPointer<QAction>> items;
  };
  QList<TLent> lent_;
  // Carries the connections to the items, which end with the merger.
  std::unique_ptr<QObject> guard_;
};

}  // namespace tw
