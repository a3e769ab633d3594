#pragma once
// Whether a window remembered by reference still exists: a form can be
// freed behind its opener's back (released with its kind's file, or
// closed by the user).
class QWidget;

namespace tw {

// True when the widget is one of the application's live widgets (a top
// window or a child window). nullptr gives false.
bool FormExists(const QWidget* form);

}  // namespace tw
