#include "portfolio/ui/PortWindowHost.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/ui/QtMainFormPort.h"

namespace tw {

TPortWindowHost::TPortWindowHost(QMdiArea& area, QWidget& mainWindow)
    : area_(&area), mainWindow_(&mainWindow) {}

void TPortWindowHost::Bind(int tag, TMakeForm make) { factories_[tag] = std::move(make); }

bool TPortWindowHost::Offers(int tag) const { return factories_.contains(tag); }

TWindowRef TPortWindowHost::Create(int tag) {
  const auto factory = factories_.find(tag);
  if (!area_ || factory == factories_.end()) return 0;
  QWidget* form = factory->second();
  if (!form) return 0;
  QtMainFormPort::SetWindowTag(form, tag);
  QMdiSubWindow* window = area_->addSubWindow(form);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  return QtMainFormPort::RefOf(window);
}

QMdiSubWindow* TPortWindowHost::Find(TWindowRef window) const {
  if (!area_ || window == 0) return nullptr;
  for (QMdiSubWindow* sub : area_->subWindowList())
    if (QtMainFormPort::RefOf(sub) == window) return sub;
  return nullptr;
}

bool TPortWindowHost::IsMaximised(TWindowRef window) const {
  const QMdiSubWindow* sub = Find(window);
  return sub && sub->isMaximized();
}

void TPortWindowHost::Maximise(TWindowRef window) {
  if (QMdiSubWindow* sub = Find(window)) {
    sub->showMaximized();
    area_->setActiveSubWindow(sub);
  }
}

TPortEntryWindow* TPortWindowHost::EntryWindow(TWindowRef window) {
  const QMdiSubWindow* sub = Find(window);
  return sub ? dynamic_cast<TPortEntryWindow*>(sub->widget()) : nullptr;
}

TPortReport* TPortWindowHost::Report(TWindowRef window) {
  const QMdiSubWindow* sub = Find(window);
  return sub ? dynamic_cast<TPortReport*>(sub->widget()) : nullptr;
}

void TPortWindowHost::EnableMainWindow(bool on) {
  if (mainWindow_) mainWindow_->setEnabled(on);
}

}  // namespace tw
