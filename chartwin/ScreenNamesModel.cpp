/*
 * Edits a chart screen's names and its one comparison name. Names fill slots 1 to 5 without gaps
 * and the comparison has slot 6, while row_ counts from 0, so a row's slot is row_ + 1. Add,
 * Delete, Up and Down check the matching Can function, then act on the list comparisonActive_
 * marks. Activate comes first, as it derives the row and the active list from the fields the
 * caller filled.
 */
#include "chartwin/ScreenNamesModel.h"

#include <algorithm>

#include "base/MenuPaths.h"
#include "base/MessageBox.h"
#include "companies/ChartPorts.h"
#include "data/PriceDataList.h"
#include "settings/ChartDefaults.h"

namespace tw {

// Counts up to the first free slot, so a gap would hide the names after it.
int TScreenNamesModel::NameCount() const {
  int count = 0;
  while (count < kNames && !ScreenNames[count + 1].Name.empty()) ++count;
  return count;
}

bool TScreenNamesModel::CanAdd() const {
  return comparisonActive_ ? ScreenNames[kComparison].Name.empty() : NameCount() < kNames;
}

bool TScreenNamesModel::CanDelete() const {
  return comparisonActive_ ? !ScreenNames[kComparison].Name.empty() : NameCount() > 0;
}

bool TScreenNamesModel::CanUp() const {
  return comparisonActive_ ? !ScreenNames[kComparison].Name.empty() : row_ > 0;
}

bool TScreenNamesModel::CanDown() const { return !comparisonActive_ && NameCount() > 0; }

void TScreenNamesModel::Activate() {
  comparisonActive_ = StartWithComparison;
  const int count = NameCount();
  // An index of 0 or past the last name falls back to the first name.
  if (count > 0 && (ActiveIndex <= 0 || ActiveIndex > count)) ActiveIndex = 1;
  row_ = count > 0 ? ActiveIndex - 1 : -1;
  comparisonSelected_ = comparisonActive_ && !ScreenNames[kComparison].Name.empty();
  const int first = comparisonActive_ ? kComparison : 1;
  if (ScreenNames[first].Name.empty()) Add();
}

void TScreenNamesModel::EnterList(bool comparison) {
  if (comparisonActive_ && !comparison) comparisonSelected_ = false;
  comparisonActive_ = comparison;
  if (comparison) comparisonSelected_ = !ScreenNames[kComparison].Name.empty();
}

void TScreenNamesModel::SelectRow(int row) {
  if (row >= 0 && row < NameCount()) row_ = row;
}

// On false, Add goes on to show the chart-name dialog.
bool TScreenNamesModel::TakeDesignComparator() {
  const std::string& name = ChartDesign.CompareName;
  const std::string file = NamesIndex().FileOfCodeOrName(name, ChartDesign.CompareCode);
  if (name.empty() || file.empty()) return false;
  if (TaskMsgDlg("Compare With",
                 "Compare with " + name + "\r\r[Set in " + MenuPath(TMenuPlace::ChartDesign) + "]",
                 true, MsgKind::Confirmation, mbYesNo) != mrYes)
    return false;
  names_.UseCompaniesSource(file);
  names_.SelectCompaniesName(file, name, ChartDesign.CompareCode);
  ScreenNames[kComparison] = names_.NameData();
  comparisonSelected_ = true;
  return true;
}

void TScreenNamesModel::Add() {
  if (!CanAdd()) return;
  if (BeforeNameDialog) BeforeNameDialog();
  if (comparisonActive_ && TakeDesignComparator()) return;
  if (comparisonActive_) names_.SetCaptionOverride("Select Comparator");
  const bool ok = names_.Execute();
  // Taken off even after a cancel, or the next ordinary name would be asked for under the
  // comparator caption.
  names_.SetCaptionOverride({});
  if (!ok || names_.NameData().Name.empty()) return;
  if (comparisonActive_) {
    ScreenNames[kComparison] = names_.NameData();
    comparisonSelected_ = true;
  } else {
    const int slot = NameCount() + 1;
    ScreenNames[slot] = names_.NameData();
    row_ = slot - 1;
  }
}

void TScreenNamesModel::Delete() {
  if (!CanDelete()) return;
  if (comparisonActive_) {
    ClearNameRecord(ScreenNames[kComparison]);
    comparisonSelected_ = false;
    return;
  }
  if (row_ < 0) return;
  const int count = NameCount();
  // Later names close the gap. Deleting row 2 of three clears slot 3 and leaves row_ = min(2, 1) =
  // 1; deleting the only name leaves -1.
  for (int slot = row_ + 1; slot < count; ++slot) ScreenNames[slot] = ScreenNames[slot + 1];
  ClearNameRecord(ScreenNames[count]);
  row_ = std::min(row_, count - 2);
}

void TScreenNamesModel::Up() {
  if (!CanUp()) return;
  if (!comparisonActive_) {
    Exchange(row_ + 1, row_);
    --row_;
    return;
  }
  // The comparison takes the first free slot, or changes places with the fifth name when all are
  // filled.
  const int count = NameCount();
  Exchange(kComparison, count < kNames ? count + 1 : kNames);
  row_ = NameCount() - 1;
  comparisonActive_ = false;
  comparisonSelected_ = false;
}

void TScreenNamesModel::Down() {
  if (!CanDown() || row_ < 0) return;
  const int count = NameCount();
  if (row_ < count - 1) {
    Exchange(row_ + 1, row_ + 2);
    ++row_;
    return;
  }
  // An occupied comparison comes back as the last name and the count stays; an empty one shortens
  // the list by one.
  Exchange(count, kComparison);
  row_ = NameCount() - 1;
  comparisonActive_ = true;
  comparisonSelected_ = true;
}

}  // namespace tw
