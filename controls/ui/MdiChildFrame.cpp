#include "controls/ui/MdiChildFrame.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QMenu>

#include "base/ui/PathText.h"
#include "services/ui/InPlaceEditing.h"
#include "services/ui/QtMainFormPort.h"

namespace tw {

TMdiChildFrame::TMdiChildFrame(QWidget& form, int tag, int helpContext)
    : QObject(&form), form_(form) {
  if (tag) QtMainFormPort::SetWindowTag(&form, tag);
  if (helpContext) QtMainFormPort::SetWindowHelpContext(&form, helpContext);
  // The form is put in its sub-window after it is made.
  form.installEventFilter(this);
}

void TMdiChildFrame::SetCaption(const std::string& caption) {
  form_.setWindowTitle(PathText(caption));
}

bool TMdiChildFrame::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &form_ && event->type() == QEvent::ParentChange)
    Follow(qobject_cast<QMdiSubWindow*>(form_.parentWidget()));
  if (watched == &form_ && event->type() == QEvent::Close) {
    // A text its cell refuses keeps the window open, and with it the
    // main window.
    if (!TakeTypedTexts(form_)) {
      event->ignore();
      return true;
    }
    if (OnClose) {
      event->setAccepted(OnClose());
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

void TMdiChildFrame::Follow(QMdiSubWindow* sub) {
  if (!sub || sub == followed_) return;
  // A sub-window the form has left tells it nothing more.
  if (followed_) disconnect(followed_, nullptr, this, nullptr);
  followed_ = sub;
  if (OnFramed) OnFramed(*sub);
  connect(sub, &QMdiSubWindow::windowStateChanged, this, &TMdiChildFrame::StateChanged);
}

void TMdiChildFrame::StateChanged(Qt::WindowStates before, Qt::WindowStates now) {
  const bool active = now.testFlag(Qt::WindowActive);
  if (active == before.testFlag(Qt::WindowActive)) return;
  const std::function<void()>& call = active ? OnActivated : OnDeactivated;
  if (call) call();
}

void InsertKindMenus(QMenu& popup, QAction* before, QMenu* entries, QMenu* reports) {
  popup.insertMenu(before, entries);
  popup.insertMenu(before, reports);
  popup.insertSeparator(entries->menuAction());
}

}  // namespace tw
