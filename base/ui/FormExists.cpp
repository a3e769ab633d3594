/*
 * Compares addresses only and never reads through form, which may already be freed.
 */
#include "base/ui/FormExists.h"

#include <QApplication>
#include <QWidget>

namespace tw {

bool FormExists(const QWidget* form) {
  if (!form) return false;
  for (const QWidget* widget : QApplication::allWidgets())
    if (widget == form) return true;
  return false;
}

}  // namespace tw
