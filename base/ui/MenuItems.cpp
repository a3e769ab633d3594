/*
 * Checks the target's own list of actions first, so repeating a call changes nothing.
 */
#include "base/ui/MenuItems.h"

#include <QAction>
#include <QWidget>

namespace tw {

void InsertSubmenuItem(QWidget* target, int index, QAction* item) {
  const QList<QAction*> shown = target->actions();
  if (shown.contains(item)) return;
  // A null anchor makes insertAction append, which covers a negative index too.
  target->insertAction(index >= 0 && index < shown.size() ? shown[index] : nullptr, item);
}

void RemoveSubmenuItem(QWidget* target, QAction* item) {
  if (target->actions().contains(item)) target->removeAction(item);
}

}  // namespace tw
