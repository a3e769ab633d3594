/*
 * Settles tax rates and brokers that already stand changed in the globals: OK sorts, saves and
 * passes them on, Cancel writes the snapshot back.
 */
#include "shell/CostOptionsHost.h"

#include "settings/SetupFile.h"

namespace tw {

TCostSnapshot TCostSnapshot::Take() { return {TaxRates, DealCosts}; }

void TCostSnapshot::Restore() const {
  TaxRates = Rates;
  DealCosts = Brokers;
}

void TCostOptionsHost::Ok() {
  if (!Flags.Any()) return;
  if (Flags.TaxRates) services_.FileModified(fkPortfolio);
  int unused = 1;
  // Comes before the save, so that the brokers are stored in this order.
  DealCosts.SortBrokers(unused);
  services_.SaveCategory(scCosts);
  services_.CopyTaxRatesToPortfolio();
  if (Flags.TaxRates) services_.PortRefreshEntryWindows();
  Flags = {};
}

void TCostOptionsHost::Cancel() {
  snapshot_.Restore();
  Flags = {};
}

}  // namespace tw
