#include "controls/ui/GridScrollBar.h"

#include "base/ui/ScrollBarSetup.h"
#include "controls/ui/DataGrid.h"

namespace tw {

TGridScrollBar::TGridScrollBar(TDataGrid& grid, QWidget* parent)
    : QScrollBar(Qt::Vertical, parent), grid_(grid) {
  connect(this, &QScrollBar::valueChanged, this, &TGridScrollBar::Moved);
}

void TGridScrollBar::SyncToGrid() {
  // Setting the bar's own range and value must not scroll the grid back.
  syncing_ = true;
  SetupScrollBar(this, grid_.RowCount() - grid_.HeaderRows(), grid_.RecordCount(), true);
  setValue(grid_.TopOffset());
  syncing_ = false;
}

void TGridScrollBar::Moved(int value) {
  if (!syncing_) grid_.SetTopRecord(ClampScrollTop(this, value));
}

}  // namespace tw
