#pragma once
// Enter in a dialog's field does what that field's dialog says (move on to
// the next field, check the text) instead of pressing the default button.
#include <QWidget>
#include <functional>
#include <initializer_list>

namespace tw {

// Runs action when Enter or Return is pressed in the field; the key goes
// no further. The filter lives as long as the field.
void OnEnterKey(QWidget* field, std::function<void()> action);
// Enter in field gives next the focus.
void EnterFocuses(QWidget* field, QWidget* next);
// Enter in each of fields gives the focus to the one after it, and in the
// last to after (the dialog's OK, usually).
void EnterOrder(std::initializer_list<QWidget*> fields, QWidget* after);

}  // namespace tw
