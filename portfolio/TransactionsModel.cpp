/*
 * Shows the Portfolio's transactions as rows of an entry window and carries out adding, editing
 * and deleting them. A row position becomes a record number through the order table, and the
 * record is then read from the Portfolio. The user's changes go through the Dialog callback, which
 * works on a copy, and only an accepted result reaches Posting, which does the writing. Warnings
 * about later transfers are given on the way and do not stop the change.
 */
#include "portfolio/TransactionsModel.h"

#include "base/FileKinds.h"
#include "base/MessageBox.h"
#include "base/NumberFormat.h"
#include "controls/DataGridCell.h"
#include "data/Portfolio.h"
#include "services/GenSwitch.h"

namespace tw {
namespace {

// Case matters in these lists: E and e are different types. Type M has a dash for price and number
// but shows its amount, while X has a dash in all three columns.
constexpr std::string_view kNoPriceTypes = "EKTetQMX";
constexpr std::string_view kNoNumberTypes = "MQX";
constexpr std::string_view kNoAmountTypes = "EKTetX";

bool OneOf(std::string_view letters, char letter) {
  return letter != 0 && letters.find(letter) != std::string_view::npos;
}

std::string Dash(int spaces) { return std::string(spaces, ' ') + "-"; }

std::string Amount(double value, int decimals, bool keepZeros) {
  return GridNumberText(value, 13, decimals, true, keepZeros, false);
}

void Tell(const TEntryWarning& warning) {
  TaskMsgDlg(warning.Heading, warning.Text, false, MsgKind::Information, mbOK);
}

}  // namespace

// Posting gets the same Portfolio that portfolio_ refers to, so a row read after a change shows
// what was posted. All three arguments must outlive the model.
TTransactionsModel::TTransactionsModel(TPortfolio& portfolio, TBankAccount& account,
                                       TBankPostingJournal& journal)
    : TEntryWindowModel(fkPortfolio), Posting(portfolio, account, journal), portfolio_(portfolio) {}

int TTransactionsModel::Count() const { return portfolio_.Transactions.Count(); }
int TTransactionsModel::Capacity() const { return TTransactions::kCapacity; }

std::vector<TEntryColumn> TTransactionsModel::Columns() const {
  std::vector<TEntryColumn> columns = {{"Security", 24, 'L', 'A', ""}, {"Date", 9, 'C', 'D', ""},
                                       {"Type", 6, 'L', 0, ""},        {"Price", 13, 'C', 0, ""},
                                       {"Number", 13, 'C', 0, ""},     {"Amount", 13, 'C', 0, ""}};
  if (ShowReference) columns.push_back({"Reference", 16, 'L', 'R', ""});
  return columns;
}

// Positions count from 1 and follow the sort, while record numbers do not, so a position must pass
// through here before Rec is called. With 10 transactions, positions 0 and 11 both give 0.
int TTransactionsModel::RecordAt(int pos) const {
  return pos >= 1 && pos <= Count() ? portfolio_.Transactions.Order(kOrder).At(pos) : 0;
}

TEntryCells TTransactionsModel::RowCells(int pos) const {
  const TTransactionRec& t = portfolio_.Transactions.Rec(RecordAt(pos));
  const char type = t.TransType;
  const bool known = t.Security >= 1 && t.Security <= portfolio_.Securities.Count();
  // The cells stand in the order of Columns. Number and total lose their sign, so a stored -500
  // reads as 500 and the type letter has to tell which way the shares went. A record without a
  // valid security gets an empty name.
  TEntryCells cells = {
      known ? portfolio_.Securities.Rec(t.Security).Name : std::string(),
      t.DateText,
      "   " + std::string(1, type ? type : ' ') + (t.TransferDate.empty() ? "" : " [t]"),
      OneOf(kNoPriceTypes, type) ? Dash(16) : Amount(t.Price, 3, false),
      OneOf(kNoNumberTypes, type) ? Dash(16) : Amount(std::abs(t.Number), 3, false),
      OneOf(kNoAmountTypes, type) ? Dash(18) : Amount(std::abs(t.Total), 2, true)};
  // Hangs on the same flag as the last column in Columns; otherwise rows and headings would differ
  // in length.
  if (ShowReference) cells.push_back(t.Reference);
  return cells;
}

TEntryMarks TTransactionsModel::RowMarks(int pos) const {
  const int security = portfolio_.Transactions.Rec(RecordAt(pos)).Security;
  if (security < 1 || security > portfolio_.Securities.Count()) return {};
  const TSecurityRec& s = portfolio_.Securities.Rec(security);
  return {s.TargetMark, s.StopMark};
}

char TTransactionsModel::SortLetter() const { return portfolio_.Transactions.Sort.Letter; }

void TTransactionsModel::SetSortLetter(char letter) {
  portfolio_.Transactions.Sort.Letter = letter;
}

void TTransactionsModel::SortKeeping(int& pos) {
  portfolio_.SortTransactions(kOrder, pos);
  // Cleared once the order is fresh, so that ResortDue does not ask for the same sort again.
  portfolio_.Transactions.Sort.ResortNeeded = false;
}

void TTransactionsModel::Exchange(int& pos, int pos2) {
  portfolio_.Transactions.ExchangeOrder(kOrder, pos, pos2);
}

bool TTransactionsModel::ResortDue() const { return portfolio_.Transactions.Sort.ResortNeeded; }

TEntryWarning TTransactionsModel::FullWarning() const {
  // The 2500 is written into the text and not taken from Capacity(), so a change of the capacity
  // has to be made here too.
  return {"Portfolio File Full",
          "There is no room to enter more transactions in this file.\r\r"
          "The maximum number is 2500.\r\r"
          "You may need to delete some old securities that have been"
          " sold or start another Portfolio."};
}

bool TTransactionsModel::AddRecordAt(int pos) {
  // An edit or delete begun earlier may have left its Bank entry remembered, even if it was
  // cancelled; a new transaction has none.
  Posting.Bank.Forget();
  TTransactionRec blank;
  ClearTransactionRecord(blank);
  // Without a Dialog the result is the same as a Cancel, and nothing is added.
  const std::optional<TTransactionRec> added = Dialog ? Dialog(imAdd, blank) : std::nullopt;
  if (!added) return false;
  // Checked after the dialog, unlike for an edit, because a blank record has no security or date
  // to check until the user has entered them.
  Posting.CheckLaterTransfer(*added, "add");
  return Posting.Add(pos, *added) > 0;
}

std::optional<TEntryWarning> TTransactionsModel::EditRefusal(const TTransactionRec& t) const {
  if (TransferredIn(t))
    return TEntryWarning{
        "Share Transfer",
        "This transaction shows a transfer of shares from another Portfolio.\r\r"
        "You cannot edit it. If it is wrong then delete it and/or edit/delete the transfer"
        " itself in the donor Portfolio [" +
            t.LinkedFile + DottedExtension(fkPortfolio) +
            "].\r\r[ The transaction Type for the transfer in the donor Portfolio will be T. ]"};
  // The lower-case letters e and k are the received side of a demerger or takeover. The upper-case
  // E and K, the event itself, are not refused, and the texts send the user there.
  if (t.TransType == 'e')
    return TEntryWarning{"Company Demerger",
                         "This transaction denotes that this security was demerged from "
                         "another.\r\rYou cannot edit it. If it is wrong then edit the demerger "
                         "itself.\r\r[ The transaction type for the demerger will be E. ]"};
  if (t.TransType == 'k')
    return TEntryWarning{"Company Takeover",
                         "This transaction is the result of a takeover of another company.\r\r"
                         "You cannot edit it. If it is wrong then edit the takeover itself.\r\r"
                         "[ The transaction type for the takeover will be K. ]"};
  if (t.TransType == 'X')
    return TEntryWarning{"Name Change",
                         "This transaction records a change in the security name.\r\r"
                         "The old name was: " +
                             t.OtherName +
                             "\r\rYou cannot edit it. If it is wrong then delete this "
                             "transaction and the security will revert to its original "
                             "name.\r\rYou can then add a revised entry."};
  return std::nullopt;
}

bool TTransactionsModel::EditRecordAt(int pos) {
  const int n = RecordAt(pos);
  // A copy, so the dialog and the checks work on the record as it was stored.
  const TTransactionRec record = portfolio_.Transactions.Rec(n);
  if (const std::optional<TEntryWarning> refusal = EditRefusal(record)) {
    Tell(*refusal);
    return false;
  }
  Posting.CheckLaterTransfer(record, "edit");
  // The Bank entry is remembered from the stored record, before the dialog can change the Bank
  // file, date or amount by which it is known.
  Posting.RememberBankEntry(record);
  const std::optional<TTransactionRec> edited = Dialog ? Dialog(imEdit, record) : std::nullopt;
  if (!edited) return false;
  Posting.Edit(n, *edited);
  return true;
}

bool TTransactionsModel::MayDelete(int pos) {
  // The entry is noted while the record still exists; DeleteRecordAt gets only a position and
  // removes the record.
  const TTransactionRec& record = portfolio_.Transactions.Rec(RecordAt(pos));
  Posting.CheckLaterTransfer(record, "delete");
  Posting.RememberBankEntry(record);
  return true;
}

bool TTransactionsModel::ConfirmDeleteAt(int pos) {
  // Only whether the dialog was accepted counts; the record it returns is not used. Without a
  // Dialog nothing is confirmed.
  return Dialog && Dialog(imDelete, portfolio_.Transactions.Rec(RecordAt(pos))).has_value();
}

void TTransactionsModel::DeleteRecordAt(int pos) { Posting.Delete(RecordAt(pos)); }

void TTransactionsModel::ShowStatus() const {
  GenSwitch().ShowGridPosition(CurrentPos(), Count(), Capacity());
  // On the blank row, or for a record without a valid security, both texts are empty, so no
  // earlier security stays behind as the current one.
  const auto [name, code] = ActiveName();
  GenSwitch().SetCurrentSecurity(name, code, fkPortfolio);
}

std::pair<std::string, std::string> TTransactionsModel::ActiveName() const {
  // Tested first, as the blank row has no record to read.
  if (OnBlankRow()) return {};
  const int security = portfolio_.Transactions.Rec(RecordAt(CurrentPos())).Security;
  if (security < 1 || security > portfolio_.Securities.Count()) return {};
  const TSecurityRec& record = portfolio_.Securities.Rec(security);
  return {record.Name, record.Code};
}

std::string TTransactionsModel::CostsHint() const {
  return "Edit total dealing costs incurred [currently " + portfolio_.Currencies.BaseSymbol() +
         FormatReal(0, 2, portfolio_.TotalDealingCosts) + "]";
}

std::string TTransactionsModel::ReportHint() const {
  return OnBlankRow() ? "Report of all transactions"
                      : "Report of all transactions for highlighted security";
}

bool TTransactionsModel::EditTotalCosts(
    const std::function<std::optional<double>(const std::string& symbol, double total)>& edit) {
  // Sort mode ends before the dialog opens and stays off even if the user cancels.
  SetSortMode(false);
  const std::optional<double> total =
      edit(portfolio_.Currencies.BaseSymbol(), portfolio_.TotalDealingCosts);
  // An empty optional is a Cancel, whereas a total of 0 is a valid answer and is stored.
  if (!total) return false;
  portfolio_.TotalDealingCosts = *total;
  MarkChanged();
  Notify(Hooks.UpdateCommands);
  return true;
}

}  // namespace tw
