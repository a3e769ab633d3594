#pragma once
// The Companies controller's modal dialogs, each bound here as the program
// gains it; a dialog left unbound is not offered and its commands stay
// disabled.
#include <functional>

#include "companies/CompWindows.h"

namespace tw {

class TCompDialogHost : public TCompDialogs {
 public:
  std::function<bool()> SpecifyPricesReportDialog;
  std::function<void()> CompaniesListDialog;
  std::function<void(int check)> NameCheckDialog;
  std::function<void()> PriceAdjustmentsDialog;
  std::function<void(int page)> CheckNamesDialog;

  bool Offers(TCompDialog dialog) const override;
  bool SpecifyPricesReport() override;
  void ShowCompaniesList() override;
  void ShowNameCheck(int check) override;
  void ShowPriceAdjustments() override;
  void ShowCheckNames(int page) override;
};

}  // namespace tw
