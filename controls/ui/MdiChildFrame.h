#pragma once
// What every child window of the main window's document area shares,
// whatever widget it is built on: the window tag (and help context) its
// form carries, its caption, following the QMdiSubWindow it is framed in,
// so that the window hears when it becomes the active child window and
// when it stops being it, and asking the window whether it may close once
// its cells have taken what is typed in them (services/ui/InPlaceEditing.h).
//
// The window owns the frame (a child QObject of its form) and binds the
// calls it wants; an unbound call is skipped.
#include <QObject>
#include <QPointer>
#include <functional>
#include <string>

class QAction;
class QMdiSubWindow;
class QMenu;
class QWidget;

namespace tw {

class TMdiChildFrame : public QObject {
  Q_OBJECT
 public:
  // Gives the form its tag and help context; 0 leaves the one the form
  // has (a form whose tag depends on its slot gets it from its host).
  TMdiChildFrame(QWidget& form, int tag, int helpContext = 0);

  // The sub-window became the active one, or stopped being it; only
  // changes are told.
  std::function<void()> OnActivated;
  std::function<void()> OnDeactivated;
  // The form was put in this sub-window; told once for each sub-window.
  std::function<void(QMdiSubWindow&)> OnFramed;
  // The form is asked to close (by its sub-window, or the main window
  // closing) after its cells took their typed texts (a refusal keeps it
  // open unasked): true lets it close, false keeps it and the main window
  // open. Unbound, the form answers itself.
  std::function<bool()> OnClose;

  // The caption: a text made from the file's name (WindowCaption with its
  // "(+)" when modified), shown as the disc spells it.
  void SetCaption(const std::string& caption);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Follow(QMdiSubWindow* sub);
  void StateChanged(Qt::WindowStates before, Qt::WindowStates now);

  QWidget& form_;
  QPointer<QMdiSubWindow> followed_;
};

// Puts the kind's "&Entries" and "&Reports" submenus (the caller's) into a
// window's popup in front of before, set off from the items above them.
void InsertKindMenus(QMenu& popup, QAction* before, QMenu* entries, QMenu* reports);

}  // namespace tw
