/*
 * Hands values set from code to the edit's state, then refreshes the text, for a date only when
 * SetDateNow returns true.
 */
#include "controls/ui/DateEdit.h"

namespace tw {

TDateEdit::TDateEdit(QWidget* parent) : TWinVerEdit(parent) { resize(89, height()); }

QSize TDateEdit::sizeHint() const { return {89, TWinVerEdit::sizeHint().height()}; }

void TDateEdit::SetDateNow(const std::string& date) {
  if (state_.SetDateNow(date)) Refresh();
}

void TDateEdit::SetLeadSpaces(int count) {
  state_.SetLeadSpaces(count);
  Refresh();
}

}  // namespace tw
