#include "data/BankTransactions.h"

#include <algorithm>

#include "base/DateSerial.h"
#include "base/Globals.h"
#include "base/MenuPaths.h"
#include "base/MessageBox.h"
#include "base/Numbers.h"
#include "base/TextCompare.h"
#include "data/NamedFiles.h"

namespace tw {

namespace {

constexpr int kLastSlot = TBankTransactions::kCapacity + 1;

std::string Cut(std::string_view text, std::size_t length) {
  return std::string(text.substr(0, length));
}

// Negative, zero or positive as a sorts before, with or after b by the key
// of a sort letter; letters without a key order nothing.
int CompareByKey(const TBankTransactionRec& a, const TBankTransactionRec& b, char letter) {
  switch (letter) {
    case 'A':
      return CompareText(a.Description, b.Description);
    case 'R':
      return CompareText(a.Reference, b.Reference);
    case 'D':
      return a.DateSerial < b.DateSerial ? -1 : (b.DateSerial < a.DateSerial ? 1 : 0);
    default:
      return 0;
  }
}

bool IsSortLetter(char letter) { return letter == 'A' || letter == 'D' || letter == 'R'; }

}  // namespace

void ClearBankTransactionRecord(TBankTransactionRec& record) { record = TBankTransactionRec{}; }

bool RecordsEqual(const TBankTransactionRec& a, const TBankTransactionRec& b) {
  return a.Category == b.Category && a.Description == b.Description && a.Date == b.Date &&
         RoundMoney(a.Amount) == RoundMoney(b.Amount);
}

TBankTransactions::TBankTransactions() { Clear(); }

void TBankTransactions::Clear() {
  for (auto& record : records_) ClearBankTransactionRecord(record);
  count_ = 0;
  deletableCount_ = 0;
}

void TBankTransactions::SetDeleteBeforeDate(std::string_view date) {
  deleteBeforeDate_ = Cut(date, TBankTransactionRec::kDateChars);
  deleteBeforeSerial_ = DateTextToSerial(deleteBeforeDate_);
}

TBankTransactionRec& TBankTransactions::Rec(int n) {
  return n >= 0 && n <= kLastSlot ? records_[n] : records_[0];
}

const TBankTransactionRec& TBankTransactions::Rec(int n) const {
  return n >= 0 && n <= kLastSlot ? records_[n] : records_[0];
}

bool TBankTransactions::IsFull() const {
  if (count_ < kCapacity + deletableCount_) return false;
  TaskMsgDlg("Bank File Full",
             "There is no room to enter more transactions in this file.\r\r"
             "The maximum number is " +
                 std::to_string(kCapacity) +
                 ".\r\r"
                 "You can either delete some old transactions manually"
                 " or do it automatically.\r\r"
                 "To do it automatically, go to " +
                 MenuPath(TMenuPlace::DeletionDates) +
                 " and set 'OK to delete transactions entered before' to"
                 " a date later than your earliest transactions.\r\r"
                 "That date is currently set to " +
                 deleteBeforeDate_ + ".",
             false, MsgKind::Warning, mbOK);
  return true;
}

void TBankTransactions::AddTransaction(int category, std::string_view description, double amount,
                                       std::string_view date) {
  if (IsFull() || count_ >= kLastSlot) return;
  ++count_;
  ClearBankTransactionRecord(records_[count_]);
  SetTransaction(count_, category, amount, date, description);
  TrimToLimit();
}

void TBankTransactions::SetTransaction(int n, int category, double amount, std::string_view date,
                                       std::string_view description) {
  if (n < 1 || n > kLastSlot) return;
  TBankTransactionRec& record = records_[n];
  Balance = Balance - record.Amount + amount;
  record.Category = category;
  record.Description = Cut(description, TBankTransactionRec::kDescriptionChars);
  record.Date = Cut(date, TBankTransactionRec::kDateChars);
  record.DateSerial = DateTextToSerial(record.Date);
  record.Amount = amount;
}

void TBankTransactions::InsertTransaction(int n) {
  if (n < 1 || n > count_ + 1 || count_ >= kLastSlot) return;
  std::move_backward(records_.begin() + n, records_.begin() + count_ + 1,
                     records_.begin() + count_ + 2);
  ClearBankTransactionRecord(records_[n]);
  ++count_;
}

void TBankTransactions::DeleteTransaction(int n) {
  if (n < 1 || n > count_) return;
  Balance -= records_[n].Amount;
  std::move(records_.begin() + n + 1, records_.begin() + count_ + 1, records_.begin() + n);
  ClearBankTransactionRecord(records_[count_]);
  --count_;
}

void TBankTransactions::TrimToLimit() {
  while (count_ > kCapacity) {
    const int oldest = OldestIndex();
    // Added first, so the deletion leaves the balance where it was.
    Balance += records_[oldest].Amount;
    DeleteTransaction(oldest);
  }
  CountBeforeDeleteDate();
}

int TBankTransactions::OldestIndex() const {
  int oldest = 1;
  for (int n = 2; n <= count_; ++n)
    if (records_[n].DateSerial < records_[oldest].DateSerial) oldest = n;
  return oldest;
}

void TBankTransactions::CountBeforeDeleteDate() {
  deletableCount_ = static_cast<int>(std::count_if(
      records_.begin() + 1, records_.begin() + count_ + 1,
      [this](const auto& r) { return r.DateSerial > 0 && r.DateSerial < deleteBeforeSerial_; }));
}

int TBankTransactions::IndexOfEqual(std::string_view fileName,
                                    const TBankTransactionRec& record) const {
  if (!IsOpenFile(fkBank, fileName)) return 0;
  for (int n = 1; n <= count_; ++n)
    if (RecordsEqual(records_[n], record)) return n;
  return 0;
}

void TBankTransactions::SortTransactions(int& position) {
  Sort.BeginSort();
  const char letter = Sort.SortLetter;
  if (!IsSortLetter(letter) || count_ == 0) return;
  const bool tracked = position >= 1 && position <= count_;
  const TBankTransactionRec kept = tracked ? records_[position] : TBankTransactionRec{};
  const char tie = Sort.PrevSortLetter;
  // Stable, so records equal in both keys keep their order.
  std::stable_sort(records_.begin() + 1, records_.begin() + count_ + 1,
                   [letter, tie](const TBankTransactionRec& a, const TBankTransactionRec& b) {
                     const int main = CompareByKey(a, b, letter);
                     return main != 0 ? main < 0 : CompareByKey(a, b, tie) < 0;
                   });
  if (!tracked) return;
  for (int n = 1; n <= count_; ++n) {
    if (RecordsEqual(records_[n], kept)) {
      position = n;
      return;
    }
  }
}

void TBankTransactions::ExchangeTransactions(int& i, int j) {
  if (i < 1 || i > count_ || j < 1 || j > count_) return;
  std::swap(records_[i], records_[j]);
  i = j;
}

void TBankTransactions::GatherAccount(int n, int& count) {
  auto first = records_.begin() + 1;
  auto gathered = std::stable_partition(
      first, first + count_, [n](const TBankTransactionRec& r) { return r.Category == n + 100; });
  count = static_cast<int>(gathered - first);
}

}  // namespace tw
