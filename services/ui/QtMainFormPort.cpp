#include "services/ui/QtMainFormPort.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVariant>

#include "base/Edition.h"
#include "base/Trash.h"
#include "base/ui/Cp1252.h"
#include "services/ui/InPlaceEditing.h"

namespace tw {

namespace {

constexpr char kTagProperty[] = "twWindowTag";
constexpr char kRefProperty[] = "twWindowRef";
constexpr char kHelpProperty[] = "twHelpContext";

}  // namespace

void QtMainFormPort::SetWindowTag(QWidget* form, int tag) { form->setProperty(kTagProperty, tag); }

int QtMainFormPort::WindowTag(const QWidget* form) {
  return form ? form->property(kTagProperty).toInt() : 0;
}

void QtMainFormPort::SetWindowHelpContext(QWidget* form, int context) {
  form->setProperty(kHelpProperty, context);
}

// Numbers are handed out on first sight and never reused, so a reference
// to a window that has gone can never name a newer one.
TWindowRef QtMainFormPort::RefOf(QMdiSubWindow* window) {
  static TWindowRef lastRef = 0;
  if (!window) return 0;
  QVariant ref = window->property(kRefProperty);
  if (!ref.isValid()) {
    ref = QVariant::fromValue<qulonglong>(++lastRef);
    window->setProperty(kRefProperty, ref);
  }
  return ref.toULongLong();
}

QMdiSubWindow* QtMainFormPort::Find(TWindowRef window) const {
  for (QMdiSubWindow* sub : area_.subWindowList())
    if (RefOf(sub) == window) return sub;
  return nullptr;
}

std::vector<TWindowRef> QtMainFormPort::ChildWindows() const {
  std::vector<TWindowRef> windows;
  for (QMdiSubWindow* sub : area_.subWindowList()) windows.push_back(RefOf(sub));
  return windows;
}

TWindowRef QtMainFormPort::ActiveChild() const { return RefOf(area_.currentSubWindow()); }

int QtMainFormPort::TagOf(TWindowRef window) const {
  QMdiSubWindow* sub = Find(window);
  return sub ? WindowTag(sub->widget()) : 0;
}

int QtMainFormPort::HelpContextOf(TWindowRef window) const {
  QMdiSubWindow* sub = Find(window);
  return sub && sub->widget() ? sub->widget()->property(kHelpProperty).toInt() : 0;
}

std::string QtMainFormPort::ActiveFormName() const {
  QMdiSubWindow* sub = area_.currentSubWindow();
  return sub && sub->widget() ? ToCp1252(sub->widget()->objectName()) : std::string();
}

void QtMainFormPort::CloseWindow(TWindowRef window) {
  if (QMdiSubWindow* sub = Find(window)) sub->close();
}

void QtMainFormPort::ReleaseWindow(TWindowRef window) {
  QMdiSubWindow* sub = Find(window);
  if (!sub) return;
  area_.removeSubWindow(sub);
  sub->hide();
  sub->deleteLater();
}

bool QtMainFormPort::TakeTypedTexts() {
  for (QMdiSubWindow* sub : area_.subWindowList()) {
    if (!sub->widget() || tw::TakeTypedTexts(*sub->widget())) continue;
    area_.setActiveSubWindow(sub);
    return false;
  }
  return true;
}

// Qt adds the display name to every caption that does not end with it, so
// the program's own name, which the main window's caption carries already,
// is added to none: a maximised child's caption would show it twice.
void QtMainFormPort::SetApplicationTitle(const std::string& title) {
  QGuiApplication::setApplicationDisplayName(title == Edition().DisplayName ? QString()
                                                                            : FromCp1252(title));
}

void QtMainFormPort::WakeMessageLoop() {
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
    dispatcher->wakeUp();
}

TStatus QtMainFormPort::MoveToTrash(const std::string& path) { return tw::MoveToTrash(path); }

}  // namespace tw
