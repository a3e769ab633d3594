/*
 * Lists the tabs of the tax rates dialog and hands them with its own host to TOptionsDialog, which
 * makes, fills and frees the pages; the makers only keep a reference to the host.
 */
#include "shell/ui/OptCostDlg.h"

#include "shell/ui/OptionsDeal.h"
#include "shell/ui/OptionsTax.h"

namespace tw {

namespace {

std::vector<TOptionsTab> Tabs(TCostOptionsHost& host) {
  return {
      {"TaxRates", "Tax Rates", 7061, PageMaker<TOptionsTax>(host)},
      {"DealingCosts", "Dealing Costs", 7062, PageMaker<TOptionsDeal>(host)},
      {"ClubCosts", "Club Costs", 0, {}},
  };
}

}  // namespace

TOptCostDlg::TOptCostDlg(TOptionsServices& services, QWidget* owner)
    : TOptionsDialog("Options: Tax Rates", Tabs(host_), host_, owner), host_(services) {
  setObjectName("TOptCostDlg");
}

}  // namespace tw
