/*
 * Makes the report windows of the Bank file. The tag picks a fixed description and a builder
 * function, and MakeBankReport joins them in one window, then connects its Specify, presentation
 * and popup actions to the Bank controller and the dispatcher.
 */
#include "portfolio/ui/BankReportWindow.h"

#include "base/FileKinds.h"
#include "base/WindowTags.h"
#include "data/BankAccount.h"
#include "portfolio/BankCategoriesReport.h"
#include "portfolio/BankSwitch.h"
#include "portfolio/BankTransactionsReport.h"
#include "settings/OptPresentation.h"
#include "shell/CommandDispatcher.h"
#include "shell/ui/FilePopupItems.h"
#include "shell/ui/GeneralPopupMenu.h"

namespace tw {

namespace {

constexpr int kTransactionsSpecifyHelp = 4621;

// Any tag other than the transactions report gets the categories report, here and in BuilderOf.
TReportWindowSpec SpecOf(int tag) {
  if (tag == wtBankTransactionsReport)
    return {fkBank,
            tag,
            "TBankTransactionsReport",
            kBankTransactionsTitle,
            4301,
            kTransactionsSpecifyHelp};
  return {fkBank, tag, "TBankCategoriesReport", kBankCategoriesTitle, 4302, 0};
}

// The builder keeps a reference to the account, which must therefore outlive the window. Choices
// and margins are read at each build, so a rebuild picks up changed answers.
TReportWindow::TBuild BuilderOf(int tag, TBankAccount& account) {
  if (tag == wtBankTransactionsReport)
    return [&account](TReportContent& content) {
      BuildBankTransactionsReport(content, account, BankTransactionsChoices(),
                                  ReportMargins.ValueDigits);
    };
  return [&account](TReportContent& content) {
    BuildBankCategoriesReport(content, account.Categories);
  };
}

}  // namespace

TBankReportWindow* MakeBankReport(int tag, TBankAccount& account, TBankSwitch& bankSwitch,
                                  TCommandDispatcher& dispatcher) {
  // Done before the window exists, so its first build can't use an old category.
  if (tag == wtBankTransactionsReport) ResetBankCategoryChoice(BankTransactionsChoices());
  auto* window = new TBankReportWindow(SpecOf(tag), BuilderOf(tag, account));
  window->OnSpecify = [&bankSwitch] { bankSwitch.SpecifyActiveReport(); };
  window->OnPresentationOptions = [&dispatcher](int page) {
    // The target is looked up at each call, as it may be null.
    if (dispatcher.Targets.Gen) dispatcher.Targets.Gen->ShowPresentationOptions(page);
  };
  // Owned by the window: freed with it.
  auto* popup = new TBankPopupMenu(window, dispatcher);
  popup->SetEntryShortCut(tag == wtBankTransactionsReport ? 0 : 1, QStringLiteral("Ctrl+E"));
  window->SetKindMenus(popup->EntriesMenu(), popup->ReportsMenu());
  AddFilePopupItems(window->Popup(), window, dispatcher, fkBank);
  return window;
}

}  // namespace tw
