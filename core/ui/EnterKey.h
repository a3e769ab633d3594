#pragma once
// Enter in a dialog's edit does what that edit's dialog says (move on to the
// next field, check the text) instead of pressing the default button.
#include <QLineEdit>
#include <functional>

namespace tw {

// Runs action when Enter or Return is pressed in the edit; the key goes no
// further. The filter lives as long as the edit.
void OnEnterKey(QLineEdit* edit, std::function<void()> action);

}  // namespace tw
