#pragma once
// A caption whose mnemonic moves the focus to the field beside it.
#include <QString>

class QLabel;
class QWidget;

namespace tw {

QLabel* BuddyLabel(const QString& text, QWidget* buddy);

}  // namespace tw
