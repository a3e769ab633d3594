#pragma once
// The rules of the Tax Rates page: each rate stored when it differs (the
// host's tax-rates flag raised), the dividend rates kept below 100 % (a
// net dividend is grossed up by them), the enabling and the reset.
#include "controls/ItemCheck.h"
#include "settings/OptTaxCosts.h"
#include "shell/CostOptionsHost.h"

namespace tw {

// The rates of the page, in the order of its edits.
enum TTaxField : int {
  tfVAT = 1,
  tfStampBuy,
  tfStampSell,
  tfStampStep,
  tfMarginal,
  tfRateA,
  tfRateE = tfRateA + 4,
};

class TOptionsTaxRules {
 public:
  explicit TOptionsTaxRules(TCostOptionsHost& host) : host_(host) {}

  static double Value(TTaxField field);
  // Stores value in the field; true when it changed. A dividend rate of
  // 100 or more is refused with the message to show (and the field kept).
  bool Set(TTaxField field, double value, TItemCheck& refused);
  void SetAllPortfolios(bool on);
  // The rates are edited when they apply to all Portfolio files or a
  // Portfolio is loaded.
  static bool Enabled(bool portfolioLoaded) { return TaxRates.TaxRatesSame || portfolioLoaded; }
  // The presets.
  void Reset();

 private:
  static double& Field(TTaxField field);

  TCostOptionsHost& host_;
};

}  // namespace tw
