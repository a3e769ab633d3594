#pragma once
// Items put into and taken out of a menu, a popup menu or a tool bar
// (anything that shows actions), each at most once.
class QAction;
class QWidget;

namespace tw {

// Inserts the item at the index (appended past the end) unless the target
// already shows it.
void InsertSubmenuItem(QWidget* target, int index, QAction* item);
// Takes the item out when the target shows it.
void RemoveSubmenuItem(QWidget* target, QAction* item);

}  // namespace tw
