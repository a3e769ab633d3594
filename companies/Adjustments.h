#pragma once
// The rules of the "Adjust Company Prices" dialog, without Qt: the kinds
// of capital change and how each lays out the dialog, what OK checks in
// turn, and the adjustment itself, which rewrites one name's closing
// prices dated before a chosen date so that its history stays comparable.
//
// An adjustment is all or nothing: every new price is worked out first,
// the name's range is widened as far as the largest needs, and only then
// is anything stored. Empty slots stay empty for every kind.
#include <string>
#include <vector>

#include "controls/ItemCheck.h"
#include "data/DatePrices.h"

namespace tw {

enum class TAdjustKind : int { Scrip, Rights, PartPayment, Consolidation, Multiplier };

// What the details group shows for a kind.
struct TAdjustLayout {
  std::string Title;      // of the details group
  bool RightsPrice;       // "Rights &issue price"
  bool Shares;            // new and old shares
  bool Payment;           // "&Amount of payment"
  bool Multiplier;        // "M&ultiply by"
  std::string DateLabel;  // the date box's label
  std::string NewHint;    // the share boxes' hints, when shown
  std::string OldHint;
  int HelpContext;
};

class TAdjustments {
 public:
  // The boxes OK may send the focus to, in the order it checks them.
  enum TField : int {
    afName = 1,
    afRightsPrice,
    afPayment,
    afMultiplier,
    afNewShares,
    afOldShares,
    afDate
  };

  static const TAdjustLayout& LayoutOf(TAdjustKind kind);

  // The table is not owned. The name list follows its first name order;
  // the current security's name is chosen when the table holds it.
  TAdjustments(TDatePrices& table, const std::string& currentName);

  // The names of the list, item by item.
  std::vector<std::string> Names() const;

  TAdjustKind Kind = TAdjustKind::Scrip;
  int NameItem = -1;  // the list's item, -1 when none is chosen
  double NewShares = 0;
  double OldShares = 0;
  double RightsPrice = 0;
  double Payment = 0;
  double Multiplier = 0;
  std::string Date;  // DDMmmYY; prices before it are adjusted

  TItemCheck Validate() const;
  // The price p becomes by the chosen kind.
  double NewPrice(double p) const;

  struct TResult {
    bool Stored = false;   // false: nothing changed and the user was told
    int Adjusted = 0;      // prices changed
    std::string LastDate;  // the date of the last slot looked at
  };
  // Adjusts the chosen name's prices before the date. When the largest new
  // price does not fit even the widest range nothing changes and the user
  // is told that price.
  TResult Adjust();

 private:
  int Record() const;

  TDatePrices& table_;
};

}  // namespace tw
