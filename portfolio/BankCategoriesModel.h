#pragma once
// The bank categories window's part of the entry-window rules: its two
// columns over the Bank file's categories in display order, the sorts 'A'
// by code and 'M' manual, the Category dialog, the ten reserved categories
// that can be neither edited nor deleted, and the renumbering of the
// transactions when a category goes.
#include <functional>
#include <optional>
#include <string_view>

#include "controls/EntryWindowModel.h"
#include "controls/ItemCheck.h"
#include "data/BankCategories.h"

namespace tw {

class TBankAccount;

using TBankCategoryDialog =
    std::function<std::optional<TBankCategoryRec>(TItemMode mode, const TBankCategoryRec&)>;

// A category number below 1, or a code equal (case counting) to one of the
// ten codes the Portfolio posts with.
bool IsReservedCategory(int number, std::string_view code);

class TBankCategoriesModel : public TEntryWindowModel {
 public:
  explicit TBankCategoriesModel(TBankAccount& account);

  TBankCategoryDialog Dialog;
  // Told the number of a category that went (the report's choices).
  std::function<void(int number)> CategoryDeleted;

  int Count() const override;
  int Capacity() const override;
  std::vector<TEntryColumn> Columns() const override;
  TEntryCells RowCells(int pos) const override;
  char SortLetter() const override;
  void SetSortLetter(char letter) override;
  void SortKeeping(int& pos) override;
  void Exchange(int& pos, int pos2) override;
  bool ResortDue() const override;
  TEntryWarning FullWarning() const override;
  bool AddRecordAt(int pos) override;
  bool EditRecordAt(int pos) override;
  bool ConfirmDeleteAt(int pos) override;
  void DeleteRecordAt(int pos) override;
  // Reserved categories and categories that transactions carry stay.
  bool MayDelete(int pos) override;
  // Also switches the confirmation on again.
  void Deactivate() override;

  // The record number shown at pos; 0 past the categories.
  int RecordAt(int pos) const;

 private:
  bool RefuseReserved(int pos) const;

  TBankAccount& account_;
};

}  // namespace tw
