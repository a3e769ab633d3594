#pragma once
// The Tax / Costs options: the program-wide tax rates and the brokers'
// dealing-cost scales, with their presets and the sections of the Tax /
// Costs settings file ("Tax Rates", "Broker 1".."Broker 20").
#include <array>

#include "core/DealCosts.h"
#include "core/IniFile.h"

namespace tw {

// Rates in percent.
struct TOptTaxRates {
  double VAT = 0;
  double StampDutyBuy = 0.5;
  double StampDutySell = 0;
  double StampDutyStep = 0;
  double MarginalTax = 20;
  std::array<double, 5> TaxRate = {20, 10, 40, 0, 0};  // dividend tax rates 1..5
  bool TaxRatesSame = true;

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
