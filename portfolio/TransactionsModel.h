#pragma once
// The transactions window's part of the entry-window rules: its columns
// (the Reference column only in a wide window), its rows with dashes where
// a type has no such amount, its sorts of order table 1, the Transaction
// dialog, the transactions it refuses to edit, and every change made
// through the posting service (TransPosting.h), which keeps the Bank files,
// the dealing-cost total and the holdings in step.
#include <functional>
#include <optional>
#include <string>

#include "controls/EntryWindowModel.h"
#include "controls/ItemCheck.h"
#include "portfolio/TransPosting.h"

namespace tw {

class TPortfolio;

// The Transaction dialog as the window calls it: the mode and a copy of the
// record; the record as OK leaves it, or nothing on Cancel.
using TTransactionDialog =
    std::function<std::optional<TTransactionRec>(TItemMode mode, const TTransactionRec& record)>;

class TTransactionsModel : public TEntryWindowModel {
 public:
  static constexpr int kOrder = 1;  // the window's order table
  // Client widths above this show the Reference column.
  static constexpr int kReferenceWidth = 700;

  TTransactionsModel(TPortfolio& portfolio, TBankAccount& account, TBankPostingJournal& journal);

  TTransactionDialog Dialog;
  TTransPosting Posting;
  // Set by the window from its client width.
  bool ShowReference = true;

  int Count() const override;
  int Capacity() const override;
  std::vector<TEntryColumn> Columns() const override;
  TEntryCells RowCells(int pos) const override;
  TEntryMarks RowMarks(int pos) const override;
  char SortLetter() const override;
  void SetSortLetter(char letter) override;
  void SortKeeping(int& pos) override;
  void Exchange(int& pos, int pos2) override;
  bool ResortDue() const override;
  TEntryWarning FullWarning() const override;
  bool AddRecordAt(int pos) override;
  // Refuses, telling why, transfers in, the received side of demergers and
  // takeovers, and name changes.
  bool EditRecordAt(int pos) override;
  bool ConfirmDeleteAt(int pos) override;
  void DeleteRecordAt(int pos) override;
  // Warns of a later transfer; the delete goes on.
  bool MayDelete(int pos) override;
  // Also the row's security becomes the active name.
  void ShowStatus() const override;

  // The record number shown at pos; 0 past the transactions.
  int RecordAt(int pos) const;
  // The name and code of the current row's security; empty on the blank row.
  std::pair<std::string, std::string> ActiveName() const;
  // The Costs button's hint, with the running total of dealing costs.
  std::string CostsHint() const;
  // The Report button's hint.
  std::string ReportHint() const;
  // The running total of dealing costs as the Total dialog edits it; the
  // Portfolio counts as modified. The edit is the caller's: `edit` gets the
  // base currency's symbol and the total, and gives the new total on OK.
  bool EditTotalCosts(
      const std::function<std::optional<double>(const std::string& symbol, double total)>& edit);

 private:
  // The refusal of a record that cannot be edited; nothing when it can.
  std::optional<TEntryWarning> EditRefusal(const TTransactionRec& record) const;

  TPortfolio& portfolio_;
};

}  // namespace tw
