/*
 * Turns a form into a hidden, frameless child of a sheet, keeping its size across the reparenting.
 */
#include "base/ui/ChildForm.h"

namespace tw {

TChildForm::TChildForm(QWidget* sheet) : QWidget(sheet, Qt::Widget) {
  hide();
  move(0, 0);
}

void TChildForm::PlaceIn(QWidget* sheet) {
  const QSize designed = size();
  setParent(sheet, Qt::Widget);
  hide();
  setGeometry(QRect(QPoint(0, 0), designed));
}

}  // namespace tw
