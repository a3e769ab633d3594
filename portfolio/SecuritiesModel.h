#pragma once
// The securities window's part of the entry-window rules: its four
// columns, its order (table 3 of the securities, 'A' by name, 'C' by
// code, 'M' manual), the Security dialog, the names of the matching
// Companies file, and filling empty codes from the download list.
#include <functional>
#include <string>

#include "controls/EntryWindowModel.h"
#include "portfolio/EntryDialogs.h"

namespace tw {

class TPortfolio;
class TSelectedList;

class TSecuritiesModel : public TEntryWindowModel {
 public:
  static constexpr int kOrder = 3;  // the window's order table

  // lists: the program's download list, whose entries give CodeOfName.
  TSecuritiesModel(TPortfolio& portfolio, TSelectedList& lists);

  TSecurityDialog Dialog;
  // The code of a name in the current data source's download list; empty
  // when the list does not hold it.
  std::function<std::string(const std::string& name)> CodeOfName;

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
  // The matching Companies file follows the change.
  void AfterChange() override;
  // Besides the window's own order, the name order and the price window's
  // order are sorted when an add or edit left them unsorted; the
  // confirmation is switched on again.
  void Deactivate() override;
  // Also the security's numbers of transactions and dividends, and the
  // security becomes the active name.
  void ShowStatus() const override;

  // The record number shown at pos; 0 past the securities.
  int RecordAt(int pos) const;
  // The name and code cells of the current row ("-" for an empty code);
  // empty on the blank row.
  std::pair<std::string, std::string> ActiveName() const;
  // The first position whose code equals code exactly, else whose name
  // equals name exactly (code empty); 1 when none.
  int PositionOf(const std::string& name, const std::string& code) const;
  // Fills each empty code from CodeOfName, in window order; marks the
  // Portfolio changed when one was filled. Returns how many were.
  int AddCodeNames();

 private:
  void SetResortFlags();

  TPortfolio& portfolio_;
  std::function<void()> matching_;
};

}  // namespace tw
