#pragma once
// How a data grid and the record scroll bar beside it (GridScrollBar.h)
// take the room their window gives them, whatever its size: the grid is
// never wider than the room less the record bar, and columns that do not
// fit scroll sideways under the grid's own bar, which takes its height
// from the rows. A narrow window (tiled among others) keeps every column
// and both bars within reach. However small the window is made, it keeps
// room for the header rows and two body rows, the bar under them and the
// record bar beside a sliver of the columns: its fewest room.
#include <QSize>
#include <functional>

namespace tw {

class TDataGrid;
class TGridScrollBar;

struct TGridFit {
  int Width = 0;       // the grid's
  int RowsHeight = 0;  // the grid's rows, header rows included: the record bar's height
  int Height = 0;      // the rows and, while the columns scroll sideways, the bar under them
  int BarWidth = 0;    // the record bar's room right of the grid: 0 while it is hidden
  // The fewest room of the grid and its bars, whatever the room given: a
  // window keeps at least this for them (QWidget::setMinimumSize).
  QSize Fewest;
};

// Gives the grid its rows through setRows (the height the rows may take;
// it sets them, fills them and syncs the record bar), sizes the grid and
// tells where it and the record bar go. barWidth: the record bar's width.
TGridFit FitGrid(TDataGrid& grid, const TGridScrollBar& bar, int barWidth, QSize room,
                 const std::function<void(int rowsHeight)>& setRows);

}  // namespace tw
