/*
 * Makes tagged child windows in the document area and finds them again by reference. A tag's
 * factory must be bound before Create, which frames the factory's form and returns a TWindowRef;
 * the other calls look that up among the windows now open. Callers thus hold no pointer to a
 * window that may have been closed and freed.
 */
#include "shell/ui/MdiWindowHost.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "services/ui/QtMainFormPort.h"
#include "shell/WindowTiling.h"

namespace tw {

TMdiFormHost::TMdiFormHost(QMdiArea& area) : area_(&area) {}

void TMdiFormHost::Bind(int tag, TMakeForm make) { factories_[tag] = std::move(make); }

bool TMdiFormHost::Offers(int tag) const { return factories_.contains(tag); }

TWindowRef TMdiFormHost::Create(int tag) {
  const auto factory = factories_.find(tag);
  // 0 stands for no window, and Find answers it with null.
  if (!area_ || factory == factories_.end()) return 0;
  QWidget* form = factory->second();
  if (!form) return 0;
  QtMainFormPort::SetWindowTag(form, tag);
  QMdiSubWindow* window = area_->addSubWindow(form);
  window->setAttribute(Qt::WA_DeleteOnClose);
  // The size it is restored to from maximised, where most windows open.
  const QRect area = area_->viewport()->rect();
  const TRect size = WorkingSize({0, 0, window->sizeHint().width(), window->sizeHint().height()},
                                 {0, 0, area.width(), area.height()});
  window->resize(size.Width, size.Height);
  window->show();
  return QtMainFormPort::RefOf(window);
}

QMdiSubWindow* TMdiFormHost::Find(TWindowRef window) const {
  // The guarded pointer turns null if the document area is destroyed first, and lookups then find
  // nothing.
  if (!area_ || window == 0) return nullptr;
  for (QMdiSubWindow* sub : area_->subWindowList())
    if (QtMainFormPort::RefOf(sub) == window) return sub;
  return nullptr;
}

bool TMdiFormHost::IsMaximised(TWindowRef window) const {
  const QMdiSubWindow* sub = Find(window);
  return sub && sub->isMaximized();
}

void TMdiFormHost::Maximise(TWindowRef window) {
  if (QMdiSubWindow* sub = Find(window)) {
    sub->showMaximized();
    area_->setActiveSubWindow(sub);
  }
}

QWidget* TMdiFormHost::Form(TWindowRef window) const {
  const QMdiSubWindow* sub = Find(window);
  return sub ? sub->widget() : nullptr;
}

}  // namespace tw
