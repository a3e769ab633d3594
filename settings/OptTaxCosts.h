#pragma once
// The Tax / Costs options: the program-wide tax rates and the brokers'
// dealing-cost scales, with their presets and the sections of the Tax /
// Costs settings file ("Tax Rates", "Broker 1".."Broker 20").
#include <array>

#include "settings/DealCosts.h"
#include "settings/IniFile.h"

namespace tw {

// Rates in percent.
struct TOptTaxRates {
  double VAT = 0;
  double StampDutyBuy = 0.5;
  double StampDutySell = 0;
  double StampDutyStep = 0;
  double MarginalTax = 20;
  // Dividend tax rates 1..5. Rate 2, the tax credit of UK dividends, is
  // none: the credit ended on 6 April 2016.
  std::array<double, 5> TaxRate = {20, 0, 40, 0, 0};
  bool TaxRatesSame = true;
  // The rates are still the untouched presets (no settings gave others):
  // the first Portfolio opened with rates of its own gives the options
  // those rather than taking these presets. Not stored: settings that hold
  // the presets read as untouched.
  bool FromFirstPortfolio = false;

  bool operator==(const TOptTaxRates&) const = default;
};

// The program-wide record.
inline TOptTaxRates TaxRates;

void PresetTaxRates(TOptTaxRates& rates);

void ReadTaxRates(const TIniFile& ini, TOptTaxRates& rates);
void WriteTaxRates(TIniFile& ini, const TOptTaxRates& rates);

// Named "Broker n" sections are taken in file order into entries 1..Count,
// so gaps close up; a broker without a basis gets 'P'.
void ReadBrokers(const TIniFile& ini, TDealCosts& costs);
void WriteBrokers(TIniFile& ini, const TDealCosts& costs);

}  // namespace tw
