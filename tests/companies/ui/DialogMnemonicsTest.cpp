// Every Companies dialog offers each mnemonic letter once.
#include <gtest/gtest.h>

#include "base/ScriptedUiPort.h"
#include "companies/CompanyPricesChoices.h"
#include "companies/CopyDatesValues.h"
#include "companies/ui/AdjustmentsDlg.h"
#include "companies/ui/ChartEntryDlg.h"
#include "companies/ui/ChartPricesReportDlg.h"
#include "companies/ui/CheckNamesDlg.h"
#include "companies/ui/CopyDatesValuesDlg.h"
#include "companies/ui/DateValuesDlg.h"
#include "companies/ui/DeletePricesDlg.h"
#include "companies/ui/DownloadDlg.h"
#include "companies/ui/GetNameDlg.h"
#include "companies/ui/ListCompaniesDlg.h"
#include "companies/ui/NameCheckDlg.h"
#include "companies/ui/UpdateDialog.h"
#include "data/Companies.h"
#include "data/PriceDataList.h"
#include "data/SelectedList.h"
#include "portfolio/NameCodeLookup.h"
#include "services/GenSwitchTestSupport.h"
#include "support/ui/Mnemonics.h"

namespace tw {
namespace {

// Makes the Companies dialogs in turn and passes each to one shared check of its mnemonic letters.
// When two controls share a letter, Qt only moves the focus between them and activates neither, so
// a repeated letter breaks the keyboard shortcut. The dialogs need not be shown; the text passed
// with each one names it. A new dialog belongs in this list.
TEST(CompaniesDialogMnemonics, EachLetterLeadsToOneControl) {
  test::GenSwitchEnv env;
  TCompanies companies;
  TDatePrices& table = *companies.Prices;

  TSelectedList lists;
  TCurrentDownloadLookup lookup(lists);
  TChartEntryDlg entry(table, lookup);
  TDatePricesName blank;
  TDatePrices::ClearName(blank);
  // The dialog is loaded with a blank record in add mode first, so that its controls are set up as
  // they are in use.
  entry.LoadRecord(blank, imAdd, 0, 0);
  test::ExpectEachMnemonicOnce(entry, "Company name");

  TAdjustmentsDlg adjustments(table, "");
  test::ExpectEachMnemonicOnce(adjustments, "Price adjustments");
  TDeletePricesDlg deletePrices(table);
  test::ExpectEachMnemonicOnce(deletePrices, "Delete prices");
  TDateValuesDlg dateValues;
  test::ExpectEachMnemonicOnce(dateValues, "Date values");
  // The engine is a named object because the dialog works on it and must not outlive it.
  TCopyDatesValues engine{companies, env.gen};
  TCopyDatesValuesDlg copyDates(engine);
  test::ExpectEachMnemonicOnce(copyDates, "Copy company prices");
  TCompanyPricesChoices choices;
  TChartPricesReportDlg report(choices, table);
  test::ExpectEachMnemonicOnce(report, "Company prices report");

  // One dialog type serves two modes, so a fresh one is set up and checked for each. The window
  // title tells the two apart in a failure.
  for (const auto mode : {TDownloadMode::Portfolio, TDownloadMode::Companies}) {
    TDownloadDlg update;
    update.Mode = mode;
    update.SetupForMode(&table);
    test::ExpectEachMnemonicOnce(update, update.windowTitle().toStdString());
  }
  TUpdateDialog source(1);
  test::ExpectEachMnemonicOnce(source, "Choose data source");

  TListCompaniesDlg list(TPriceDataList{}, "", nullptr);
  test::ExpectEachMnemonicOnce(list, "List of companies");
  TGetNameDlg picker(nullptr, lists);
  test::ExpectEachMnemonicOnce(picker, "Select name");
  TCheckNamesDlg checkNames(nullptr, lists);
  test::ExpectEachMnemonicOnce(checkNames, "Check names");
  // The two name checks are separate dialog types, so passing one says nothing about the other.
  TCompNameCheckDlg companiesCheck(nullptr, lists);
  test::ExpectEachMnemonicOnce(companiesCheck, "Companies name check");
  TPortNameCheckDlg portfolioCheck(nullptr, lists);
  test::ExpectEachMnemonicOnce(portfolioCheck, "Portfolio name check");
}

}  // namespace
}  // namespace tw
