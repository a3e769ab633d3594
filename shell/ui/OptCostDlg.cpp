#include "shell/ui/OptCostDlg.h"

#include "shell/ui/OptionsDeal.h"
#include "shell/ui/OptionsTax.h"

namespace tw {

namespace {

template <class Page>
std::function<TOptionsPage*()> Maker(TCostOptionsHost& host) {
  return [&host] { return new Page(host); };
}

std::vector<TOptionsTab> Tabs(TCostOptionsHost& host) {
  return {
      {"TaxRates", "Tax Rates", 7061, Maker<TOptionsTax>(host)},
      {"DealingCosts", "Dealing Costs", 7062, Maker<TOptionsDeal>(host)},
      {"ClubCosts", "Club Costs", 0, {}},
  };
}

}  // namespace

TOptCostDlg::TOptCostDlg(TOptionsServices& services, QWidget* owner)
    : TOptionsDialog("Options: Tax Rates", Tabs(host_), owner), host_(services) {
  setObjectName("TOptCostDlg");
  OnShown = [this] { host_.Shown(); };
  OnOk = [this] { host_.Ok(); };
  OnCancel = [this] { host_.Cancel(); };
  OnCloseQuery = [this] { return host_.CloseQuery(AskOptionsFileModified); };
}

}  // namespace tw
