/*
 * Passes the controller's currency request to the shared currency dialog, fixed to Bank mode.
 */
#include "portfolio/ui/BankCurrencyDialog.h"

#include "portfolio/ui/CurrencyDlg.h"

namespace tw {

std::optional<TCurrencyValues> TBankCurrencyDialogQt::Execute(const TCurrencyValues& values) {
  return RunCurrencyDlg(owner_, TCurrencyForm::cmBank, values);
}

}  // namespace tw
