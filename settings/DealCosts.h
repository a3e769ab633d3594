#pragma once
// The brokers' dealing-cost scales. One program-wide list, filled from the
// "Broker n" sections of the Tax / Costs settings and edited by the
// dealing-costs options page; the transaction dialog copies one whole entry
// into its cost calculator.
#include <array>
#include <string>

namespace tw {

// One broker's cost basis. An entry whose name is empty does not exist.
struct TDealCostRec {
  static constexpr int kNameChars = 16;
  static constexpr int kCurrencyChars = 16;
  static constexpr int kBands = 5;

  std::string Name;      // up to 16 characters
  std::string Currency;  // up to 16 characters; not used by the calculation
  char Basis = 'P';      // 'P' commission by percentages, anything else fixed amounts
  // Band i (0..4, stored as "Comm rate 1".."Comm rate 5"): the rate in percent
  // with basis 'P', else the fixed commission of the band.
  std::array<double, kBands> Rate{};
  // Upper value of band i; 0 means the band has no upper limit.
  std::array<double, kBands> Limit{};
  double MinComm = 0;  // commission never below this under basis 'P'
  double FlatFee = 0;  // added to every deal

  bool operator==(const TDealCostRec&) const = default;
};

// Empty name and currency, basis 'P', every amount 0.
void ClearBroker(TDealCostRec& broker);

// Entries are numbered 1..Count. Entry 0 always stays cleared: the
// transaction dialog's "- None -" choice copies it, so it must never carry
// a broker's scale.
class TDealCosts {
 public:
  static constexpr int kCapacity = 20;

  TDealCosts() { Clear(); }

  // No brokers, every entry cleared, manual order.
  void Clear();

  int Count() const { return Count_; }
  // The sort letter: 'A' alphabetical by name, 'M' the user's order.
  char SortOrder = 'M';

  // Entry n; any number outside 1..Count gives the cleared entry 0.
  const TDealCostRec& Broker(int n) const;
  // Replaces entry n (1..Count), its texts cut to their capacities; other
  // numbers are ignored.
  void SetBroker(int n, const TDealCostRec& broker);

  // Opens a cleared entry at pos (1..Count+1); later entries move down.
  // Does nothing when the list is full or pos is out of range.
  void InsertBroker(int pos);
  // Removes entry n (1..Count); later entries move up, the freed last
  // entry is cleared. Does nothing for any other n.
  void DeleteBroker(int n);
  // Swaps entries pos and pos2 when both are 1..Count; pos becomes pos2.
  void ExchangeBrokers(int& pos, int pos2);
  // Only in alphabetical order: sorts by name without regard to case (equal
  // names keep their order) and returns in pos the new number of the entry
  // that stood at pos. In the user's order nothing changes.
  void SortBrokers(int& pos);

  // Appends a broker, texts cut to their capacities; false when full.
  bool AddBroker(const TDealCostRec& broker);

  bool operator==(const TDealCosts&) const = default;

 private:
  std::array<TDealCostRec, kCapacity + 1> Brokers_{};
  int Count_ = 0;
};

// The program-wide list.
inline TDealCosts DealCosts;

}  // namespace tw
