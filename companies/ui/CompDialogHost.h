#pragma once
// The Companies controller's modal dialogs, each bound here as the program
// gains it; a dialog left unbound is not offered and its commands stay
// disabled.

#include "base/Wiring.h"
#include "companies/CompWindows.h"

namespace tw {

class TCompDialogHost : public TCompDialogs {
 public:
  THook<bool()> SpecifyPricesReportDialog;
  THook<void()> CompaniesListDialog;
  THook<void(int check)> NameCheckDialog;
  THook<void()> PriceAdjustmentsDialog;
  THook<void(int page)> CheckNamesDialog;

  void RegisterPoints(TWiring& wiring) {
    wiring.Add("CompDialogs.SpecifyPricesReport", SpecifyPricesReportDialog);
    wiring.Add("CompDialogs.CompaniesList", CompaniesListDialog);
    wiring.Add("CompDialogs.NameCheck", NameCheckDialog);
    wiring.Add("CompDialogs.PriceAdjustments", PriceAdjustmentsDialog);
    wiring.Add("CompDialogs.CheckNames", CheckNamesDialog);
  }

  bool Offers(TCompDialog dialog) const override;
  bool SpecifyPricesReport() override;
  void ShowCompaniesList() override;
  void ShowNameCheck(int check) override;
  void ShowPriceAdjustments() override;
  void ShowCheckNames(int page) override;
};

}  // namespace tw
