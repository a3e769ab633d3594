/*
 * Makes windows from the factory bound to each tag, shows them as sub-windows of the document area
 * and finds them again by reference. A tag must be bound before Create can make its window. The
 * reference 0 means no window, and one that matches no current sub-window gives false, null or no
 * action.
 */
#include "portfolio/ui/BankWindowHost.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/ui/QtMainFormPort.h"

namespace tw {

TBankWindowHost::TBankWindowHost(QMdiArea& area) : area_(&area) {}

// Binding a tag again replaces its earlier factory.
void TBankWindowHost::Bind(int tag, TMakeForm make) { factories_[tag] = std::move(make); }

bool TBankWindowHost::Offers(int tag) const { return factories_.contains(tag); }

TWindowRef TBankWindowHost::Create(int tag) {
  const auto factory = factories_.find(tag);
  if (!area_ || factory == factories_.end()) return 0;
  QWidget* form = factory->second();
  if (!form) return 0;
  QtMainFormPort::SetWindowTag(form, tag);
  QMdiSubWindow* window = area_->addSubWindow(form);
  // Without this attribute, closing would only hide the sub-window and leave it and its form in
  // the area.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  return QtMainFormPort::RefOf(window);
}

QMdiSubWindow* TBankWindowHost::Find(TWindowRef window) const {
  if (!area_ || window == 0) return nullptr;
  for (QMdiSubWindow* sub : area_->subWindowList())
    if (QtMainFormPort::RefOf(sub) == window) return sub;
  return nullptr;
}

bool TBankWindowHost::IsMaximised(TWindowRef window) const {
  const QMdiSubWindow* sub = Find(window);
  return sub && sub->isMaximized();
}

void TBankWindowHost::Maximise(TWindowRef window) {
  if (QMdiSubWindow* sub = Find(window)) {
    sub->showMaximized();
    area_->setActiveSubWindow(sub);
  }
}

TBankEntryWindow* TBankWindowHost::EntryWindow(TWindowRef window) {
  const QMdiSubWindow* sub = Find(window);
  // The cast also gives null when the sub-window holds another kind of form, such as a report.
  return sub ? dynamic_cast<TBankEntryWindow*>(sub->widget()) : nullptr;
}

TBankReport* TBankWindowHost::Report(TWindowRef window) {
  const QMdiSubWindow* sub = Find(window);
  return sub ? dynamic_cast<TBankReport*>(sub->widget()) : nullptr;
}

}  // namespace tw
