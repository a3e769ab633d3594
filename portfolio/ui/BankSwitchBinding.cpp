/*
 * Connects the Bank controller to the running program. The constructor gives the controller its
 * dialogs, registers a factory for each Bank window and then publishes the controller to the
 * service object and the command dispatcher; the destructor withdraws it. The factories make the
 * entry and report windows and supply the callbacks through which their models open dialogs and
 * refresh other views.
 */
#include "portfolio/ui/BankSwitchBinding.h"

#include "core/GenSwitch.h"
#include "core/WindowTags.h"
#include "data/BankAccount.h"
#include "portfolio/BankReportChoices.h"
#include "portfolio/ui/BankBalanceDlg.h"
#include "portfolio/ui/BankCategoryDlg.h"
#include "portfolio/ui/BankReportWindow.h"
#include "portfolio/ui/BankTransactionDlg.h"
#include "portfolio/ui/CopyNamesDlg.h"
#include "portfolio/ui/EnterBankCategories.h"
#include "portfolio/ui/EnterBankTransactions.h"
#include "shell/ui/GeneralPopupMenu.h"
#include "shell/ui/MainWindow.h"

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
  // OnReport is tested at the click, not here, because the factories assign it after attaching the
  // popup. The false marks a menu click rather than a button.
  popup->SetReportClick(reportItem, [&window] {
    if (window.OnReport) window.OnReport(false);
  });
  window.SetKindMenus(popup->EntriesMenu(), popup->ReportsMenu());
}

}  // namespace

TBankSwitchBinding::TBankSwitchBinding(MainWindow& window)
    : window_(window),
      windows_(*window.mdiArea()),
      switch_(GenSwitch(), BankAccount(), windows_),
      currency_(&window),
      specify_(&window, BankAccount().Categories) {
  // Members are built in the order the header declares them, so the controller exists before the
  // two dialogs and receives their addresses here.
  switch_.Services = {&currency_, &specify_};
  BindWindows();
  GenSwitch().BankSwitch = &switch_;
  window_.Commands().Targets.Bank = &switch_;
  // Follows the setting of the Bank target, so the commands are updated with the controller in
  // place.
  window_.UpdateCommands();
}

TBankSwitchBinding::~TBankSwitchBinding() {
  // Each pointer is cleared only if it still names this controller, so one bound later by another
  // object is left alone.
  if (GenSwitch().BankSwitch == &switch_) GenSwitch().BankSwitch = nullptr;
  if (window_.Commands().Targets.Bank == &switch_) window_.Commands().Targets.Bank = nullptr;
}

void TBankSwitchBinding::BindWindows() {
  // The factories below capture these references, which stay valid after this method returns
  // because they refer to the controller and the dispatcher, not to locals.
  TBankSwitch& bank = switch_;
  TCommandDispatcher& dispatcher = window_.Commands();
  QWidget* owner = &window_;
  windows_.Bind(wtEnterBankTransactions, [&bank, &dispatcher, owner]() -> QWidget* {
    TBankAccount& account = BankAccount();
    auto* window = new TEnterBankTransactions(account);
    TBankTransactionsModel& model = window->Transactions();
    model.Dialog = [owner, &account](TItemMode mode, const TBankTransactionRec& entry) {
      return RunBankTransactionDlg(owner, mode, entry, account.Categories);
    };
    model.BalanceDialog = [owner](const TAccountBalances& b) { return RunBalanceDlg(owner, b); };
    // The associated-files report shows the Bank balances.
    model.Hooks.RefreshKind = [&bank] {
      bank.Refresh();
      // The Portfolio controller is fetched at each refresh and may be null.
      if (TPortController* port = GenSwitch().PortSwitch) port->RefreshReports(false);
    };
    AttachBankPopup(*window, dispatcher, kTransactionsReportItem);
    OfferCopyFromFile(*window, ckBankTransactions, owner);
    window->OnReport = [&bank](bool button) {
      bank.OpenTransactionsReport(button ? TClickSender::Button : TClickSender::Menu);
    };
    return window;
  });
  windows_.Bind(wtEnterBankCategories, [&bank, &dispatcher, owner]() -> QWidget* {
    TBankAccount& account = BankAccount();
    auto* window = new TEnterBankCategories(account);
    TBankCategoriesModel& model = window->Categories();
    model.Dialog = [owner, &account](TItemMode mode, const TBankCategoryRec& category) {
      return RunBankCategoryDlg(owner, mode, category, account.Categories);
    };
    // The report's choices include a category, so they are told the number of the one deleted.
    model.CategoryDeleted = [](int number) {
      BankCategoryDeleted(BankTransactionsChoices(), number);
    };
    model.Hooks.RefreshKind = [&bank] { bank.Refresh(); };
    AttachBankPopup(*window, dispatcher, kCategoriesReportItem);
    OfferCopyFromFile(*window, ckBankCategories, owner);
    // The button flag is ignored, as this report opens the same way from either sender.
    window->OnReport = [&bank](bool) { bank.OpenCategoriesReport(); };
    return window;
  });
  // The tag is captured by value, since the loop variable is gone by the time a factory runs.
  for (int tag : {wtBankTransactionsReport, wtBankCategoriesReport})
    windows_.Bind(tag, [tag, &bank, &dispatcher]() -> QWidget* {
      return MakeBankReport(tag, BankAccount(), bank, dispatcher);
    });
}

}  // namespace tw
