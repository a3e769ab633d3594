#pragma once
// The grid of an entry window as a table of strings over the headless
// record window, for tests of the entry-window models.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "controls/DataGridWindow.h"
#include "controls/EntryRows.h"

namespace tw::test {

class FakeEntryRows : public TEntryRows {
 public:
  // rowCount grid rows, headerRows of them titles.
  explicit FakeEntryRows(int rowCount = 6, int headerRows = 1) {
    window.RowCount = rowCount;
    window.HeaderRows = headerRows;
    window.Row = headerRows;
  }

  int RecordCount() const override { return window.RecordCount; }
  void SetRecordCount(int count) override { window.SetRecordCount(count); }
  int TopOffset() const override { return window.TopOffset; }
  int RowCount() const override { return window.RowCount; }
  int HeaderRows() const override { return window.HeaderRows; }
  int CurrentRecord() const override { return window.CurrentRecord(); }
  void GoToRecord(int record) override { window.GoToRecord(record); }
  void SetTopRecord(int top) override { window.SetTopRecord(top); }
  void SetCellText(int col, int row, const std::string& text) override { cells[{col, row}] = text; }
  void SetCellMarks(int col, int row, int target, int stop) override {
    marks[{col, row}] = {target, stop};
  }
  void SetSortColumn(int col) override { sortColumn = col; }
  void ShowSortButtons(bool on) override { sortButtons = on; }

  std::string Cell(int col, int row) const {
    const auto found = cells.find({col, row});
    return found == cells.end() ? std::string() : found->second;
  }
  // Column col of every body row, top to bottom.
  std::vector<std::string> Column(int col) const {
    std::vector<std::string> texts;
    for (int row = window.HeaderRows; row < window.RowCount; ++row) texts.push_back(Cell(col, row));
    return texts;
  }

  TGridWindow window;
  std::map<std::pair<int, int>, std::string> cells;
  // The target and stop marks of each cell given any.
  std::map<std::pair<int, int>, std::pair<int, int>> marks;
  int sortColumn = -2;
  bool sortButtons = false;
};

}  // namespace tw::test
