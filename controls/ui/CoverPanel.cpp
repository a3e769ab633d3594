/*
 * Geometry and stacking are set before the panel is shown, so it appears full size.
 */
#include "controls/ui/CoverPanel.h"

namespace tw {

TCoverPanel::TCoverPanel(QWidget& form) : QWidget(&form) {
  setAutoFillBackground(true);
  hide();
}

void TCoverPanel::Cover() {
  KeepOnTop();
  show();
}

void TCoverPanel::KeepOnTop() {
  setGeometry(parentWidget()->rect());
  raise();
}

}  // namespace tw
