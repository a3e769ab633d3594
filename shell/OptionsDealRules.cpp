/*
 * Edits the broker list in place and keeps current_ on a row of the grid, 1 to Count() + 1, the
 * last being the blank one. An accepted change goes to brokers_ first, then current_ follows where
 * rows have moved, and Changed raises the host's flag.
 */
#include "shell/OptionsDealRules.h"

#include <algorithm>

namespace tw {

std::string FixedRateSymbol(const std::string& symbol) {
  // A string can start with a zero byte without being empty, so both cases give the pound sign.
  return symbol.empty() || symbol[0] == '\0' ? std::string("\xA3") : symbol;
}

void TOptionsDealRules::Shown() {
  ConfirmDelete = true;
  SetCurrent(current_);
}

void TOptionsDealRules::SetCurrent(int record) { current_ = std::clamp(record, 1, RecordCount()); }

std::string TOptionsDealRules::CountText() const {
  return std::to_string(current_) + ":" + std::to_string(Count()) + "[" +
         std::to_string(kMaxEntries) + "]";
}

std::string TOptionsDealRules::CountHint() const {
  return "Highlighted row is " + std::to_string(current_) + "; number of entries is " +
         std::to_string(Count()) + "; max entries is " + std::to_string(kMaxEntries);
}

int TOptionsDealRules::AddPosition() const {
  return Alphabetical() ? Count() + 1 : std::min(current_, Count() + 1);
}

bool TOptionsDealRules::Add(const TDealCostRec& broker) {
  if (!CanAdd()) return false;
  const int pos = AddPosition();
  brokers_.InsertBroker(pos);
  brokers_.SetBroker(pos, broker);
  // Count() includes the new entry by now. With 3 entries and blank row 4 current, pos is 4,
  // Count() becomes 4 and current_ moves on to 5.
  current_ = pos == Count() && Count() < kMaxEntries ? Count() + 1 : pos;
  Changed();
  return true;
}

bool TOptionsDealRules::Edit(const TDealCostRec& broker) {
  if (!OnEntry()) return false;
  brokers_.SetBroker(current_, broker);
  Changed();
  return true;
}

bool TOptionsDealRules::Delete() {
  if (!OnEntry()) return false;
  brokers_.DeleteBroker(current_);
  // Deleting entry 3 of 3 leaves current_ at 3, which is now the blank row.
  SetCurrent(current_);
  Changed();
  return true;
}

void TOptionsDealRules::SortByName() {
  brokers_.SortOrder = 'A';
  int pos = current_;
  brokers_.SortBrokers(pos);
  SetCurrent(pos);
  Changed();
}

bool TOptionsDealRules::Raise() {
  brokers_.SortOrder = 'M';
  return CanRaise() && Move(current_ - 1);
}

bool TOptionsDealRules::Lower() {
  brokers_.SortOrder = 'M';
  return OnEntry() && CanLower() && Move(current_ + 1);
}

bool TOptionsDealRules::Move(int to) {
  int pos = current_;
  brokers_.ExchangeBrokers(pos, to);
  current_ = pos;
  Changed();
  return true;
}

TDealCostRow TOptionsDealRules::Row(int record, const std::string& symbol) const {
  // The blank row, like a record out of range, gives empty texts and zeros.
  if (record < 1 || record > Count()) return {};
  const TDealCostRec& broker = brokers_.Broker(record);
  const bool percent = broker.Basis == 'P';
  TDealCostRow row;
  row.Name = broker.Name;
  row.Unit = "  " + (percent ? std::string("%") : FixedRateSymbol(symbol));
  row.FlatFee = broker.FlatFee;
  row.MinComm = percent ? broker.MinComm : kNoMinimum;
  row.Rate1 = broker.Rate[0];
  row.Change1 = broker.Limit[0];
  row.Rate2 = broker.Rate[1];
  return row;
}

}  // namespace tw
