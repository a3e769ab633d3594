#pragma once
// The screen names dialog without its widgets: up to five names for a
// screen's charts, in order and without gaps, and one comparison name.
// The user adds names through the chart-name dialog, deletes them, moves
// them up and down, and moves the last name into the comparison slot and
// back; the buttons act on the list that has the focus. The chart window
// fills the names, shows the dialog and takes them back on OK.
#include <array>
#include <functional>

#include "charting/NameData.h"

namespace tw {

class TChartNameDialog;

class TScreenNamesModel {
 public:
  static constexpr int kNames = 5;
  static constexpr int kComparison = 6;

  explicit TScreenNamesModel(TChartNameDialog& names) : names_(names) {}

  // Slots 1..5 the names in order, 6 the comparison name; an empty name is
  // a free slot.
  std::array<TNameRecord, kComparison + 1> ScreenNames{};
  // The active name, 1..5; 0 for none.
  int ActiveIndex = 0;
  bool StartWithComparison = false;
  // Called before the chart-name dialog is shown to add a name (its view
  // places it and sets its help context).
  std::function<void()> BeforeNameDialog;

  // --- The dialog's state ---
  bool ComparisonActive() const { return comparisonActive_; }
  // The names list's selected row (from 0; -1 none) and whether the
  // comparison row is selected.
  int Row() const { return row_; }
  bool ComparisonSelected() const { return comparisonSelected_; }
  int NameCount() const;
  bool CanAdd() const;
  bool CanDelete() const;
  bool CanUp() const;
  bool CanDown() const;

  // --- The user's actions ---
  // Opening: the active row, the list with the focus, and Add at once when
  // that list is empty.
  void Activate();
  void EnterList(bool comparison);
  void SelectRow(int row);
  void Add();
  void Delete();
  void Up();
  void Down();
  // OK: the selected row becomes the active name.
  void Accept() { ActiveIndex = row_ + 1; }

 private:
  void Exchange(int a, int b) { std::swap(ScreenNames[a], ScreenNames[b]); }
  // The comparison name the chart design options name, loaded without
  // showing the dialog; false when there is none or the user declined it.
  bool TakeDesignComparator();

  TChartNameDialog& names_;
  bool comparisonActive_ = false;
  bool comparisonSelected_ = false;
  int row_ = -1;
};

}  // namespace tw
