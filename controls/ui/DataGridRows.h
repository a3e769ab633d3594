#pragma once
// The data grid as an entry window's model sees it (EntryRows.h).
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
    grid_.SetTextCell(col, row, text);
  }
  void SetSortColumn(int col) override { grid_.SetSortColumn(col); }
  void ShowSortButtons(bool on) override { grid_.ShowSortButtons(on); }

 private:
  TDataGrid& grid_;
};

}  // namespace tw
