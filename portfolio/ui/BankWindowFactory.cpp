/*
 * Builds the Bank window that belongs to a tag and wires it to the open Bank account, the Bank
 * controller and the dialogs. MakeBankWindow chooses the builder; an entry window leaves it with
 * its model callbacks, popup, copy command and report command set, while both reports go to
 * MakeBankReport. The callbacks hold references to the controller and the account, not copies, so
 * both must outlive the window.
 */
#include "portfolio/ui/BankWindowFactory.h"

#include "base/FileKinds.h"
#include "data/BankAccount.h"
#include "portfolio/BankReportChoices.h"
#include "portfolio/BankSwitch.h"
#include "portfolio/ui/BankBalanceDlg.h"
#include "portfolio/ui/BankCategoryDlg.h"
#include "portfolio/ui/BankReportWindow.h"
#include "portfolio/ui/BankTransactionDlg.h"
#include "portfolio/ui/CopyNamesDlg.h"
#include "portfolio/ui/EnterBankCategories.h"
#include "portfolio/ui/EnterBankTransactions.h"
#include "services/GenSwitch.h"
#include "shell/ui/FilePopupItems.h"
#include "shell/ui/GeneralPopupMenu.h"

namespace tw {

namespace {

// Report items of the Bank popup's "&Reports" submenu.
constexpr int kTransactionsReportItem = 0;
constexpr int kCategoriesReportItem = 1;

// The Bank popup joins the window's popup; its report item takes Ctrl+R
// and runs the window's own Report command.
void AttachBankPopup(TEntryWindow& window, TCommandDispatcher& dispatcher, int reportItem) {
  // Owned by the window: freed with it.
  auto* popup = new TBankPopupMenu(&window, dispatcher);
  popup->SetReportShortCut(reportItem, QStringLiteral("Ctrl+R"));
  // OnReport is looked up when the item is clicked, not here, so the builders may set it after
  // attaching the popup. The false says that the command came from the menu, not from a button.
  popup->SetReportClick(reportItem, [&window] {
    if (window.OnReport) window.OnReport(false);
  });
  window.SetKindMenus(popup->EntriesMenu(), popup->ReportsMenu());
  AddFilePopupItems(window.Popup(), &window, dispatcher, fkBank);
}

QWidget* MakeTransactionsWindow(TBankSwitch& bank, TCommandDispatcher& dispatcher, QWidget* owner) {
  TBankAccount& account = BankAccount();
  auto* window = new TEnterBankTransactions(account);
  TBankTransactionsModel& model = window->Transactions();
  // The categories are read from the account each time the dialog opens, so it offers those
  // present at that moment, not those present when the window was made.
  model.Dialog = [owner, &account](TItemMode mode, const TBankTransactionRec& entry) {
    return RunBankTransactionDlg(owner, mode, entry, account.Categories);
  };
  model.BalanceDialog = [owner](const TAccountBalances& b) { return RunBalanceDlg(owner, b); };
  // The associated-files report shows the Bank balances.
  model.Hooks.RefreshKind = [&bank] {
    bank.Refresh();
    // PortSwitch is read and tested at every refresh because it may be null; the Bank's own
    // refresh has run by then and doesn't depend on it.
    if (TPortController* port = GenSwitch().PortSwitch) port->RefreshReports(false);
  };
  AttachBankPopup(*window, dispatcher, kTransactionsReportItem);
  OfferCopyFromFile(*window, ckBankTransactions, owner);
  // The flag becomes the click sender: true from a button, false from the popup's Ctrl+R item.
  window->OnReport = [&bank](bool button) {
    bank.OpenTransactionsReport(button ? TClickSender::Button : TClickSender::Menu);
  };
  return window;
}

QWidget* MakeCategoriesWindow(TBankSwitch& bank, TCommandDispatcher& dispatcher, QWidget* owner) {
  TBankAccount& account = BankAccount();
  auto* window = new TEnterBankCategories(account);
  TBankCategoriesModel& model = window->Categories();
  model.Dialog = [owner, &account](TItemMode mode, const TBankCategoryRec& category) {
    return RunBankCategoryDlg(owner, mode, category, account.Categories);
  };
  // The transactions report's choices are kept outside this model, so the number of a deleted
  // category has to be passed on to them.
  model.CategoryDeleted = [](int number) {
    BankCategoryDeleted(BankTransactionsChoices(), number);
  };
  model.Hooks.RefreshKind = [&bank] { bank.Refresh(); };
  AttachBankPopup(*window, dispatcher, kCategoriesReportItem);
  OfferCopyFromFile(*window, ckBankCategories, owner);
  // The categories report opens the same way from button and menu, so the flag is dropped.
  window->OnReport = [&bank](bool) { bank.OpenCategoriesReport(); };
  return window;
}

}  // namespace

QWidget* MakeBankWindow(int tag, TBankSwitch& bank, TCommandDispatcher& dispatcher,
                        QWidget* owner) {
  switch (tag) {
    case wtEnterBankTransactions:
      return MakeTransactionsWindow(bank, dispatcher, owner);
    case wtEnterBankCategories:
      return MakeCategoriesWindow(bank, dispatcher, owner);
    case wtBankTransactionsReport:
    case wtBankCategoriesReport:
      return MakeBankReport(tag, BankAccount(), bank, dispatcher);
  }
  return nullptr;
}

}  // namespace tw
