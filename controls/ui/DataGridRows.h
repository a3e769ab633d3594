#pragma once
// The data grid as an entry window's model sees it (EntryRows.h). Body
// texts take their column's alignment ('L', 'C' or 'R') as leading spaces
// measured in the grid font, as the titles do.
#include <QFontMetrics>
#include <vector>

#include "controls/DataGridTitle.h"
#include "controls/EntryRows.h"
#include "controls/ui/DataGrid.h"
#include "core/ui/Cp1252.h"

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
    const QFontMetrics metrics(grid_.font());
    const auto width = [&metrics](const std::string& t) {
      return metrics.horizontalAdvance(FromCp1252(t));
    };
    grid_.SetTextCell(col, row, AlignmentPrefix(text, align, grid_.ColWidth(col), width) + text);
  }
  void SetSortColumn(int col) override { grid_.SetSortColumn(col); }
  void ShowSortButtons(bool on) override { grid_.ShowSortButtons(on); }

  // The alignment letter of each column.
  std::vector<char> Aligns;

 private:
  TDataGrid& grid_;
};

}  // namespace tw
