// Every Portfolio and Bank dialog, in each layout that changes its
// captions, offers each mnemonic letter once.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "data/BankCategories.h"
#include "data/PortfolioTestSupport.h"
#include "data/SelectedList.h"
#include "portfolio/BankReportChoices.h"
#include "portfolio/CopyNamesModel.h"
#include "portfolio/NameCodeLookup.h"
#include "portfolio/ui/AssocFileDlg.h"
#include "portfolio/ui/BankBalanceDlg.h"
#include "portfolio/ui/BankCategoryDlg.h"
#include "portfolio/ui/BankReportDlg.h"
#include "portfolio/ui/BankTransactionDlg.h"
#include "portfolio/ui/CompareCostsDlg.h"
#include "portfolio/ui/CopyNamesDlg.h"
#include "portfolio/ui/CurrencyDlg.h"
#include "portfolio/ui/DividendDlg.h"
#include "portfolio/ui/InstrumentDlg.h"
#include "portfolio/ui/SecurityDlg.h"
#include "portfolio/ui/SelectPricesFileDialog.h"
#include "portfolio/ui/ShowDealCostsDlg.h"
#include "portfolio/ui/StopLossDlg.h"
#include "portfolio/ui/TotalDlg.h"
#include "portfolio/ui/TransactionDlg.h"
#include "portfolio/ui/UpdatePortDlg.h"
#include "portfolio/ui/WizVirtual.h"
#include "settings/OptPresentation.h"
#include "support/TestFiles.h"
#include "support/ui/Mnemonics.h"

namespace tw {
namespace {

// Fills the picker argument that the Transaction and Security dialogs take. It answers that
// nothing was picked and leaves the reference arguments as they were, so no choice window can open
// during the test.
class NoPicker : public TNamePicker {
 public:
  bool PickName(int&, std::string&, std::string&) override { return false; }
};

// Holds what the dialogs are built from: a portfolio with one security, bank categories, the
// selected lists and a picker. These are members so that they outlive the dialogs, which are
// handed them by reference or pointer.
class PortfolioDialogMnemonicsTest : public test::PortfolioTestBase {
 protected:
  PortfolioDialogMnemonicsTest() {
    MiscOper.MatchingFiles = false;
    // Points the bank folder at an empty temporary one, so the lists of bank files do not depend
    // on the machine the test runs on.
    DataPaths[fkBank] = folder.path().string();
    portfolio.Clear();
    test::AddSecurity(portfolio, "Acme", "ACME", 250);
  }

  // A dialog made and laid out by make.
  using TMake = std::function<std::unique_ptr<QDialog>()>;

  // Builds the dialog here and destroys it on return, so one layout is gone before the next is
  // made. The name only tells the failures apart.
  static void ExpectEachLetterOnce(const std::string& name, const TMake& make) {
    std::unique_ptr<QDialog> dialog = make();
    test::ExpectEachMnemonicOnce(*dialog, name);
  }

  // Loads a new transaction of the given type into the dialog. A transfer date that is not empty
  // gives the layout for a transferred holding.
  std::unique_ptr<QDialog> Transaction(char type, const std::string& transferDate = "") {
    auto dialog = std::make_unique<TTransactionDlg>(portfolio, lists, &picker);
    TTransactionRec record;
    ClearTransactionRecord(record);
    record.TransType = type;
    // Acme, the one security the constructor adds after clearing the portfolio.
    record.Security = 1;
    record.TransferDate = transferDate;
    dialog->LoadRecord(record, imAdd, 0);
    return dialog;
  }

  test::TempDir folder;
  TPortfolio portfolio;
  TBankCategories categories;
  NoPicker picker;
  TSelectedList lists;
};

TEST_F(PortfolioDialogMnemonicsTest, EachLetterLeadsToOneControl) {
  // The Transaction dialog's captions follow its type.
  for (const char type : std::string("BSCRLPDNF")) {
    // The types are walked through a std::string because a range-for over the bare literal would
    // also visit its closing null character. Each letter is tested as a layout of its own, since
    // two captions may clash in one type and not in another.
    ExpectEachLetterOnce(std::string("Transaction ") + type, [&] { return Transaction(type); });
  }
  // The same type as the first one above, but with a transfer date.
  ExpectEachLetterOnce("Transaction transferred", [&] { return Transaction('B', "05Apr13"); });
  for (const TCopyKind kind : {ckSecurities, ckSecurityTypes, ckCompanyPrices, ckCompanyNames,
                               ckBankTransactions, ckBankCategories}) {
    // The kind is captured by value and goes into the name, so a failure says which of the six
    // kinds has the repeated letter.
    ExpectEachLetterOnce("Copy from another file, kind " + std::to_string(kind),
                         [kind] { return std::make_unique<TCopyNamesDlg>(kind); });
  }

  // Must stay in scope for the whole test: the Security entry captures it by reference and runs
  // only in the last loop.
  TCurrentDownloadLookup lookup(lists);
  // The entries are functions, not dialogs, so nothing is built until its turn comes. The lambdas
  // return different dialog types, and TMake turns each into a pointer to QDialog. To cover a new
  // dialog or layout, add an entry here that loads it as far as its captions need.
  const std::pair<const char*, TMake> dialogs[] = {
      {"Dividend",
       [&] {
         auto dialog = std::make_unique<TDividendDlg>(portfolio);
         TDividendEntry entry;
         ClearDividendRecord(entry.Rec);
         dialog->LoadEntry(entry, imAdd);
         return dialog;
       }},
      {"Dividend with foreign income",
       [&] {
         // The setting is global, so it is on only while the dialog is made and loaded, then off
         // again for the entries that follow. The letters are checked after it is off.
         MiscPres.ShowFID = true;
         auto dialog = std::make_unique<TDividendDlg>(portfolio);
         TDividendEntry entry;
         ClearDividendRecord(entry.Rec);
         dialog->LoadEntry(entry, imAdd);
         MiscPres.ShowFID = false;
         return dialog;
       }},
      {"Security",
       [&] {
         auto dialog = std::make_unique<TSecurityDlg>(portfolio.Securities, portfolio.Instruments,
                                                      portfolio.Currencies.Base(), lookup, &picker);
         TSecurityRec record;
         ClearSecurityRecord(record);
         dialog->LoadRecord(record, imAdd, 0);
         return dialog;
       }},
      {"Type of security",
       [&] {
         auto dialog = std::make_unique<TInstrumentDlg>(portfolio.Instruments,
                                                        std::array<double, 5>{20, 7.5, 40, 0, 0});
         TInstrumentRec record;
         ClearTypeRecord(record);
         dialog->LoadRecord(record, imAdd);
         return dialog;
       }},
      {"Associated file",
       [&] {
         auto dialog = std::make_unique<TAssocFileDlg>(portfolio.PortfolioFiles, false);
         TAssocFile record;
         dialog->LoadRecord(record, imAdd, folder.path(), "Smith");
         return dialog;
       }},
      {"Set currency",
       [] {
         auto dialog = std::make_unique<TCurrencyDlg>();
         dialog->Load(imEdit, TCurrencyValues{});
         return dialog;
       }},
      {"Stop loss details with a percentage",
       [] {
         auto dialog = std::make_unique<TStopLossDlg>();
         TStopLossSetting setting;
         // The percentage method is set before Load(), because this entry is about the layout that
         // method gives.
         setting.Method = TStopLossSetting::smPercent;
         dialog->Load(setting);
         return dialog;
       }},
      {"Select prices file", [] { return std::make_unique<TSelectPricesFileDialog>(); }},
      {"Total dealing costs", [] { return std::make_unique<TTotalDlg>(); }},
      {"Show dealing costs", [] { return std::make_unique<TShowDealCostsDlg>(); }},
      {"Compare dealing costs", [] { return std::make_unique<TCompareCostsDlg>(); }},
      {"Portfolio update", [] { return std::make_unique<TUpdatePortDlg>(0); }},
      {"Practice portfolio wizard", [] { return std::make_unique<TWizVirtual>(); }},
      {"Bank balance", [] { return std::make_unique<TBalanceDlg>(TAccountBalances{}); }},
      {"Bank category",
       [&] {
         auto dialog = std::make_unique<TBankCategoryDlg>(categories);
         return dialog;
       }},
      {"Bank transaction",
       [&] {
         auto dialog = std::make_unique<TBankTransactionDlg>(categories);
         TBankTransactionRec entry;
         ClearBankTransactionRecord(entry);
         dialog->LoadEntry(entry, imAdd, {"Savings"});
         return dialog;
       }},
      {"Bank transactions report",
       [&] {
         // Static, so the choices still exist after the lambda has returned and the dialog is
         // being examined.
         static TBankTransactionsChoices choices;
         return std::make_unique<TBankReportDlg>(choices, categories);
       }},
  };
  for (const auto& [name, make] : dialogs) ExpectEachLetterOnce(name, make);
}

}  // namespace
}  // namespace tw
