/*
 * Extends the menu entry window over the transactions model with a Costs button and two popup
 * items for dealing costs. The button, the first popup item and the TotalCosts call all end in
 * EditTotalCosts, which lends the model a dialog as a callback and then refreshes the commands.
 * UpdateCommands carries the model's hints to the tool tips and follows the OnCostRates hook,
 * while resizing decides whether the Reference column shows.
 */
#include "portfolio/ui/EnterTransactions.h"

#include <QAction>
#include <QResizeEvent>
#include <QToolButton>

#include "base/WindowTags.h"
#include "base/ui/Cp1252.h"
#include "portfolio/ui/TotalDlg.h"

namespace tw {

TEnterTransactions::TEnterTransactions(TPortfolio& portfolio, TBankAccount& account,
                                       TBankPostingJournal& journal, QWidget* parent)
    : TMenuEntryWindow(std::make_unique<TTransactionsModel>(portfolio, account, journal),
                       wtEnterTransactions, 3120, "Enter Transactions",
                       {btAdd, btEdit, btDelete, btSort, btUp, btDown, btReport, btChart}, parent,
                       TEditMenu::Transactions) {
  SetLabel("Portfolio Transactions:");
  costs_ = AddToolButton("Costs", QString(), [this] { EditTotalCosts(); });
  AddPopupSeparator();
  AddPopupItem("&Total costs...", "", [this] { EditTotalCosts(); });
  // The hook is tested at the click, so it can be set after construction.
  costRates_ = AddPopupItem("Set &dealing cost rates...", "", [this] {
    if (OnCostRates) OnCostRates();
  });
  // Comes last because the override uses both costs_ and costRates_.
  UpdateCommands();
}

void TEnterTransactions::EditTotalCosts() {
  // The model supplies the symbol and the present total; a cancelled dialog hands it nullopt
  // instead of an amount.
  Transactions().EditTotalCosts([this](const std::string& symbol, double total) {
    TTotalDlg dialog(window());
    dialog.Kind = TTotalDlg::kDealingCosts;
    dialog.CurrencySymbol = symbol;
    dialog.Amount = total;
    return dialog.exec() == QDialog::Accepted ? std::optional<double>(dialog.Amount) : std::nullopt;
  });
  UpdateCommands();
}

void TEnterTransactions::RegisterPoints(TWiring& wiring, const std::string& owner) {
  TMenuEntryWindow::RegisterPoints(wiring, owner);
  wiring.Replace(owner + ".OnCostRates", OnCostRates);
}

void TEnterTransactions::Run(TEntryCall call) {
  if (call == TEntryCall::TotalCosts)
    EditTotalCosts();
  else
    TMenuEntryWindow::Run(call);
}

void TEnterTransactions::UpdateCommands() {
  TMenuEntryWindow::UpdateCommands();
  if (!costs_) return;
  costs_->setToolTip(FromCp1252(Transactions().CostsHint()));
  costRates_->setEnabled(bool(OnCostRates));
  if (QToolButton* report = Button(btReport))
    report->setToolTip(FromCp1252(Transactions().ReportHint()));
}

void TEnterTransactions::resizeEvent(QResizeEvent* event) {
  // Set before the base handles the event, so that handling already sees the new value. The test
  // is strict: a width equal to kReferenceWidth leaves the column off.
  Transactions().ShowReference = event->size().width() > TTransactionsModel::kReferenceWidth;
  TMenuEntryWindow::resizeEvent(event);
  // The grid with its Reference column must not keep the window from
  // narrowing to the width that drops the column.
  setMinimumWidth(std::min(minimumWidth(), TTransactionsModel::kReferenceWidth));
}

}  // namespace tw
