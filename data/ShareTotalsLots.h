#pragma once
// The lots of one security's holding walk: its transactions in date order,
// each with the units and cost still left of it. A sale takes the same
// share of every lot still held; a consolidation turns the units of the
// earlier lots into the new number, each lot keeping what it cost, so its
// price per unit moves the other way. Both are kept as running factors
// (ShareTotalsScale.h), so that a sale costs time only for the lots it
// uses up and the whole walk grows with the number of transactions. A
// lot's units and its cost are used up separately, each once below
// kEmptyLot after a sale. Lots join the running factors only when a sale
// or a consolidation first needs them: a holding that is only ever added
// to keeps every lot whole.
#include <cstddef>
#include <span>
#include <vector>

#include "data/ShareTotalsScale.h"
#include "data/Transactions.h"

namespace tw {

// Sales, rights sold and capital repayments: they take from the lots and
// are none themselves.
inline bool IsDisposal(char code) { return code == 'S' || code == 'L' || code == 'A'; }

// A consolidation only renames the units of the earlier lots: it is no lot
// of its own.
inline bool IsLot(char code) { return !IsDisposal(code) && code != 'N'; }

class TShareTotalsLots {
 public:
  explicit TShareTotalsLots(TTransactions& transactions) : transactions_(transactions) {}

  // Begins the walk of a security, with nothing entered. lots: the record
  // numbers of its transactions in date order. The room of earlier walks is
  // used again.
  void Start(std::span<const int> lots);

  // The transaction at the next position joins the lots (a disposal or a
  // consolidation only takes its place). Its remaining number and total
  // start as its own.
  void Enter();
  // Price * units left of the lots, at the prices their consolidations
  // left them.
  double PurchaseValue();
  // Every lot keeps the share kept (0 to 1) of its units and of its cost.
  void Sell(double kept);
  // The consolidation at the next position: the units left of the lots
  // dated before date are multiplied by factor and their price per unit
  // divided by it.
  void Consolidate(double date, double factor);
  // The earliest lot with units left; nullptr when there is none. Lots
  // without a date are passed over.
  const TTransactionRec* EarliestHeld();
  // Writes what is left of each lot into its transaction's remaining
  // number and total (0 for a consolidation), and brings the scaled number
  // of every transaction entered into the units of the last consolidation.
  void Finish();

 private:
  struct Consolidation {
    std::size_t position;
    double date;
    double factor;
  };

  TTransactionRec& Lot(std::size_t k) const { return transactions_.Rec(lots_[k]); }
  // The lots entered so far join the running factors.
  void Place();
  void ScaleNumbers();

  TTransactions& transactions_;
  std::span<const int> lots_;
  std::size_t entered_ = 0;
  std::size_t placed_ = 0;  // lots in the running factors
  bool placing_ = false;    // the running factors hold this walk's lots
  TShareTotalsScale units_;
  TShareTotalsScale costs_;
  std::vector<Consolidation> consolidations_;
  // Lots before it have no units left or no date, and stay so.
  std::size_t earliest_ = 0;
};

}  // namespace tw
