// The Portfolio reports as data: each folder under tests/data/reports is
// one case, its choices.txt ("key=value" lines) naming the report, the
// Portfolio it is built from ("shared", "kinds", "consolidation" or
// "rebought", tests/reports/ReportFixtures.h, or "empty") and the choices
// and options that differ from the presets; expected.txt and expected.csv are the
// report's fixed-width and comma-separated exports (support/GoldenCases.h
// runs every folder).
#include <gtest/gtest.h>

#include <sstream>

#include "base/Clock.h"
#include "base/ScriptedUiPort.h"
#include "data/PortfolioTestSupport.h"
#include "reports/AssocFilesReport.h"
#include "reports/CurrentSummaryReport.h"
#include "reports/DividendsReport.h"
#include "reports/HistoricSummaryReport.h"
#include "reports/InstrumentsReport.h"
#include "reports/ReportFixtures.h"
#include "reports/SecuritiesReport.h"
#include "reports/TransactionsReport.h"
#include "support/GoldenCases.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// Turns each case folder into one test that builds a report and compares both of its exports with
// the stored ones. The case's keys pick the Portfolio and the report, and the ChoicesOf functions
// turn the other keys into that report's choices. A key left out takes the fallback written at its
// call, so a case file lists only what differs. BuildAssocFiles and SetTaxRates also change the
// Portfolio, so they do that before the report is built. The fixture fixes the clock and the Bank
// folder before each case.
constexpr char kCases[] = "reports";

using TCase = test::TGoldenCase;

void ChooseScope(const TCase& c, const TPortfolio& p, TReportScope& scope, TChoiceNames& names) {
  ChooseSecurityType(scope, p, c.Number("SecurityType", 0));
  // Number 0 stands for every record and records start at 1, so Rec is called only for a real
  // choice; otherwise the name keeps its preset. The name is read through the number now in the
  // scope, so the two agree.
  if (scope.SecurityTypeNo) names[kChoiceType] = p.Instruments.Rec(scope.SecurityTypeNo).Name;
  ChooseSecurity(scope, p, c.Number("Security", 0));
  if (scope.SecurityNo) names[kChoiceSecurity] = p.Securities.Rec(scope.SecurityNo).Name;
}

// Without Confirmed the period keeps the serials of the presets, as before
// the dialog's first OK.
TTransactionsChoices TransactionsChoicesOf(const TCase& c, const TPortfolio& p) {
  TTransactionsChoices choices;
  choices.TransTypeIndex = c.Number("TransType", 0);
  // The name is taken from the case, not looked up from the index, so a case that sets TransType
  // has to give TransTypeName too.
  choices.ChoiceNames[kChoiceFirst] = c.Text("TransTypeName", "All Entries");
  ChooseScope(c, p, choices.Scope, choices.ChoiceNames);
  choices.SubdivideIndex = c.Number("Subdivide", 0);
  choices.Period.DateMode = c.Number("DateMode", 1);
  choices.Period.DateFromText = c.Text("From", "01Jan50");
  choices.Period.DateToText = c.Text("To", "31Dec49");
  // Comes after the mode and both dates, from which the serials are worked out.
  if (c.Flag("Confirmed", false)) ComputePeriodSerials(choices.Period);
  choices.ShowDealCosts = c.Flag("DealCosts", false);
  choices.ShowReference = c.Flag("Reference", true);
  choices.ShowTakeovers = c.Flag("Takeovers", false);
  return choices;
}

TCurrentSummaryChoices SummaryChoicesOf(const TCase& c, const TPortfolio& p) {
  TCurrentSummaryChoices choices;
  choices.SummaryStyle = c.Number("Style", kStyleNormal);
  choices.ChoiceNames[kChoiceFirst] = c.Text("StyleName", "Normal");
  ChooseScope(c, p, choices.Scope, choices.ChoiceNames);
  choices.SubdivideIndex = c.Number("Subdivide", 0);
  // UpTo does not clear this flag: a case that gives a date keeps AllEntries on unless it turns it
  // off as well.
  choices.AllEntries = c.Flag("AllEntries", true);
  choices.UpToDateText = c.Text("UpTo");
  choices.ShowBankFiles = c.Flag("BankFiles", true);
  choices.ShowDividendsAndCosts = c.Flag("DividendsAndCosts", true);
  return choices;
}

THistoricSummaryChoices HistoricChoicesOf(const TCase& c, const TPortfolio& p) {
  THistoricSummaryChoices choices;
  choices.SummaryStyle = c.Number("Style", kStyleNormal);
  choices.ChoiceNames[kChoiceFirst] = c.Text("StyleName", "Normal");
  ChooseScope(c, p, choices.Scope, choices.ChoiceNames);
  choices.SubdivideIndex = c.Number("Subdivide", 0);
  choices.Period.DateMode = c.Number("DateMode", 1);
  choices.Period.DateFromText = c.Text("From", "01Jan50");
  choices.Period.DateToText = c.Text("To", "31Dec49");
  // A case that gives From and To without Confirmed stores the texts but leaves the serials at
  // their presets.
  if (c.Flag("Confirmed", false)) ComputePeriodSerials(choices.Period);
  return choices;
}

// "TaxRates=a,b,c,d,e": the base currency's dividend tax rates 1 to 5.
void SetTaxRates(const TCase& c, TPortfolio& p) {
  std::istringstream rates(c.Text("TaxRates"));
  std::string rate;
  // Stops at the fifth rate or at the end of the text, whichever comes first. "20,10" sets
  // TaxRate[0] and TaxRate[1] and leaves the other three as they were, and an empty text sets
  // none. std::stod throws on a piece that is not a number, so "20,,10" fails the case.
  for (int n = 0; n < TCurrencyRec::kTaxRates && std::getline(rates, rate, ','); ++n)
    p.Currencies.Base().TaxRate[n] = std::stod(rate);
}

TDividendsChoices DividendsChoicesOf(const TCase& c, const TPortfolio& p) {
  TDividendsChoices choices;
  choices.DividendType = c.Number("DividendType", 0);
  choices.ChoiceNames[kChoiceFirst] = c.Text("DividendTypeName", "All Entries");
  ChooseScope(c, p, choices.Scope, choices.ChoiceNames);
  choices.SubdivideIndex = c.Number("Subdivide", 0);
  choices.Period.DateMode = c.Number("DateMode", 1);
  choices.Period.DateFromText = c.Text("From", "01Jan50");
  choices.Period.DateToText = c.Text("To", "31Dec49");
  if (c.Flag("Confirmed", false)) ComputePeriodSerials(choices.Period);
  // The three columns are on unless a case turns them off, as in the dialog's presets.
  choices.ShowHeld = c.Flag("Held", true);
  choices.ShowGross = c.Flag("Gross", true);
  choices.ShowReference = c.Flag("Reference", true);
  return choices;
}

// The shared Portfolio, loaded as "shared", with its associated Portfolio
// files; "Associated=none" empties both lists and AllRatesOne puts every
// rate at 1.
void BuildAssocFiles(const TCase& c, TReportContent& content, TPortfolio& p,
                     const fs::path& portfolios, const TPortReportOptions& options) {
  test::EditCurrent(fkPortfolio, [](TCurrentFile& file) {
    file.Loaded = true;
    file.Name = "shared";
    file.Description = "Shared holdings";
  });
  // The links hold bare names such as "pension", so the folder the files are written into is set
  // here.
  DataPaths[fkPortfolio] = portfolios.string();
  test::AddAssociatedPortfolios(p, portfolios);
  // Runs after the links have been added. Clearing comes first, so a list emptied by "none" has
  // Count 0 and the loop does nothing. With AllRatesOne the euro file's 1.15 and the dollar
  // account's 1.25 both become 1.
  for (TAssocFiles* files : {&p.PortfolioFiles, &p.BankFiles}) {
    if (c.Text("Associated") == "none") files->Clear();
    for (int n = 1; c.Flag("AllRatesOne", false) && n <= files->Count(); ++n)
      files->Rec(n).Factor = 1;
  }
  content.Title = kAssocFilesReportTitle;
  BuildAssocFilesReport(content, p, c.Number("Content", 0), options, BankAccount());
}

class PortReportsGolden : public test::PortfolioTestBase,
                          public ::testing::WithParamInterface<std::string> {
 protected:
  PortReportsGolden() {
    DataPaths[fkBank] = banks_.path().string();
    // The same day as the "20Oct14" passed in the report options, so the clock and the options
    // agree.
    SetClock([] { return MakeLocalTime(2014, 10, 20, 9, 0); });
  }
  // The clock set above outlives the fixture, so it is cleared for the tests that follow.
  ~PortReportsGolden() override { SetClock({}); }

  // Separate folders: the shared Portfolio's Bank files go into the first, the associated
  // Portfolio files into the second.
  test::TempDir banks_, portfolios_;
};

TEST_P(PortReportsGolden, TextAndCsvExportsMatch) {
  // The test's parameter is the folder's name under kCases.
  const fs::path folder = test::FixturePath(kCases) / GetParam();
  const TCase c(folder / "choices.txt");
  TPortfolio p;
  // "empty" has no branch below, so p stays as it was constructed; a name not listed there does
  // the same.
  const std::string portfolio = c.Text("Portfolio", "shared");
  if (portfolio == "kinds")
    test::MakeKindsPortfolio(p);
  else if (portfolio == "shared")
    test::MakeSharedPortfolio(p, banks_.path());
  else if (portfolio == "consolidation")
    test::MakeConsolidationPortfolio(p);
  else if (portfolio == "rebought")
    test::MakeReboughtPortfolio(p);
  const TPortReportOptions options{c.Number("ValueDigits", 6), c.Number("NameChars", 16),
                                   "20Oct14"};
  TReportContent content;
  // The expected files hold neither line, so both are off for every report.
  content.ShowDateToday = content.ShowIdentifier = false;
  content.ShowCommas = c.Flag("Commas", true);
  const std::string report = c.Text("Report");
  if (report == "historic") {
    content.Title = kHistoricSummaryTitle;
    BuildHistoricSummary(content, p, HistoricChoicesOf(c, p), options);
  } else if (report == "assoc") {
    BuildAssocFiles(c, content, p, portfolios_.path(), options);
  } else if (report == "summary") {
    content.Title = kCurrentSummaryTitle;
    BuildCurrentSummary(content, p, SummaryChoicesOf(c, p), options, BankAccount());
  } else if (report == "securities") {
    content.Title = kSecuritiesReportTitle;
    BuildSecuritiesReport(content, p, c.Number("Order", kSecuritiesNormal), options);
  } else if (report == "types") {
    content.Title = kInstrumentsReportTitle;
    // The rates are part of the Portfolio the report is built from, so they have to be set before
    // the build.
    SetTaxRates(c, p);
    BuildInstrumentsReport(content, p);
  } else if (report == "dividends") {
    content.Title = kDividendsReportTitle;
    BuildDividendsReport(content, p, DividendsChoicesOf(c, p), options);
  } else {
    // The last branch takes every other value, so a case with no Report key, or a misspelt one,
    // builds the transactions report.
    content.Title = kTransactionsReportTitle;
    BuildTransactionsReport(content, p, TransactionsChoicesOf(c, p), options);
  }
  test::CompareReportExports(folder, content);
  // A case also fails if its exports match but a message was shown on the way.
  EXPECT_TRUE(ui_.messages.empty());
}

// The folder names are read when the tests are registered, so a new folder becomes a case without
// a change here.
INSTANTIATE_TEST_SUITE_P(Cases, PortReportsGolden,
                         ::testing::ValuesIn(test::GoldenCaseNames(kCases)), test::GoldenTestName);

}  // namespace
}  // namespace tw
