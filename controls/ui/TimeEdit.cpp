/*
 * Gives the time entry field its fixed preferred width and refreshes it when its state changes.
 */
#include "controls/ui/TimeEdit.h"

namespace tw {

TTimeEdit::TTimeEdit(QWidget* parent) : TWinVerEdit(parent) {
  resize(54, height());
  // Virtual calls reach this class's overrides from here on, which they could not in the base
  // constructor.
  Refresh();
}

QSize TTimeEdit::sizeHint() const { return {54, TWinVerEdit::sizeHint().height()}; }

void TTimeEdit::SetTimeNow(const std::string& time) {
  if (state_.SetTimeNow(time)) Refresh();
}

void TTimeEdit::SetLeadSpaces(int count) {
  state_.SetLeadSpaces(count);
  Refresh();
}

}  // namespace tw
