/*
 * Holds a number edit's value, its limits and its typing rules. Typed text enters through Commit
 * and spin steps through Step; both end in SetAmount, which keeps the double and its int copy
 * together.
 */
#include "controls/NumberEditState.h"

#include <climits>
#include <cmath>

namespace tw {

void TNumberEditState::SetAmount(double value) {
  value_ = value;
  DesignAmt = false;
  const double rounded = std::nearbyint(value);
  // Converting a double outside the int range is undefined, so the old int stays; NaN fails both
  // comparisons too. Halves go to even by default: 2.5 gives 2.
  if (rounded >= INT_MIN && rounded <= INT_MAX) intValue_ = static_cast<int>(rounded);
}

void TNumberEditState::SetIntAmount(int value) {
  value_ = value;
  intValue_ = value;
  DesignAmt = false;
}

void TNumberEditState::SetMinusOK(bool value) {
  display_.MinusOK = value;
  if (!value) display_.TrailMinus = false;
}

void TNumberEditState::SetTrailMinus(bool value) {
  display_.TrailMinus = value;
  if (value) display_.MinusOK = true;
}

void TNumberEditState::SetSpinIncrement(double step) {
  // Rounding comes before the test, so an integer step of 0.4 becomes 0 and then 1.
  if (display_.IntegerOnly) step = std::nearbyint(step);
  step_ = step < 0.000001 ? 1.0 : step;
}

bool TNumberEditState::Commit(std::string_view text) {
  const TNumberReading reading = ReadNumberText(text, MinValue, MaxValue);
  Valid = reading.Valid;
  // A text that cannot be read leaves the previous value in place.
  if (Valid) SetAmount(reading.Value);
  return Valid;
}

void TNumberEditState::Step(bool up) {
  double x = up ? value_ + step_ : value_ - step_;
  if (MaxValue != MinValue) {
    if (x < MinValue) x = MinValue;
    if (x > MaxValue) x = MaxValue;
  }
  // This follows the limits, so a negative MaxValue still ends at 0 when the minus is off.
  if (!MinusOK() && x < 0) x = 0;
  SetAmount(x);
}

bool TNumberEditState::AcceptsKey(char key, std::string_view text, bool wholeSelected) const {
  if (static_cast<unsigned char>(key) < ' ') return true;
  // Typing over a whole selection replaces what the text holds.
  const bool hasPoint = !wholeSelected && text.find('.') != std::string_view::npos;
  const bool hasMinus = !wholeSelected && text.find('-') != std::string_view::npos;
  switch (key) {
    case '.':
      return !hasPoint && !IntegerOnly();
    case '-':
      return MinusOK() && !hasMinus;
    case '/': {
      const std::size_t point = text.find('.');
      // A slash needs a point with something behind it: "3.1" takes one, "3" and "3." do not.
      return FractOK && text.find('/') == std::string_view::npos &&
             point != std::string_view::npos && point + 1 < text.size();
    }
    default:
      return key >= '0' && key <= '9';
  }
}

}  // namespace tw
