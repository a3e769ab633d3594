#pragma once
// The view of a download list run without a window (an unattended update
// or a handed price file with no download-list window to show it): a
// record window of a few rows whose cells and effects go nowhere.
#include <string>

#include "controls/DataGridWindow.h"
#include "download/EnterMasterView.h"

namespace tw {

class THeadlessListView : public TEnterMasterView, private TEntryRows {
 public:
  THeadlessListView() { window_.RowCount = 12; }

  TEntryRows& Rows() override { return *this; }
  void ShowContents() override {}
  void ShowHeader() override {}
  void ShowCommands() override {}
  void SetCellEditing(bool) override {}
  void EnableOtherWindows(bool) override {}

 private:
  int RecordCount() const override { return window_.RecordCount; }
  void SetRecordCount(int count) override { window_.SetRecordCount(count); }
  int TopOffset() const override { return window_.TopOffset; }
  int RowCount() const override { return window_.RowCount; }
  int HeaderRows() const override { return window_.HeaderRows; }
  int CurrentRecord() const override { return window_.CurrentRecord(); }
  void GoToRecord(int record) override { window_.GoToRecord(record); }
  void SetTopRecord(int top) override { window_.SetTopRecord(top); }
  void SetCellText(int, int, const std::string&) override {}
  void SetCellMarks(int, int, int, int) override {}
  void SetSortColumn(int) override {}
  void ShowSortButtons(bool) override {}

  TGridWindow window_;
};

}  // namespace tw
