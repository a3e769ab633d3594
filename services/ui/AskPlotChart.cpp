/*
 * Places the chart popup, widens the first item of each bar and shifts the popup inside the screen
 * on show.
 */
#include "services/ui/AskPlotChart.h"

namespace tw {

TAskPlotChart::TAskPlotChart(QWidget* owner) : TAskPopup(TAskPopupKind::PlotChart, owner) {
  move(280, 72);
  SetItemMinimumWidth(qRound(PixelsPerInch() * 60 / 96.0), true);
}

void TAskPlotChart::showEvent(QShowEvent* e) {
  TAskPopup::showEvent(e);
  KeepInsideScreen();
}

}  // namespace tw
