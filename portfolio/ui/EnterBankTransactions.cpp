/*
 * Sets up the window for a Bank file's transactions and adds a command for its balances. The tool
 * button and the popup item call EditBalances directly, while the Edit menu's call arrives through
 * Run.
 */
#include "portfolio/ui/EnterBankTransactions.h"

#include "base/WindowTags.h"

namespace tw {

TEnterBankTransactions::TEnterBankTransactions(TBankAccount& account, QWidget* parent)
    : TMenuEntryWindow(std::make_unique<TBankTransactionsModel>(account), wtEnterBankTransactions,
                       3310, "Enter Bank Transactions",
                       {btAdd, btEdit, btDelete, btCopy, btSort, btUp, btDown, btReport}, parent,
                       TEditMenu::BankTransactions) {
  SetLabel("Bank Transactions:");
  const auto balances = [this] { EditBalances(); };
  AddToolButton(QStringLiteral("Balance"), QStringLiteral("Set opening or current balance"),
                balances);
  AddPopupSeparator();
  AddPopupItem(QStringLiteral("&Balance..."), QString(), balances);
}

void TEnterBankTransactions::EditBalances() {
  // Sort mode is switched off before the balances are edited.
  Transactions().SetSortMode(false);
  Transactions().Balances();
}

TEntryEditFacts TEnterBankTransactions::EditFacts() const {
  TEntryEditFacts facts = TMenuEntryWindow::EditFacts();
  // Adds the call that Run handles here to those the base class reports.
  facts.Own.push_back(TEntryCall::Balances);
  return facts;
}

void TEnterBankTransactions::Run(TEntryCall call) {
  if (call != TEntryCall::Balances) return TMenuEntryWindow::Run(call);
  EditBalances();
  UpdateCommands();
}

}  // namespace tw
