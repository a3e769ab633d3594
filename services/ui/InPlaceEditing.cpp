/*
 * Asks the window's descendants that edit in place to take their text, stopping at the first
 * refusal.
 */
#include "services/ui/InPlaceEditing.h"

#include <QWidget>

namespace tw {

bool TakeTypedTexts(QWidget& window) {
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    auto* editing = dynamic_cast<TInPlaceEditing*>(widget);
    if (editing && !editing->TakeTypedText()) return false;
  }
  return true;
}

}  // namespace tw
