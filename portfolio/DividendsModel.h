#pragma once
// The dividends window's part of the entry-window rules: its columns (the
// foreign-income columns in a wide window while foreign income is shown,
// the holding column in a window wide enough), its rows, its sorts of the
// dividend records, the Dividend dialog, the ordinary-dividend total, and
// every change made through the dividend posting service
// (DividendPosting.h), which keeps the Bank files, the companion
// transactions and the total in step.
#include <functional>
#include <optional>
#include <string>

#include "controls/EntryWindowModel.h"
#include "controls/ItemCheck.h"
#include "portfolio/DividendPosting.h"

namespace tw {

// The Dividend dialog as the window calls it: the mode and a copy of the
// dividend; the dividend as OK leaves it, or nothing on Cancel.
using TDividendDialog =
    std::function<std::optional<TDividendEntry>(TItemMode mode, const TDividendEntry& entry)>;

class TDividendsModel : public TEntryWindowModel {
 public:
  // Client widths above this show the foreign-income columns (with the
  // option on).
  static constexpr int kWideWidth = 750;
  // Client widths from these on show the holding column, with and without
  // the foreign-income columns.
  static constexpr int kHoldingWidthFid = 821;
  static constexpr int kHoldingWidth = 701;

  TDividendsModel(TPortfolio& portfolio, TBankAccount& account, TBankPostingJournal& journal);

  TDividendDialog Dialog;
  TDividendPosting Posting;
  bool Wide = false;
  bool ShowHolding = true;
  // Sets Wide and ShowHolding for a client width; true when either changed.
  bool FitWidth(int clientWidth, bool showFid);

  int Count() const override;
  int Capacity() const override;
  std::vector<TEntryColumn> Columns() const override;
  TEntryCells RowCells(int pos) const override;
  // The security's stop-loss and target glyphs beside its name.
  TEntryMarks RowMarks(int pos) const override;
  char SortLetter() const override;
  void SetSortLetter(char letter) override;
  void SortKeeping(int& pos) override;
  void Exchange(int& pos, int pos2) override;
  bool ResortDue() const override;
  TEntryWarning FullWarning() const override;
  // Room is made by the dividends old enough to be dropped.
  bool FullForAdd() override;
  bool AddRecordAt(int pos) override;
  bool EditRecordAt(int pos) override;
  bool ConfirmDeleteAt(int pos) override;
  void DeleteRecordAt(int pos) override;
  bool MayDelete(int pos) override;
  // Also the row's security becomes the active name.
  void ShowStatus() const override;

  // The name and code of the current row's security; empty on the blank row.
  std::pair<std::string, std::string> ActiveName() const;
  // The Total button's hint, with the ordinary-dividend total.
  std::string TotalHint() const;
  std::string ReportHint() const;
  // The ordinary-dividend total as the Total dialog edits it; the Portfolio
  // counts as modified. `edit` gets the base currency's symbol and the
  // total, and gives the new total on OK.
  bool EditTotalDividends(
      const std::function<std::optional<double>(const std::string& symbol, double total)>& edit);

 private:
  TPortfolio& portfolio_;
};

}  // namespace tw
