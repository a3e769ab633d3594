#include "portfolio/ui/EnterBankTransactions.h"

#include "core/WindowTags.h"

namespace tw {

TEnterBankTransactions::TEnterBankTransactions(TBankAccount& account, QWidget* parent)
    : TMenuEntryWindow(std::make_unique<TBankTransactionsModel>(account), wtEnterBankTransactions,
                       3310, "Enter Bank Transactions",
                       {btAdd, btEdit, btDelete, btCopy, btSort, btUp, btDown, btReport}, parent) {
  SetLabel("Bank Transactions:");
  const auto balances = [this] {
    Transactions().SetSortMode(false);
    Transactions().Balances();
  };
  AddToolButton(QStringLiteral("Balance"), QStringLiteral("Set opening or current balance"),
                balances);
  AddPopupSeparator();
  AddPopupItem(QStringLiteral("&Balance..."), QString(), balances);
}

}  // namespace tw
