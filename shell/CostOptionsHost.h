#pragma once
// The model of the "Options: Tax Rates" dialog: its two change flags, the
// snapshot of the tax rates and brokers its pages change in place, and what
// OK, Cancel and the title-bar close do. Cancel puts the snapshot back, so
// no settings file is read again and nothing of other categories is lost.
#include "settings/DealCosts.h"
#include "settings/OptTaxCosts.h"
#include "shell/OptionsHost.h"

namespace tw {

struct TCostFlags {
  bool Brokers = false;   // a broker's scale added, edited, deleted, moved or sorted
  bool TaxRates = false;  // a tax rate or the apply-to-all choice, or a reset

  bool Any() const { return Brokers || TaxRates; }
  bool operator==(const TCostFlags&) const = default;
};

struct TCostSnapshot {
  TOptTaxRates Rates;
  TDealCosts Brokers;

  static TCostSnapshot Take();
  void Restore() const;
  bool operator==(const TCostSnapshot&) const = default;
};

class TCostOptionsHost : public TOptionsHostOf<TCostFlags, TCostSnapshot> {
 public:
  using TOptionsHostOf::TOptionsHostOf;

  // OK: with a change, sorts the brokers when their order is alphabetical,
  // saves the Tax / Costs settings and copies the tax rates into the
  // loaded Portfolio, which is marked modified when they changed.
  void Ok() override;
  // Cancel: the rates and brokers as they were when the dialog was shown.
  void Cancel() override;

 private:
  bool AskOnClose() const override { return Flags.Any(); }
};

}  // namespace tw
