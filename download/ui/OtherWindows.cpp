/*
 * Disables or re-enables the direct child widgets of a window's top-level window, counting nested
 * calls so that only the outermost pair acts.
 */
#include "download/ui/OtherWindows.h"

#include <QWidget>

namespace tw {

namespace {

int disabledDepth = 0;

}  // namespace

void EnableOtherWindows(QWidget* window, bool on) {
  if (on ? disabledDepth == 0 || --disabledDepth > 0 : disabledDepth++ > 0) return;
  QWidget* main = window ? window->window() : nullptr;
  if (!main) return;
  for (QWidget* part : main->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (!part->isWindow()) part->setEnabled(on);
}

}  // namespace tw
