#pragma once
// The types-of-security window's part of the entry-window rules: five
// columns under two title lines, the order ('A' by name or 'M' manual),
// the Type of Security dialog, and no deleting of a type that securities
// still have.
#include "controls/EntryWindowModel.h"
#include "portfolio/EntryDialogs.h"

namespace tw {

class TPortfolio;

class TInstrumentsModel : public TEntryWindowModel {
 public:
  explicit TInstrumentsModel(TPortfolio& portfolio) : TEntryWindowModel(1), portfolio_(portfolio) {}

  TInstrumentDialog Dialog;

  int Count() const override;
  int Capacity() const override;
  std::vector<TEntryColumn> Columns() const override;
  // The tax rate shows the percentage of the type's rate in the Tax Rates
  // options as they are now.
  TEntryCells RowCells(int pos) const override;
  char SortLetter() const override;
  void SetSortLetter(char letter) override;
  void SortKeeping(int& pos) override;
  void Exchange(int& pos, int pos2) override;
  bool ResortDue() const override;
  TEntryWarning FullWarning() const override;
  bool AddRecordAt(int pos) override;
  bool EditRecordAt(int pos) override;
  // "Securities Entered" while a security has the type.
  bool MayDelete(int pos) override;
  bool ConfirmDeleteAt(int pos) override;
  // Later types' securities follow their type's new number.
  void DeleteRecordAt(int pos) override;

  int RecordAt(int pos) const;

 private:
  TPortfolio& portfolio_;
};

}  // namespace tw
