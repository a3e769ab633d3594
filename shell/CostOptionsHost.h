#pragma once
// The model of the "Options: Tax Rates" dialog: its two change flags, the
// snapshot of the tax rates and brokers its pages change in place, and what
// OK, Cancel and the title-bar close do. Cancel puts the snapshot back, so
// no settings file is read again and nothing of other categories is lost.
#include "settings/DealCosts.h"
#include "settings/OptTaxCosts.h"
#include "shell/OperOptionsHost.h"
#include "shell/OptionsServices.h"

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

class TCostOptionsHost {
 public:
  explicit TCostOptionsHost(TOptionsServices& services) : services_(services) {}

  TOptionsServices& Services() { return services_; }

  // The dialog is shown: flags cleared, the snapshot taken.
  void Shown();

  TCostFlags Flags;
  const TCostSnapshot& Snapshot() const { return snapshot_; }

  // OK: with a change, sorts the brokers when their order is alphabetical,
  // saves the Tax / Costs settings and copies the tax rates into the
  // loaded Portfolio, which is marked modified when they changed.
  void Ok();
  // Cancel: the rates and brokers as they were when the dialog was shown.
  void Cancel();

  template <class Ask>
  bool CloseQuery(Ask ask) {
    if (!Flags.Any()) return true;
    switch (ask()) {
      case TCloseAnswer::Save:
        Ok();
        return true;
      case TCloseAnswer::Discard:
        Cancel();
        return true;
      case TCloseAnswer::Stay:
        return false;
    }
    return false;
  }

 private:
  TOptionsServices& services_;
  TCostSnapshot snapshot_;
};

}  // namespace tw
