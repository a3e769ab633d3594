/*
 * Runs the currency dialog on the name and symbols of a record and merges the result into a copy.
 */
#include "portfolio/ui/PortCurrencyDialog.h"

#include "portfolio/ui/CurrencyDlg.h"

namespace tw {

std::optional<TCurrencyRec> TPortCurrencyDialogQt::Execute(const TCurrencyRec& base) {
  const std::optional<TCurrencyValues> values = RunCurrencyDlg(
      owner_, TCurrencyForm::cmPortfolio, {base.Name, base.Symbol, base.MinorSymbol});
  if (!values) return std::nullopt;
  // Starting from base keeps the fields the dialog does not handle.
  TCurrencyRec edited = base;
  edited.Name = values->Name;
  edited.Symbol = values->Symbol;
  edited.MinorSymbol = values->MinorSymbol;
  return edited;
}

}  // namespace tw
