#pragma once
// The name checks and the list of companies as the controllers run them:
// each dialog made with the main window as owner, shown modally and
// freed; an Open asked for in it is carried out once it has gone.
#include <optional>

#include "companies/CompWindows.h"
#include "companies/ui/NameCheckDlg.h"
#include "portfolio/PortServices.h"

class QWidget;

namespace tw {

class TCompSwitch;

class TNameCheckDialogs : public TCompDialogs, public TPortNameChecks {
 public:
  TNameCheckDialogs(QWidget* owner, TCompSwitch& comp) : owner_(owner), comp_(comp) {}

  bool Offers(TCompDialog dialog) const override;
  bool SpecifyPricesReport() override { return false; }
  void ShowCompaniesList() override;
  void ShowNameCheck(int check) override;
  void ShowPriceAdjustments() override {}
  void ShowCheckNames(int page) override;
  // The Portfolio controller's checks.
  void Execute(int check) override;

  // Loads the entry's file and shows the name in the names window or the
  // securities window.
  void Open(const std::optional<TNameCheckOpenRequest>& request);

 private:
  QWidget* owner_;
  TCompSwitch& comp_;
};

}  // namespace tw
