// The dividends report's Specify rules and the parts of its build that the
// golden cases do not show: amounts that sit on a rounding edge, a
// dividend-type choice outside the table, and the count of references.
#include <gtest/gtest.h>

#include "base/Clock.h"
#include "base/DateSerial.h"
#include "base/ReportChoices.h"
#include "controls/ReportTextWriter.h"
#include "data/PortfolioTestSupport.h"
#include "reports/DiviReportForm.h"
#include "reports/DividendsReport.h"
#include "reports/PortReportChoices.h"
#include "reports/ReportFixtures.h"

namespace tw {
namespace {

// Drives the dividends report over the shared four-security Portfolio and checks its text, its
// dialog and its reference count. The constructor points the Bank folder at a temporary one, fixes
// the clock and fills p_. Each test then sets a TDividendsChoices, directly or through a
// TDiviReportForm whose Ok writes it, and passes it to Csv or CountReferences. The clock and the
// data paths are shared outside the fixture, and the destructor puts the clock back.
class DividendsReportTest : public test::PortfolioTestBase {
 protected:
  DividendsReportTest() {
    DataPaths[fkBank] = banks_.path().string();
    // Under this clock tax-year entry 1 is 06Apr14 to 05Apr15, which the dialog and reference
    // tests rely on.
    SetClock([] { return MakeLocalTime(2014, 10, 20, 9, 0); });
    test::MakeSharedPortfolio(p_, banks_.path());
  }
  ~DividendsReportTest() override { SetClock({}); }

  std::string Csv(const TDividendsChoices& choices) {
    TReportContent content;
    content.ShowDateToday = content.ShowIdentifier = false;
    BuildDividendsReport(content, p_, choices, {6, 16, "20Oct14"});
    std::string csv = WriteReportText(content, TTextLayout::CommaSeparated, "");
    // Blanks inside names and headings go too, so a search in this text has to be written without
    // spaces.
    std::erase(csv, ' ');  // the cells' padding
    return csv;
  }

  test::TempDir banks_;
  TPortfolio p_;
};

TEST_F(DividendsReportTest, ForeignIncomeIsOfferedOnlyWhileShown) {
  struct Case {
    bool showFid;
    int stored;
    std::size_t listed;
    int selected;
  };
  // A stored foreign choice has no entry once foreign income is hidden and the list ends at 2, so
  // the form opens at 0 and Ok stores that 0. Scrip, at 2, keeps its place.
  for (const Case& c : {Case{true, kDiviForeign, 4, 3}, Case{false, kDiviForeign, 3, 0},
                        Case{false, kDiviScrip, 3, 2}}) {
    SCOPED_TRACE(testing::Message() << c.showFid << " " << c.stored);
    TDividendsChoices choices;
    choices.DividendType = c.stored;
    TDiviReportForm form(choices, p_, c.showFid);
    EXPECT_EQ(form.DividendTypeList().size(), c.listed);
    EXPECT_EQ(form.DividendTypeIndex, c.selected);
    form.Ok();
    EXPECT_EQ(choices.DividendType, c.selected);
    EXPECT_EQ(choices.ChoiceNames[kChoiceFirst], form.DividendTypeList()[c.selected]);
  }
}

TEST_F(DividendsReportTest, DialogStoresItsAnswersAndResetBringsThePresetsBack) {
  TDividendsChoices choices;
  TDiviReportForm form(choices, p_, false);
  EXPECT_EQ(form.SubdivideList(),
            (std::vector<std::string>{"Not Divided", "Dividend type", "Type of security"}));
  // Elm Power is record 4 as well as entry 4, so one entry stands ahead of the four securities.
  EXPECT_EQ(form.SecurityList().at(4), "Elm Power");
  EXPECT_TRUE(form.Reset);  // the three Include boxes start ticked

  form.SelectDividendType(1);
  form.SelectSecurity(4);
  form.SelectSubdivision(2);
  form.SelectTaxYear(1);
  form.SetHeld(false);
  form.SelectType(99);  // outside the list: ignored
  EXPECT_FALSE(form.Reset);
  form.Ok();
  EXPECT_EQ(choices.DividendType, kDiviOrdinary);
  EXPECT_EQ(choices.ChoiceNames[kChoiceFirst], "Ordinary");
  EXPECT_EQ(p_.Securities.Rec(choices.Scope.SecurityNo).Name, "Elm Power");
  EXPECT_EQ(choices.ChoiceNames[kChoiceSecurity], "Elm Power");
  EXPECT_EQ(choices.Scope.SecurityTypeNo, 0);
  EXPECT_EQ(choices.SubdivideIndex, 2);
  EXPECT_EQ(choices.Period.DateFromSerial, DateTextToSerial("06Apr14"));
  EXPECT_EQ(choices.Period.DateToSerial, DateTextToSerial("05Apr15"));
  EXPECT_FALSE(choices.ShowHeld);
  EXPECT_TRUE(choices.ShowGross && choices.ShowReference);

  // A second form opened on the stored choices has to show them again, with Reset unticked.
  TDiviReportForm again(choices, p_, false);
  EXPECT_EQ(again.SecurityIndex, 4);
  EXPECT_FALSE(again.Reset);
  again.ResetClicked();
  EXPECT_TRUE(again.Reset && again.Held && again.Gross && again.Reference);
  again.Ok();
  EXPECT_EQ(choices.DividendType, kDiviAll);
  EXPECT_EQ(choices.Scope.SecurityNo, 0);
  EXPECT_EQ(choices.ChoiceNames[kChoiceSecurity], "All Entries");
  EXPECT_EQ(choices.Period.DateMode, PeriodAll);
  EXPECT_TRUE(choices.ShowHeld);
}

// The report nudges each amount by 0.00005 on top of the number cell's own
// nudge, so 2.34492 shows as 2.35 here where other reports show 2.34.
TEST_F(DividendsReportTest, AmountsAreNudgedTwiceBeforeRounding) {
  // 2.34492 plus 0.00005 is 2.34497, still under the 2.345 where 2.35 begins, so the cell's own
  // nudge has to carry it over. The tax of 0.00008 stays 0.00 after both.
  const int n = test::AddDividend(p_, 4, "01Feb15", 2.34492, 0.00008);
  TDividendsChoices choices;
  ChooseSecurity(choices.Scope, p_, 4);
  choices.DividendType = kDiviOrdinary;
  const std::string csv = Csv(choices);
  EXPECT_NE(csv.find("01Feb15,0,2.35,0.00,2.35"), std::string::npos) << csv;
  // The nudges must work on copies: the stored amount is compared exactly.
  EXPECT_EQ(p_.Dividends.Rec(n).NetDividend, 2.34492);
}

TEST_F(DividendsReportTest, ADividendTypeOutsideTheTableListsNothing) {
  TDividendsChoices choices;
  choices.DividendType = 7;
  const std::string csv = Csv(choices);
  // 30Sep14 is the date of Alder's first dividend, which a report of all types would list. The
  // total line is still written, with zeros.
  EXPECT_EQ(csv.find("30Sep14"), std::string::npos) << csv;
  EXPECT_NE(csv.find("Total:,,,0.00,0.00,0.00"), std::string::npos) << csv;
  EXPECT_EQ(CountReferences(p_, choices), 0);
}

TEST_F(DividendsReportTest, ReferencesAreCountedOverTheSelectedDividendsOnly) {
  // This dividend falls one day after the 2014/15 year ends, so it counts over all dates with
  // "DV1", making 2, and drops out of the tax year, leaving 1.
  p_.Dividends.Rec(4).Reference = "After the year";  // 06Apr15
  TDividendsChoices choices;
  EXPECT_EQ(CountReferences(p_, choices), 2);
  SelectTaxYear(choices.Period, 1);
  ComputePeriodSerials(choices.Period);
  EXPECT_EQ(CountReferences(p_, choices), 1);
  choices.DividendType = kDiviScrip;
  EXPECT_EQ(CountReferences(p_, choices), 0);
  // ShowReference is still on from the presets; the column goes because no selected dividend has a
  // reference.
  EXPECT_EQ(Csv(choices).find("Reference"), std::string::npos);
}

}  // namespace
}  // namespace tw
