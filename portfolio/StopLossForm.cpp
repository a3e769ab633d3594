/*
 * Steers a stop loss setting by its method: ShowsFixed and ShowsPercent, both read from
 * Setting.Method, decide which values are checked, which are cleared and where the focus goes.
 */
#include "portfolio/StopLossForm.h"

namespace tw {

namespace {

bool Given(double value) { return value > 0; }

}  // namespace

const std::vector<std::string>& TStopLossForm::MethodNames() {
  // The order matches TMethod, so a position in the list is the method's value: position 2 is
  // smPercent.
  static const std::vector<std::string> names = {"None", "Fixed value", "% below max"};
  return names;
}

void TStopLossForm::ChooseMethod(int method) {
  Setting.Method = method;
  if (method == TStopLossSetting::smNone) Setting.FixedValue = 0;
  if (method == TStopLossSetting::smPercent) {
    Setting.FixedValue = 0;
    // A maximum already set survives picking the method again: with 250 held and a reference price
    // of 200, it stays 250.
    if (Setting.CurrentMaximum == 0) Setting.CurrentMaximum = Setting.ReferencePrice;
  } else {
    Setting.Percent = Setting.CurrentMaximum = 0;
  }
}

TStopLossForm::TField TStopLossForm::FieldAfterMethod() const {
  if (ShowsFixed()) return sfFixed;
  if (ShowsPercent()) return sfPercent;
  return sfOk;
}

TItemCheck TStopLossForm::Validate() const {
  if (ShowsFixed() && !Given(Setting.FixedValue))
    return TItemCheck::Standard(sfFixed, kIncompleteInformation);
  if (ShowsPercent() && !Given(Setting.Percent))
    return TItemCheck::Standard(sfPercent, kIncompleteInformation);
  if (ShowsPercent() && !Given(Setting.CurrentMaximum))
    return TItemCheck::Standard(sfMaximum, kIncompleteInformation);
  return {};
}

void TStopLossForm::KeepOnlyTheMethodsValues() {
  if (!ShowsFixed()) Setting.FixedValue = 0;
  if (!ShowsPercent()) Setting.Percent = Setting.CurrentMaximum = 0;
}

}  // namespace tw
