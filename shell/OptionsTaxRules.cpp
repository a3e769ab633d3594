/*
 * Reads and writes the global TaxRates record through Field, which gives a reference to the member
 * behind a page field, so Value and Set share one mapping. Set and SetAllPortfolios raise the
 * host's flag on a real change, Reset without comparing.
 */
#include "shell/OptionsTaxRules.h"

namespace tw {

namespace {

constexpr double kDividendRateLimit = 100;

}  // namespace

double& TOptionsTaxRules::Field(TTaxField field) {
  switch (field) {
    case tfVAT:
      return TaxRates.VAT;
    case tfStampBuy:
      return TaxRates.StampDutyBuy;
    case tfStampSell:
      return TaxRates.StampDutySell;
    case tfStampStep:
      return TaxRates.StampDutyStep;
    case tfMarginal:
      return TaxRates.MarginalTax;
    default:
      // tfRateA gives index 0 and tfRateE index 4; at() throws for an index outside the array.
      return TaxRates.TaxRate.at(field - tfRateA);
  }
}

double TOptionsTaxRules::Value(TTaxField field) { return Field(field); }

bool TOptionsTaxRules::Set(TTaxField field, double value, TItemCheck& refused) {
  refused = {};
  // The dividend rates are last in the enum, so one comparison selects them. 99.9 passes this
  // test; 100 is refused before anything is stored.
  if (field >= tfRateA && value >= kDividendRateLimit) {
    refused = TItemCheck::Warning(field, "Tax Rate Out of Range",
                                  "A dividend tax rate must be at least 0 % and below 100 %.");
    return false;
  }
  double& stored = Field(field);
  if (stored == value) return false;
  stored = value;
  // Rates the user chose are no presets for the first Portfolio to replace.
  TaxRates.FromFirstPortfolio = false;
  host_.Flags.TaxRates = true;
  return true;
}

void TOptionsTaxRules::SetAllPortfolios(bool on) {
  if (TaxRates.TaxRatesSame == on) return;
  TaxRates.TaxRatesSame = on;
  host_.Flags.TaxRates = true;
}

void TOptionsTaxRules::Reset() {
  PresetTaxRates(TaxRates);
  host_.Flags.TaxRates = true;
}

}  // namespace tw
