/*
 * Shows the dividends in a grid whose columns depend on the window's width and the ShowFID option.
 * resizeEvent records the width, and RefreshFromPortfolio fits the columns to it again, as the
 * option may have changed.
 */
#include "portfolio/ui/EnterDividends.h"

#include <QAction>
#include <QResizeEvent>
#include <QToolButton>
#include <utility>

#include "base/WindowTags.h"
#include "base/ui/Cp1252.h"
#include "portfolio/ui/TotalDlg.h"
#include "settings/OptPresentation.h"

namespace tw {

TEnterDividends::TEnterDividends(TPortfolio& portfolio, TBankAccount& account,
                                 TBankPostingJournal& journal, QWidget* parent)
    : TMenuEntryWindow(std::make_unique<TDividendsModel>(portfolio, account, journal),
                       wtEnterDividends, 3130, "Enter Dividends",
                       {btAdd, btEdit, btDelete, btSort, btUp, btDown, btReport, btChart}, parent) {
  SetLabel("Dividends:");
  total_ = AddToolButton("Total", QString(), [this] { EditTotalDividends(); });
  AddPopupSeparator();
  AddPopupItem("T&otal dividends...", "", [this] { EditTotalDividends(); });
  taxRates_ = AddPopupItem("Set &tax rates...", "", [this] {
    if (OnTaxRates) OnTaxRates();
  });
  // Run again now that total_ and taxRates_ are set; until then UpdateCommands stops after the
  // base class's part.
  UpdateCommands();
}

void TEnterDividends::RefreshFromPortfolio() {
  // The columns are laid out again only when FitWidth returns true; the contents are refreshed in
  // either case.
  if (Dividends().FitWidth(clientWidth_, MiscPres.ShowFID)) LayOut(false);
  RefreshFromDocument();
}

void TEnterDividends::EditTotalDividends() {
  // The model supplies the symbol and the present total; the callback returns the new total, or
  // nothing if the dialog is cancelled.
  Dividends().EditTotalDividends([this](const std::string& symbol, double total) {
    TTotalDlg dialog(window());
    dialog.Kind = TTotalDlg::kDividends;
    dialog.CurrencySymbol = symbol;
    dialog.Amount = total;
    return dialog.exec() == QDialog::Accepted ? std::optional<double>(dialog.Amount) : std::nullopt;
  });
  UpdateCommands();
}

void TEnterDividends::RegisterPoints(TWiring& wiring, const std::string& owner) {
  TMenuEntryWindow::RegisterPoints(wiring, owner);
  wiring.Replace(owner + ".OnTaxRates", OnTaxRates);
}

void TEnterDividends::UpdateCommands() {
  TMenuEntryWindow::UpdateCommands();
  if (!total_ || !taxRates_) return;
  total_->setToolTip(FromCp1252(Dividends().TotalHint()));
  taxRates_->setEnabled(bool(OnTaxRates));
  if (QToolButton* report = Button(btReport))
    report->setToolTip(FromCp1252(Dividends().ReportHint()));
}

void TEnterDividends::resizeEvent(QResizeEvent* event) {
  // A window that grew to fit its grid keeps the columns of the width it
  // was given: else the growth itself would add columns.
  if (!layingOut_) {
    clientWidth_ = event->size().width();
    Dividends().FitWidth(clientWidth_, MiscPres.ShowFID);
  }
  // The base class's handling may resize the window again. That nested call finds the flag set, so
  // it leaves clientWidth_ alone, and it restores true; only the outermost call clears the flag.
  const bool nested = std::exchange(layingOut_, true);
  TMenuEntryWindow::resizeEvent(event);
  layingOut_ = nested;
  // The grid with its widest columns must not keep the window from
  // narrowing to the widths that drop them.
  setMinimumWidth(std::min(minimumWidth(), TDividendsModel::kHoldingWidth - 1));
}

}  // namespace tw
