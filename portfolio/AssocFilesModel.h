#pragma once
// The associated-files window's part of the entry-window rules: one of the
// Portfolio's two lists (associated Portfolio files, associated Bank
// files) at a time, each with its own order and remembered place; the
// description of each entry read from its file whenever its row is shown;
// entries are added and deleted, never edited.
#include <array>

#include "controls/EntryWindowModel.h"
#include "portfolio/EntryDialogs.h"

namespace tw {

class TPortfolio;

class TAssocFilesModel : public TEntryWindowModel {
 public:
  explicit TAssocFilesModel(TPortfolio& portfolio) : TEntryWindowModel(1), portfolio_(portfolio) {}

  TAssocFileDialog Dialog;

  // The Bank list is shown (else the Portfolio list).
  bool ShowsBankFiles() const { return bank_; }
  // Shows the other list: the place in the list left is remembered; the
  // list shown comes back to its own remembered place, or to its blank row
  // the first time. Nothing when the list is shown already.
  void SelectList(bool bank);
  // "Associated files [Portfolio]:" or "... [Bank]:".
  std::string Label() const;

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
  bool EditRecordAt(int) override { return false; }
  bool ConfirmDeleteAt(int pos) override;
  void DeleteRecordAt(int pos) override;
  bool Edits() const override { return false; }
  // A double click or Enter on a row does nothing here.
  void OpenRow() override {}
  // A click in the grid: the user takes over the order.
  void GridClicked();

  TAssocFiles& List() const;

 private:
  struct TPlace {
    int record = 0;
    int top = 0;
    bool shown = false;
  };

  TPortfolio& portfolio_;
  bool bank_ = false;
  std::array<TPlace, 2> places_{};
};

}  // namespace tw
