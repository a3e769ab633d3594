// The rules of the Specify dialogs, without their widgets.
#include <gtest/gtest.h>

#include "base/Clock.h"
#include "base/DateSerial.h"
#include "base/ReportChoices.h"
#include "data/PortfolioTestSupport.h"
#include "reports/CurSumReportForm.h"
#include "reports/HstSumReportForm.h"
#include "reports/ReportFixtures.h"
#include "reports/SecuritiesReport.h"
#include "reports/SecuritiesReportForm.h"
#include "reports/TransReportForm.h"

namespace tw {
namespace {

// Drives the Specify forms of four Portfolio reports with no dialog on screen. A form is built on
// a choices object, the test makes selections as a user would, and Ok writes the result back to
// that object. A second form built on the same object shows whether the answers were kept. Three
// of the forms carry a Reset flag that tells whether they still stand at their presets. These
// share a fixture with a small Portfolio, a bank folder and a fixed clock; the securities list
// form needs none of it.
class SpecifyFormsTest : public test::PortfolioTestBase {
 protected:
  // The expected tax years are written for 20 October 2014: 06Apr14 to 05Apr15 is the year in
  // progress, list position 1, and position 0 is the year before it. On another day these dates
  // would no longer match.
  SpecifyFormsTest() {
    DataPaths[fkBank] = banks_.path().string();
    SetClock([] { return MakeLocalTime(2014, 10, 20, 9, 0); });
    test::MakeSharedPortfolio(p_, banks_.path());
  }
  ~SpecifyFormsTest() override { SetClock({}); }

  test::TempDir banks_;
  TPortfolio p_;
};

TEST_F(SpecifyFormsTest, TransactionsDialogListsAndWhatOkStores) {
  TTransactionsChoices choices;
  TTransReportForm form(choices, p_);
  // Positions count from 0, so SelectTransType(2) further down means "Sales". The double space in
  // "Scrip  issues" belongs to the expected text.
  const std::vector<std::string> transTypes = {
      "All Entries",  "Purchases",     "Sales",           "Scrip  issues",  "Rights issues",
      "Rights solds", "Part payments", "Scrip dividends", "Consolidations", "Free issues"};
  EXPECT_EQ(form.TransTypeList(), transTypes);
  EXPECT_EQ(form.TypeList().at(4), "Gilt");
  EXPECT_EQ(form.SecurityList().at(3), "Cedar Gilt");
  // The presets leave "Dealing costs" off, so Reset starts unticked.
  EXPECT_FALSE(form.Reset);

  form.SelectTransType(2);
  form.SelectType(4);
  form.SelectSecurity(3);
  form.SelectSubdivision(9);  // outside the list: ignored
  form.SelectTaxYear(0);
  EXPECT_EQ(form.Dates().Period().DateFromText, "06Apr13");
  form.Ok();
  EXPECT_EQ(choices.TransTypeIndex, 2);
  EXPECT_EQ(choices.ChoiceNames[kChoiceFirst], "Sales");
  EXPECT_EQ(choices.Scope.SecurityTypeNo, test::kGiltType);
  EXPECT_EQ(choices.ChoiceNames[kChoiceType], "Gilt");
  // SecurityNo indexes the Portfolio's own records and need not equal the position 3 picked in the
  // list, so the name is looked up through it.
  EXPECT_EQ(p_.Securities.Rec(choices.Scope.SecurityNo).Name, "Cedar Gilt");
  EXPECT_EQ(choices.SubdivideIndex, 0);
  EXPECT_EQ(choices.Period.DateMode, PeriodTaxYear);
  EXPECT_EQ(choices.Period.DateFromSerial, DateTextToSerial("06Apr13"));

  // Opened again it shows those answers; Reset brings every preset back,
  // both Include boxes ticked, and the next OK covers 1950 to 2049.
  TTransReportForm again(choices, p_);
  EXPECT_EQ(again.SecurityIndex, 3);
  EXPECT_EQ(again.Dates().Period().DateToText, "05Apr14");
  again.ResetClicked();
  EXPECT_TRUE(again.Reset && again.DealCosts && again.Reference);
  again.Ok();
  EXPECT_EQ(choices.Scope.SecurityNo, 0);
  EXPECT_EQ(choices.ChoiceNames[kChoiceSecurity], "All Entries");
  EXPECT_EQ(choices.Period.DateFromSerial, DateTextToSerial("01Jan50"));
  // Here 50 means 1950 and 49 means 2049, so 31Dec49 lies a century less a day after 01Jan50.
  EXPECT_EQ(choices.Period.DateToSerial, DateTextToSerial("31Dec49"));
  EXPECT_TRUE(choices.ShowDealCosts);
  TTransReportForm third(choices, p_);
  EXPECT_TRUE(third.Reset);
  // Reset follows the answers, not the attempt to edit: a text that is no date leaves the period
  // and the flag alone, while one box unticked is enough to clear it.
  third.LeaveFrom("not a date");
  EXPECT_TRUE(third.Reset);  // nothing changed
  third.SetReference(false);
  EXPECT_FALSE(third.Reset);
}

TEST_F(SpecifyFormsTest, SummaryBankFilesBoxKeepsItsChoiceWhileNotOffered) {
  TCurrentSummaryChoices choices;
  TCurSumReportForm form(choices, p_, "20Oct14");
  EXPECT_TRUE(form.Reset);
  EXPECT_EQ(form.DateText, "20Oct14");
  EXPECT_EQ(form.StyleList().at(2), "PE and Yields");
  form.SetBankFiles(false);
  EXPECT_FALSE(form.Reset);
  // Ticked again on purpose: this is the choice that must survive the steps below, where the box
  // is not offered.
  form.SetBankFiles(true);

  form.SelectType(1);  // one type: not offered, shown unticked
  EXPECT_FALSE(form.BankFilesEnabled());
  EXPECT_FALSE(form.BankFilesShown());
  // Were this call taken, the box would come back unticked once all types are chosen again.
  form.SetBankFiles(false);  // ignored
  form.SelectType(0);
  EXPECT_TRUE(form.BankFilesShown());

  form.SelectUpToDate();
  EXPECT_FALSE(form.BankFilesShown());
  // Beeps are compared with the count so far. Blanks and a malformed date are both refused, yet
  // give one beep between them, and the date shown stays as it was.
  const int beeps = ui_.beeps;
  EXPECT_FALSE(form.LeaveDate("  "));
  EXPECT_FALSE(form.LeaveDate("31x14"));
  EXPECT_EQ(ui_.beeps - beeps, 1);
  EXPECT_EQ(form.DateText, "20Oct14");
  EXPECT_TRUE(form.LeaveDate(" 31/3/14 "));
  form.SelectStyle(1);
  form.Ok();
  EXPECT_FALSE(choices.AllEntries);
  EXPECT_EQ(choices.UpToDateText, "31Mar14");
  EXPECT_EQ(choices.UpToDateSerial, DateTextToSerial("31Mar14"));
  EXPECT_TRUE(choices.ShowBankFiles);  // the remembered choice
  EXPECT_EQ(choices.SummaryStyle, kStyleDetailed);
  EXPECT_EQ(choices.ChoiceNames[kChoiceFirst], "Detailed");

  // The third argument is the date a form falls back on: the stored 31Mar14 wins while an
  // up-to-date report is chosen, and all entries brings 20Oct14 back.
  TCurSumReportForm again(choices, p_, "20Oct14");
  EXPECT_EQ(again.DateText, "31Mar14");
  again.SelectAllEntries();
  EXPECT_EQ(again.DateText, "20Oct14");
  again.ResetClicked();
  EXPECT_TRUE(again.Reset && again.BankFilesShown() && again.DividendsAndCosts);
  EXPECT_EQ(again.StyleIndex, 0);
}

TEST_F(SpecifyFormsTest, HistoricSummaryListsDatesAndWhatOkStores) {
  THistoricSummaryChoices choices;
  THstSumReportForm form(choices, p_);
  EXPECT_EQ(form.StyleList(), (std::vector<std::string>{"Normal", "Detailed", "Extended"}));
  EXPECT_EQ(form.SubdivideList(), (std::vector<std::string>{"Not Divided", "Type of security"}));
  EXPECT_EQ(form.TypeList().at(4), "Gilt");
  EXPECT_TRUE(form.Reset);

  form.SelectStyle(2);
  form.SelectType(4);
  form.SelectSubdivision(1);
  form.SelectTaxYear(1);
  EXPECT_FALSE(form.Reset);
  form.Ok();
  EXPECT_EQ(choices.SummaryStyle, kStyleExtended);
  EXPECT_EQ(choices.ChoiceNames[kChoiceFirst], "Extended");
  EXPECT_EQ(choices.Scope.SecurityTypeNo, test::kGiltType);
  EXPECT_EQ(choices.ChoiceNames[kChoiceType], "Gilt");
  EXPECT_EQ(choices.SubdivideIndex, 1);
  EXPECT_EQ(choices.Period.DateMode, PeriodTaxYear);
  EXPECT_EQ(choices.Period.DateFromSerial, DateTextToSerial("06Apr14"));
  EXPECT_EQ(choices.Period.DateToSerial, DateTextToSerial("05Apr15"));

  // A typed range: a limit that would cross the other is refused without
  // a beep, one that is no date with one; neither changes the period.
  THstSumReportForm range(choices, p_);
  range.SelectRange();
  const int beeps = ui_.beeps;
  // The range starts from the tax year the first form stored, 06Apr14 to 05Apr15. So 06May15 fails
  // as a start after the end, and 05Apr14 as an end before the start.
  EXPECT_FALSE(range.LeaveFrom("06May15"));
  EXPECT_FALSE(range.LeaveTo("05Apr14"));
  EXPECT_EQ(ui_.beeps, beeps);
  EXPECT_FALSE(range.LeaveTo("no date"));
  EXPECT_FALSE(range.LeaveTo(""));
  EXPECT_EQ(ui_.beeps, beeps + 1);
  EXPECT_TRUE(range.LeaveTo("1/6/14"));
  range.Ok();
  EXPECT_EQ(choices.Period.DateMode, PeriodRange);
  EXPECT_EQ(choices.Period.DateToText, "01Jun14");
  EXPECT_EQ(choices.Period.DateToSerial, DateTextToSerial("01Jun14"));

  THstSumReportForm again(choices, p_);
  EXPECT_EQ(again.StyleIndex, 2);
  EXPECT_EQ(again.TypeIndex, 4);
  again.ResetClicked();
  EXPECT_TRUE(again.Reset);
  again.Ok();
  EXPECT_EQ(choices.SummaryStyle, kStyleNormal);
  EXPECT_EQ(choices.Scope.SecurityTypeNo, 0);
  EXPECT_EQ(choices.ChoiceNames[kChoiceType], "All Entries");
  EXPECT_EQ(choices.SubdivideIndex, 0);
  EXPECT_EQ(choices.Period.DateMode, PeriodAll);
  EXPECT_EQ(choices.Period.DateFromSerial, DateTextToSerial("01Jan50"));
}

// The list order is written only at OK; an order that neither button
// stands for (never set by the program) opens on "&Normal".
TEST(SecuritiesReportFormTest, ShowsTheOrderInUseAndStoresTheCheckedOneAtOk) {
  int order = kSecuritiesByType;
  TSecuritiesReportForm form(order);
  EXPECT_EQ(form.Order(), kSecuritiesByType);
  form.Check(kSecuritiesNormal);
  // No button stands for 7, so the one checked before stays checked.
  form.Check(7);
  EXPECT_EQ(form.Order(), kSecuritiesNormal);
  EXPECT_EQ(order, kSecuritiesByType);
  form.Ok();
  EXPECT_EQ(order, kSecuritiesNormal);

  int stray = 5;
  TSecuritiesReportForm fallback(stray);
  EXPECT_EQ(fallback.Order(), kSecuritiesNormal);
  EXPECT_EQ(TSecuritiesReportForm::Button(kSecuritiesByType).Caption, "&Type of security");
  EXPECT_EQ(TSecuritiesReportForm::Button(kSecuritiesNormal).Hint,
            "Show table of security details");
}

}  // namespace
}  // namespace tw
