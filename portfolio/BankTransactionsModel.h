#pragma once
// The bank transactions window's part of the entry-window rules: its six
// columns over the Bank file's transactions (display order is record
// order), the sorts 'A' description, 'D' date, 'R' reference and 'M'
// manual, the Bank Transaction dialog, the "balance after" text of the
// status bar, the Balances dialog, and the other side of a transfer
// posted into the other Bank file.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "controls/EntryWindowModel.h"
#include "controls/ItemCheck.h"
#include "data/BankTransactions.h"

namespace tw {

class TBankAccount;

// What the Bank Transaction dialog gives back on OK.
struct TBankDialogAnswer {
  TBankTransactionRec Entry;
  std::string TransferFile;  // the other Bank file of a transfer, without extension
};
using TBankTransactionDialog =
    std::function<std::optional<TBankDialogAnswer>(TItemMode mode, const TBankTransactionRec&)>;

// The four values of the Balances dialog.
struct TAccountBalances {
  double Opening = 0;
  double Receipts = 0;
  double Payments = 0;
  double Current = 0;
};
// The dialog: the current balance on OK.
using TBalanceDialog = std::function<std::optional<double>(const TAccountBalances&)>;

// The code of the reserved category of transfers between Bank files.
inline constexpr char kTransferCode[] = "Trnf";

// Whether the Bank file name (without extension) is the open Bank file, by
// resolved path or by name without regard to case: a transfer never goes
// there, not even into another file whose name differs only in case.
bool NamesOpenBankFile(std::string_view name);

// The balance after the entry at pos (after every entry on the blank row):
// the account balance less every later entry, as "-" (when below 0), the
// currency symbol and the amount with 2 decimals ("-£12.50").
std::string BalanceAfterText(const TBankTransactions& transactions, int pos);
// Receipts: the sum of the amounts above 0; payments: of minus the rest;
// opening = payments + current - receipts.
TAccountBalances AccountBalances(const TBankTransactions& transactions);

class TBankTransactionsModel : public TEntryWindowModel {
 public:
  explicit TBankTransactionsModel(TBankAccount& account);

  TBankTransactionDialog Dialog;
  TBalanceDialog BalanceDialog;

  int Count() const override;
  // The grid's and the status bar's limit; Add itself is refused only
  // when no entry dated before the deletion date can make room.
  int Capacity() const override;
  std::vector<TEntryColumn> Columns() const override;
  TEntryCells RowCells(int pos) const override;
  char SortLetter() const override;
  void SetSortLetter(char letter) override;
  void SortKeeping(int& pos) override;
  void Exchange(int& pos, int pos2) override;
  bool ResortDue() const override;
  TEntryWarning FullWarning() const override { return {}; }
  bool FullForAdd() override;
  bool AddRecordAt(int pos) override;
  bool EditRecordAt(int pos) override;
  bool ConfirmDeleteAt(int pos) override;
  void DeleteRecordAt(int pos) override;
  // Posts the other side of a transfer just added.
  void AfterChange() override;
  // The position and the balance after the highlighted entry.
  void ShowStatus() const override;
  // Also switches the confirmation on again.
  void Deactivate() override;

  // "Balance": sets the account balance from the Balances dialog.
  void Balances();

 private:
  void PostTransfer(const TBankTransactionRec& entry, const std::string& file);

  TBankAccount& account_;
  std::function<void()> transfer_;
};

}  // namespace tw
