#pragma once
#include <QWidget>

namespace tw {

// Gives the widget the keyboard focus when it can take it (it exists, is
// visible and enabled, and accepts focus); returns whether it could.
bool FocusIfPossible(QWidget* widget);

}  // namespace tw
