/*
 * Widens the first item of each report bar and shifts the popup inside the screen on show.
 */
#include "services/ui/AskReport.h"

namespace tw {

TAskReport::TAskReport(QWidget* owner) : TAskPopup(TAskPopupKind::Report, owner) {
  SetItemMinimumWidth(qRound(PixelsPerInch() * 55 / 96.0), true);
}

void TAskReport::showEvent(QShowEvent* e) {
  TAskPopup::showEvent(e);
  KeepInsideScreen();
}

}  // namespace tw
