/*
 * Tests the widget before asking, because setFocus itself reports no failure; a null widget gives
 * false.
 */
#include "base/ui/FocusIfPossible.h"

namespace tw {

bool FocusIfPossible(QWidget* widget) {
  if (!widget || !widget->isVisible() || !widget->isEnabled() ||
      widget->focusPolicy() == Qt::NoFocus) {
    return false;
  }
  widget->setFocus(Qt::OtherFocusReason);
  return true;
}

}  // namespace tw
