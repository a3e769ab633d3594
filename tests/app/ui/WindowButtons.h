#pragma once
// What a whole-program test does in an entry window as its user would:
// find a tool button by its caption, and move the grid's cursor to a name.
#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <string>

#include "base/Globals.h"
#include "controls/ui/DataGrid.h"

namespace tw::test {

inline QToolButton* ButtonOf(QWidget* window, const QString& caption) {
  for (QToolButton* button : window->findChildren<QToolButton*>())
    if (button->text() == caption) return button;
  return nullptr;
}

// Moves the grid's cursor up to the first row and then down, as the
// arrow keys do, until a row of the security is highlighted; the window
// announces it as the active name once the grid has painted the row.
inline bool Highlight(TDataGrid& grid, const std::string& security) {
  for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down})
    for (int step = 0; step <= grid.RecordCount(); ++step) {
      QTest::keyClick(&grid, key);
      QApplication::processEvents();
      if (CurrentSecurity.Name == security) return true;
    }
  return false;
}

}  // namespace tw::test
