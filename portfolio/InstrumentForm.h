#pragma once
// The record behind the "Type of Security" dialog and the rules of its
// fields. Type names are unique without regard to case.
#include <array>
#include <string>
#include <string_view>

#include "controls/ItemCheck.h"
#include "data/Instruments.h"

namespace tw {

class TInstrumentForm {
 public:
  enum TField : int { ifName = 1 };

  // The types checked against; not owned, it must outlive the form.
  explicit TInstrumentForm(const TInstruments& types) : types_(types) {}

  // A copy of the record to edit and the mode (TItemMode); remembers the
  // record's name as the one it had.
  void Load(const TInstrumentRec& record, int mode);

  TInstrumentRec Rec;
  int Mode = imAdd;

  // Leaving the name: another type's name is refused with "Duplicate
  // Name"; a name that is refused or empty leaves the record's name as it
  // was, for the edit to show again. Else it becomes the name (16
  // characters).
  TItemCheck NameLeft(std::string_view text);
  // The three switches of the transactions; the price unit follows the
  // pence switch.
  void SwitchesSet(bool includeCosts, bool showNumber, bool buyInPence);
  // The dividend tax rate 1..5 (rate A to E).
  void TaxRateChosen(int rate);

  // OK: a name is needed (Delete mode asks nothing).
  TItemCheck Validate() const;

 private:
  const TInstruments& types_;
  std::string oldName_;
};

// The entries of the dividend tax-rate list, rates A to E in percent:
// "Rate A:  " and the rate with up to three decimals, its digits aligned
// for a proportional font; two blanks more for a rate below 10.
std::array<std::string, 5> TaxRateEntries(const std::array<double, 5>& rates);

}  // namespace tw
