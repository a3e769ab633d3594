#pragma once
// The vertical scroll bar beside a data grid that pages through its records
// itself (the entry windows, the price grids): it shows where the grid's
// top record stands among its records, hides itself while they all fit,
// and moves the grid's top record when the user moves it.
#include <QScrollBar>

namespace tw {

class TDataGrid;

class TGridScrollBar : public QScrollBar {
  Q_OBJECT
 public:
  TGridScrollBar(TDataGrid& grid, QWidget* parent);

  // Takes the grid's visible rows, record count and top record again.
  void SyncToGrid();

 private:
  void Moved(int value);

  TDataGrid& grid_;
  bool syncing_ = false;
};

}  // namespace tw
