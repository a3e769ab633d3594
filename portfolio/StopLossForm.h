#pragma once
// The values behind "Stop loss details": how one security's stop loss is
// set, as a fixed price or as a fall in percent from the highest price
// reached, or not at all. Choosing a method clears the values the other
// methods use, so a setting never holds two; the edits of a method show
// only while it is chosen.
#include <string>
#include <vector>

#include "controls/ItemCheck.h"

namespace tw {

struct TStopLossSetting {
  static constexpr int kNameChars = 24;
  enum TMethod : int { smNone = 0, smFixed = 1, smPercent = 2 };

  std::string SecurityName;  // shown only
  int Method = smNone;
  double FixedValue = 0;      // warn when the price falls below it
  double Percent = 0;         // warn when the price falls this far below the maximum
  double ReferencePrice = 0;  // the caller's: the maximum a percentage starts from
  double CurrentMaximum = 0;  // the maximum the fall is measured from

  bool operator==(const TStopLossSetting&) const = default;
};

class TStopLossForm {
 public:
  enum TField : int { sfFixed = 1, sfPercent = 2, sfMaximum = 3, sfOk = 4 };

  TStopLossSetting Setting;

  // The method list: "None", "Fixed value", "% below max".
  static const std::vector<std::string>& MethodNames();

  // A method picked in the list. "% below max" starts from the reference
  // price while no current maximum is set.
  void ChooseMethod(int method);

  bool ShowsFixed() const { return Setting.Method == TStopLossSetting::smFixed; }
  // The percent and the current maximum.
  bool ShowsPercent() const { return Setting.Method == TStopLossSetting::smPercent; }
  // The details box is grey under "None".
  bool DetailsEnabled() const { return ShowsFixed() || ShowsPercent(); }
  // Where Enter in the method list goes: the method's first edit, or OK.
  TField FieldAfterMethod() const;

  // OK: the first value the method needs and lacks. A value of 0 or below
  // warns of nothing, so it counts as missing.
  TItemCheck Validate() const;
  // OK once the check passed: the values of the other methods go.
  void KeepOnlyTheMethodsValues();
};

}  // namespace tw
