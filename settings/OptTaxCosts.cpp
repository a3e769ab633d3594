/*
 * Moves the tax rates and the brokers' dealing-cost scales between the program's records and an
 * ini file. Single rates go through one key table used for both reading and writing, while
 * dividend rates and broker bands use numbered keys built from zero-based indexes. Tax rates are
 * read over the presets and brokers into an emptied list, so a missing key leaves a known value.
 * Writing numbers the broker sections without gaps, in the order of the list.
 */
#include "settings/OptTaxCosts.h"

#include <string>

#include "settings/OptKeys.h"

namespace tw {

namespace {

constexpr const char* kTaxRates = "Tax Rates";
constexpr int kRateDecimals = 3;
constexpr int kAmountDecimals = 2;

using Rates = TOptTaxRates;
const TKeyTable<Rates> kTaxKeys = {
    {"VAT", TRealField<Rates>{&Rates::VAT, kRateDecimals}},
    {"Stamp duty (Buy)", TRealField<Rates>{&Rates::StampDutyBuy, kRateDecimals}},
    {"Stamp duty (Sell)", TRealField<Rates>{&Rates::StampDutySell, kRateDecimals}},
    {"Stamp duty (Step)", TRealField<Rates>{&Rates::StampDutyStep, kRateDecimals}},
    {"Marginal tax", TRealField<Rates>{&Rates::MarginalTax, kRateDecimals}},
};

// Indexes count from 0 and keys from 1, so TaxRateKey(0) is "Tax rate 1"; RateKey and LimitKey do
// the same.
std::string TaxRateKey(int i) { return "Tax rate " + std::to_string(i + 1); }
std::string BrokerSection(int n) { return "Broker " + std::to_string(n); }
std::string RateKey(int band) { return "Comm rate " + std::to_string(band + 1); }
std::string LimitKey(int band) { return "Comm break " + std::to_string(band + 1); }

TDealCostRec ReadBroker(const TIniFile& ini, const std::string& section, std::string name) {
  TDealCostRec broker;
  broker.Name = std::move(name);
  broker.Currency = ini.ReadString(section, "Currency", "");
  const std::string basis = ini.ReadString(section, "Basis", "");
  // Only the first character of the stored text counts, and the empty test must come before
  // basis[0] is used.
  broker.Basis = basis.empty() ? 'P' : basis[0];
  for (int band = 0; band < TDealCostRec::kBands; ++band) {
    broker.Rate[band] = ReadIniReal(ini, section, RateKey(band), 0);
    broker.Limit[band] = ReadIniReal(ini, section, LimitKey(band), 0);
  }
  broker.MinComm = ReadIniReal(ini, section, "Min comm", 0);
  broker.FlatFee = ReadIniReal(ini, section, "Flat fee", 0);
  return broker;
}

void WriteBroker(TIniFile& ini, const std::string& section, const TDealCostRec& broker) {
  ini.WriteString(section, "Name", broker.Name);
  ini.WriteString(section, "Currency", broker.Currency);
  ini.WriteString(section, "Basis", std::string(1, broker.Basis));
  for (int band = 0; band < TDealCostRec::kBands; ++band) {
    WriteIniReal(ini, section, RateKey(band), kRateDecimals, broker.Rate[band]);
    // Limits are amounts and keep two decimals, whereas the rates beside them keep three.
    WriteIniReal(ini, section, LimitKey(band), kAmountDecimals, broker.Limit[band]);
  }
  WriteIniReal(ini, section, "Min comm", kAmountDecimals, broker.MinComm);
  WriteIniReal(ini, section, "Flat fee", kAmountDecimals, broker.FlatFee);
}

}  // namespace

void PresetTaxRates(TOptTaxRates& rates) { rates = {}; }

void ReadTaxRates(const TIniFile& ini, TOptTaxRates& rates) {
  PresetTaxRates(rates);
  ReadKeys(ini, kTaxRates, kTaxKeys, rates);
  for (int i = 0; i < static_cast<int>(rates.TaxRate.size()); ++i)
    rates.TaxRate[i] = ReadIniReal(ini, kTaxRates, TaxRateKey(i), rates.TaxRate[i]);
  rates.TaxRatesSame = ini.ReadBool(kTaxRates, "Tax rates same", rates.TaxRatesSame);
  TOptTaxRates preset;
  PresetTaxRates(preset);
  // The flag is copied into the preset so that it cannot decide the comparison: a file that
  // changes only "Tax rates same" still reads as untouched, while a stored VAT of 20 does not.
  preset.TaxRatesSame = rates.TaxRatesSame;
  rates.FromFirstPortfolio = rates == preset;
}

void WriteTaxRates(TIniFile& ini, const TOptTaxRates& rates) {
  WriteKeys(ini, kTaxRates, kTaxKeys, rates);
  for (int i = 0; i < static_cast<int>(rates.TaxRate.size()); ++i)
    WriteIniReal(ini, kTaxRates, TaxRateKey(i), kRateDecimals, rates.TaxRate[i]);
  ini.WriteBool(kTaxRates, "Tax rates same", rates.TaxRatesSame);
}

void ReadBrokers(const TIniFile& ini, TDealCosts& costs) {
  // The sort letter is not stored; a reload keeps the user's choice.
  const char sortOrder = costs.SortOrder;
  costs.Clear();
  costs.SortOrder = sortOrder;
  for (int n = 1; n <= TDealCosts::kCapacity; ++n) {
    const std::string section = BrokerSection(n);
    std::string name = ini.ReadString(section, "Name", "");
    // With only "Broker 1" and "Broker 3" named, the latter becomes entry 2, and the next write
    // puts it under "Broker 2".
    if (!name.empty()) costs.AddBroker(ReadBroker(ini, section, std::move(name)));
  }
}

void WriteBrokers(TIniFile& ini, const TDealCosts& costs) {
  for (int n = 1; n <= TDealCosts::kCapacity; ++n) {
    // Sections past the count are erased, or an ini that held more brokers before would give the
    // surplus back when read.
    if (n <= costs.Count())
      WriteBroker(ini, BrokerSection(n), costs.Broker(n));
    else
      ini.EraseSection(BrokerSection(n));
  }
}

}  // namespace tw
