#include "controls/ui/GridFit.h"

#include <QScrollBar>
#include <algorithm>

#include "controls/ui/DataGrid.h"
#include "controls/ui/GridScrollBar.h"

namespace tw {

TGridFit FitGrid(TDataGrid& grid, const TGridScrollBar& bar, int barWidth, QSize room,
                 const std::function<void(int rowsHeight)>& setRows) {
  const int columnsWidth = grid.sizeHint().width();
  const int sideBar = grid.HorizontalScrollBar()->sizeHint().height();
  bool sideways = columnsWidth > room.width();
  setRows(room.height() - (sideways ? sideBar : 0));
  // The record bar shows only once the rows are known, and may leave the
  // columns too little room after all.
  if (!sideways && !bar.isHidden() && columnsWidth + barWidth > room.width()) {
    sideways = true;
    setRows(room.height() - sideBar);
  }
  TGridFit fit;
  fit.BarWidth = bar.isHidden() ? 0 : barWidth;
  fit.Width = std::max(std::min(columnsWidth, room.width() - fit.BarWidth), 1);
  fit.RowsHeight = grid.sizeHint().height();
  fit.Height = fit.RowsHeight + (sideways ? sideBar : 0);
  // Both bars count whether they show or not, so that the fewest room does
  // not change as the window is narrowed or the records grow.
  fit.Fewest = {barWidth + 1, grid.HeightOfRows(grid.HeaderRows() + 2) + sideBar};
  grid.resize(fit.Width, fit.Height);
  return fit;
}

}  // namespace tw
