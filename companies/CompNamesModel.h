#pragma once
// The names window's part of the entry-window rules over the loaded
// Companies file: three columns (name, code or "-", price range), the
// display order (table 2 of the price table, 'A' by name, 'C' by code, 'M'
// manual) shared with the prices window, and the chart entry dialog. Every
// change keeps the alphabetical order (table 1) sorted, the index of all
// names in step unless the file is locked, and the matching Portfolio in
// step while matching files are used.
#include <functional>
#include <optional>
#include <string>

#include "controls/EntryWindowModel.h"
#include "controls/ItemCheck.h"
#include "data/DatePricesName.h"

namespace tw {

class TCompanies;
class TDatePrices;
class TSelectedList;

// The chart entry dialog as the names window calls it: a copy of the
// record, the mode and the record's number (0 for a new name); the edited
// record on OK, nothing on Cancel.
using TChartEntryDialog = std::function<std::optional<TDatePricesName>(
    TItemMode mode, const TDatePricesName& record, int recordNumber)>;

class TCompNamesModel : public TEntryWindowModel {
 public:
  static constexpr int kOrder = 2;  // the window's order table

  // lists: the program's download list, whose entries give CodeOfName.
  TCompNamesModel(TCompanies& companies, TSelectedList& lists);

  TChartEntryDialog Dialog;
  // The code of a name in the current data source's download list; empty
  // when the list does not hold it.
  std::function<std::string(const std::string& name)> CodeOfName;
  // Opens the matching Portfolio's securities window (where a matched name
  // is deleted from both files).
  std::function<void()> OpenSecurities;

  int Count() const override;
  int Capacity() const override;
  std::vector<TEntryColumn> Columns() const override;
  TEntryCells RowCells(int pos) const override;
  char SortLetter() const override;
  void SetSortLetter(char letter) override;
  void SortKeeping(int& pos) override;
  void Exchange(int& pos, int pos2) override;
  bool ResortDue() const override { return resortDue_; }
  TEntryWarning FullWarning() const override;
  bool AddRecordAt(int pos) override;
  bool EditRecordAt(int pos) override;
  // A name of a file matched with the loaded Portfolio is deleted from both
  // through the Portfolio: the user is asked which.
  bool MayDelete(int pos) override;
  bool ConfirmDeleteAt(int pos) override;
  void DeleteRecordAt(int pos) override;
  void AfterChange() override;
  // Confirmation back on, and the order sorted when a change left it
  // unsorted.
  void Deactivate() override;
  // The position among the names, and the row's name becomes the active
  // name.
  void ShowStatus() const override;

  // The record number shown at pos; 0 past the names.
  int RecordAt(int pos) const;
  // The name and code cells of the current row ("-" for an empty code);
  // empty on the blank row.
  std::pair<std::string, std::string> ActiveName() const;
  // With a code: the first position whose code is exactly it; else the
  // first whose name is exactly the name; 1 when none.
  int PositionOf(const std::string& name, const std::string& code) const;
  // Fills each empty code from CodeOfName in window order; when one was
  // filled the file counts as changed and the index is rebuilt. Returns how
  // many were.
  int AddCodeNames();
  // The loaded file's name is the one the names window showed last.
  void RememberFile() const;

 private:
  TDatePrices& Table() const;
  void SortByName();
  static bool FileLocked();
  static void IndexName(const TDatePricesName& record, double price, const std::string& date);
  static void UnindexName(const std::string& name);

  TCompanies& companies_;
  bool resortDue_ = false;
  std::function<void()> matching_;
};

}  // namespace tw
