#pragma once
// The rules of the Dealing Costs page: the broker list edited in place
// (every accepted add, edit, delete, move or sort changes the program-wide
// list at once and raises the host's brokers flag), the current record of
// the grid, which holds the entries and one blank row for adding, the
// enabled states and the count panel.
#include <string>

#include "settings/DealCosts.h"
#include "shell/CostOptionsHost.h"

namespace tw {

// One grid row as the page shows it.
struct TDealCostRow {
  std::string Name;
  std::string Unit;  // two blanks and "%" or the currency symbol
  double FlatFee = 0;
  // A fixed scale has no minimum commission: a value the grid shows as a dash.
  double MinComm = 0;
  double Rate1 = 0;
  double Change1 = 0;
  double Rate2 = 0;
};

class TOptionsDealRules {
 public:
  static constexpr int kMaxEntries = TDealCosts::kCapacity;
  static constexpr double kNoMinimum = -0.00005;

  TOptionsDealRules(TCostOptionsHost& host, TDealCosts& brokers = DealCosts)
      : host_(host), brokers_(brokers) {}

  // The page is shown: confirmation on, the first record current.
  void Shown();

  int Count() const { return brokers_.Count(); }
  // Entries and the blank row.
  int RecordCount() const { return Count() + 1; }
  int Current() const { return current_; }
  // Clamped to 1..RecordCount.
  void SetCurrent(int record);
  bool OnEntry() const { return current_ >= 1 && current_ <= Count(); }

  bool CanAdd() const { return Count() < kMaxEntries; }
  bool CanEdit() const { return OnEntry(); }
  bool CanDelete() const { return OnEntry(); }
  bool CanSort() const { return Count() > 1; }
  bool CanRaise() const { return OnEntry() && current_ > 1; }
  bool CanLower() const { return current_ < Count(); }
  bool Alphabetical() const { return brokers_.SortOrder == 'A'; }

  // "current:count[20]" and its hint.
  std::string CountText() const;
  std::string CountHint() const;

  // Where an added entry goes: the current record in the user's order,
  // after the last entry in alphabetical order.
  int AddPosition() const;
  // Inserts broker at AddPosition(); false when the list is full. The
  // blank row becomes current after a new last entry while there is room.
  bool Add(const TDealCostRec& broker);
  // Replaces the current entry; false on the blank row.
  bool Edit(const TDealCostRec& broker);
  // Removes the current entry; false on the blank row.
  bool Delete();
  // Alphabetical order from now on; the current entry stays current.
  void SortByName();
  // The user's order from now on, even when the move is refused; false
  // when refused. The moved entry stays current.
  bool Raise();
  bool Lower();

  bool ConfirmDelete = true;

  // Record n's row; symbol is the loaded Portfolio's base currency symbol,
  // empty when none is loaded.
  TDealCostRow Row(int record, const std::string& symbol) const;
  const TDealCostRec& Broker(int record) const { return brokers_.Broker(record); }

 private:
  bool Move(int to);
  void Changed() { host_.Flags.Brokers = true; }

  TCostOptionsHost& host_;
  TDealCosts& brokers_;
  int current_ = 1;
};

// The currency shown with fixed rates: the symbol, or "£" when empty.
std::string FixedRateSymbol(const std::string& symbol);

}  // namespace tw
