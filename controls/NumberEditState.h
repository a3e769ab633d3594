#pragma once
// The number held by a number edit control, with the properties that say
// what may be typed and how it is shown. The widget keeps one and asks it
// to commit the typed text, to step the value, and for the display text.
#include <string>
#include <string_view>

#include "controls/NumberText.h"

namespace tw {

class TNumberEditState {
 public:
  double Amount() const { return value_; }
  int IntAmount() const { return intValue_; }
  // Value and IntValue; IntValue follows a value within the int range,
  // rounded with halves to even, and keeps its last value outside it.
  void SetAmount(double value);
  void SetIntAmount(int value);

  int Decimals() const { return display_.IntegerOnly ? 0 : display_.Decimals; }
  void SetDecimals(int decimals) { display_.Decimals = decimals; }
  int Digits = 10;
  bool IntegerOnly() const { return display_.IntegerOnly; }
  void SetIntegerOnly(bool value) { display_.IntegerOnly = value; }
  // Limits of the typed value (positive ones only) and of the spin (when
  // they differ).
  int MinValue = 0;
  int MaxValue = 0;
  bool MinusOK() const { return display_.MinusOK; }
  // Turning the minus off turns the trailing minus off.
  void SetMinusOK(bool value);
  bool TrailMinus() const { return display_.TrailMinus; }
  // A trailing minus needs the minus.
  void SetTrailMinus(bool value);
  bool FractOK = false;
  bool ShowDecmlZero() const { return display_.ShowDecmlZero; }
  void SetShowDecmlZero(bool value) { display_.ShowDecmlZero = value; }
  bool ShowZeroValue() const { return display_.ShowZeroValue; }
  void SetShowZeroValue(bool value) { display_.ShowZeroValue = value; }
  double SpinIncrement() const { return step_; }
  // Whole steps for integers; a step below 0.000001 becomes 1.
  void SetSpinIncrement(double step);
  // Cleared by any assignment of a value.
  bool DesignAmt = true;
  // Result of the last reading of the text.
  bool Valid = true;

  // Reads the typed text; a valid text becomes the value. Returns Valid.
  bool Commit(std::string_view text);
  // One spin step up or down from the value, kept within differing limits
  // and at 0 or above without the minus.
  void Step(bool up);
  // Whether a typed character may go into `text`; wholeSelected tells that
  // typing replaces the whole text.
  bool AcceptsKey(char key, std::string_view text, bool wholeSelected) const;

  // The number shown, before alignment and the trailing minus.
  std::string DisplayNumber() const { return NumberDisplayText(value_, display_); }
  bool ShowsTrailingMinus() const { return display_.TrailMinus && value_ < 0; }

 private:
  double value_ = 0;
  int intValue_ = 0;
  double step_ = 1.0;
  TNumberDisplay display_;
};

}  // namespace tw
