#pragma once
// The data grid as an entry window's model sees it (EntryRows.h). Body
// texts take their column's alignment ('L', 'C' or 'R') as leading spaces
// measured in the grid font.
#include <QFontMetrics>
#include <algorithm>
#include <vector>

#include "base/ui/Cp1252.h"
#include "controls/EntryRows.h"
#include "controls/ui/DataGrid.h"

namespace tw {

class TDataGridRows : public TEntryRows {
 public:
  explicit TDataGridRows(TDataGrid& grid) : grid_(grid) {}

  int RecordCount() const override { return grid_.RecordCount(); }
  void SetRecordCount(int count) override { grid_.SetRecordCount(count); }
  int TopOffset() const override { return grid_.TopOffset(); }
  int RowCount() const override { return grid_.RowCount(); }
  int HeaderRows() const override { return grid_.HeaderRows(); }
  int CurrentRecord() const override { return grid_.CurrentRecord(); }
  void GoToRecord(int record) override { grid_.GoToRecord(record); }
  void SetTopRecord(int top) override { grid_.SetTopRecord(top); }
  void SetCellText(int col, int row, const std::string& text) override {
    const char align = col < static_cast<int>(Aligns.size()) ? Aligns[col] : 'L';
    if (align == 'L' || text.empty()) {
      grid_.SetTextCell(col, row, text);
      return;
    }
    // One measure per cell: the rows are filled each time they scroll.
    const QFontMetrics metrics(grid_.font());
    const int room = grid_.ColWidth(col) - 4 - metrics.horizontalAdvance(FromCp1252(text));
    const int space = std::max(metrics.horizontalAdvance(QLatin1Char(' ')), 1);
    const int spaces = std::max(room / (align == 'C' ? 2 : 1) / space, 0);
    grid_.SetTextCell(col, row, std::string(spaces, ' ') + text);
  }

  void SetCellMarks(int col, int row, int target, int stop) override {
    grid_.SetCellMarks(col, row, target, stop);
  }

  void SetSortColumn(int col) override { grid_.SetSortColumn(col); }
  void ShowSortButtons(bool on) override { grid_.ShowSortButtons(on); }

  // The alignment letter of each column.
  std::vector<char> Aligns;

 private:
  TDataGrid& grid_;
};

}  // namespace tw
