/*
 * Passes each request for a dialog on to the hook bound for it; with no hook bound the request
 * does nothing, and Offers tells beforehand whether there is one.
 */
#include "companies/ui/CompDialogHost.h"

namespace tw {

bool TCompDialogHost::Offers(TCompDialog dialog) const {
  switch (dialog) {
    case TCompDialog::SpecifyPricesReport:
      return bool(SpecifyPricesReportDialog);
    case TCompDialog::CompaniesList:
      return bool(CompaniesListDialog);
    case TCompDialog::NameCheck:
      return bool(NameCheckDialog);
    case TCompDialog::PriceAdjustments:
      return bool(PriceAdjustmentsDialog);
    case TCompDialog::CheckNames:
      return bool(CheckNamesDialog);
  }
  return false;
}

bool TCompDialogHost::SpecifyPricesReport() {
  // An unbound hook gives false, just as the dialog itself may; a caller that must tell the two
  // apart asks Offers.
  return SpecifyPricesReportDialog && SpecifyPricesReportDialog();
}

void TCompDialogHost::ShowCompaniesList() {
  if (CompaniesListDialog) CompaniesListDialog();
}

void TCompDialogHost::ShowNameCheck(int check) {
  if (NameCheckDialog) NameCheckDialog(check);
}

void TCompDialogHost::ShowPriceAdjustments() {
  if (PriceAdjustmentsDialog) PriceAdjustmentsDialog();
}

void TCompDialogHost::ShowCheckNames(int page) {
  if (CheckNamesDialog) CheckNamesDialog(page);
}

}  // namespace tw
