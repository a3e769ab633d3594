// The Portfolio reports' choice store: presets, what a new window resets,
// the rule that a stored record number never names the wrong record, and
// the rule that a report leaves the Portfolio as it found it.
#include <gtest/gtest.h>

#include <vector>

#include "base/Clock.h"
#include "base/ReportChoices.h"
#include "controls/ReportTextWriter.h"
#include "data/PortfolioTestSupport.h"
#include "reports/CurrentSummaryReport.h"
#include "reports/PortReportChoices.h"
#include "reports/ReportFixtures.h"
#include "reports/TransactionsReport.h"

namespace tw {
namespace {

// Checks how the reports' stored choices are preset, reset and matched to records again, and that
// building a report changes nothing in the Portfolio. The constructor sets the Bank folder, the
// clock and the shared Portfolio, and Transactions turns a set of choices into comma-separated
// text. Most tests work on choices of their own; the first edits the store returned by
// PortReportChoices, which outlives the test, so it presets that store at both ends. Snapshot
// holds the totals and records compared before and after a build.
class PortReportChoicesTest : public test::PortfolioTestBase {
 protected:
  PortReportChoicesTest() {
    DataPaths[fkBank] = banks_.path().string();
    SetClock([] { return MakeLocalTime(2014, 10, 20, 9, 0); });
    test::MakeSharedPortfolio(p_, banks_.path());
  }
  ~PortReportChoicesTest() override { SetClock({}); }

  std::string Transactions(const TTransactionsChoices& choices) {
    TReportContent content;
    // Both lines are turned off so that the text holds the report alone.
    content.ShowDateToday = content.ShowIdentifier = false;
    BuildTransactionsReport(content, p_, choices, {6, 16, "20Oct14"});
    return WriteReportText(content, TTextLayout::CommaSeparated, "");
  }

  test::TempDir banks_;
  TPortfolio p_;
};

TEST_F(PortReportChoicesTest, PresetsAndWhatANewWindowResets) {
  PresetReportChoices();
  TPortReportChoices& all = PortReportChoices();
  // A reference into the store, not a copy, so the checks read what PresetReportChoices wrote
  // there.
  const TTransactionsChoices& t = all.Transactions;
  for (const std::string& name : t.ChoiceNames) EXPECT_EQ(name, "All Entries");
  EXPECT_EQ(t.Period.DateMode, PeriodAll);
  EXPECT_EQ(t.Period.DateFromSerial, 0);
  EXPECT_EQ(t.Period.DateToSerial, 99999);
  EXPECT_EQ(t.Period.TaxYearIndex, 1);  // 2014/15 under the clock
  EXPECT_FALSE(t.ShowDealCosts);
  EXPECT_TRUE(t.ShowReference);
  // The business sector's preset is -1, while an unchosen type or security is 0.
  EXPECT_EQ(t.Scope.BusinessSectorNo, -1);
  const TCurrentSummaryChoices& s = all.CurrentSummary;
  EXPECT_EQ(s.SummaryStyle, kStyleNormal);
  EXPECT_TRUE(s.AllEntries && s.ShowBankFiles && s.ShowDividendsAndCosts);
  EXPECT_TRUE(s.UpToDateText.empty());

  // A new window starts from every entry; period, division and flags stay.
  all.Transactions.TransTypeIndex = 2;
  // These values differ from the presets, so the checks below can tell a kept setting from one put
  // back to its preset.
  all.Transactions.SubdivideIndex = 2;
  all.Transactions.ShowDealCosts = true;
  ChooseSecurityType(all.Transactions.Scope, p_, test::kGiltType);
  ShowSecurityInTransactions(all.Transactions, p_, 3);
  all.Transactions.Period.DateMode = PeriodRange;
  ResetForNewWindow(all.Transactions);
  EXPECT_EQ(all.Transactions.TransTypeIndex, 0);
  EXPECT_EQ(all.Transactions.Scope.SecurityTypeNo, 0);
  EXPECT_EQ(all.Transactions.Scope.SecurityNo, 0);
  EXPECT_EQ(all.Transactions.ChoiceNames[kChoiceSecurity], "All Entries");
  EXPECT_EQ(all.Transactions.SubdivideIndex, 2);
  EXPECT_EQ(all.Transactions.Period.DateMode, PeriodRange);
  EXPECT_TRUE(all.Transactions.ShowDealCosts);

  // The style goes back to normal with a new window, but the division and the cleared AllEntries
  // must stay.
  all.CurrentSummary.SummaryStyle = kStylePE;
  all.CurrentSummary.SubdivideIndex = 1;
  all.CurrentSummary.AllEntries = false;
  ResetForNewWindow(all.CurrentSummary);
  EXPECT_EQ(all.CurrentSummary.SummaryStyle, kStyleNormal);
  EXPECT_EQ(all.CurrentSummary.SubdivideIndex, 1);
  EXPECT_FALSE(all.CurrentSummary.AllEntries);
  // The store is shared by the whole program, so the edits above would otherwise reach later
  // tests.
  PresetReportChoices();
}

TEST_F(PortReportChoicesTest, AChosenRecordIsFoundAgainByWhatIdentifiesIt) {
  TTransactionsChoices choices;
  // This call is given only the scope, so the type's name has to be stored by hand on the next
  // line. ResolveChoices needs the name to find the type after its number has changed.
  ChooseSecurityType(choices.Scope, p_, test::kGiltType);
  choices.ChoiceNames[kChoiceType] = "Gilt";
  ShowSecurityInTransactions(choices, p_, 3);  // Cedar Gilt
  ASSERT_EQ(choices.ChoiceNames[kChoiceSecurity], "Cedar Gilt");

  // A type before the chosen one deleted: the numbers move down, the
  // choice follows its records.
  p_.DeleteType(2);  // "AIM Share"
  ResolveChoices(choices, p_);
  // Gilt was type 4 and becomes 3 when type 2 goes, so the check is by name. No security was
  // deleted, so Cedar Gilt is still record 3.
  EXPECT_EQ(p_.Instruments.Rec(choices.Scope.SecurityTypeNo).Name, "Gilt");
  EXPECT_EQ(choices.Scope.SecurityNo, 3);
  EXPECT_EQ(choices.ChoiceNames[kChoiceType], "Gilt");
  EXPECT_NE(Transactions(choices).find("Cedar Gilt"), std::string::npos);

  // The security deleted, then another Portfolio loaded: all, "All Entries".
  p_.DeleteSecurity(1);
  ResolveChoices(choices, p_);
  // Record 1 was Alder Mills, so Cedar Gilt moves from 3 to 2 and the choice moves with it.
  EXPECT_EQ(choices.Scope.SecurityNo, 2);
  test::MakeKindsPortfolio(p_);
  ResolveChoices(choices, p_);
  // The new Portfolio has Gilt at 4 again, so the type's number goes back from 3 to 4, while Cedar
  // Gilt is not there and the security falls back to 0.
  EXPECT_EQ(choices.Scope.SecurityTypeNo, test::kGiltType);  // a type of the same name
  EXPECT_EQ(choices.Scope.SecurityNo, 0);
  EXPECT_EQ(choices.ChoiceNames[kChoiceSecurity], "All Entries");
  p_.DeleteType(test::kGiltType);
  ResolveChoices(choices, p_);
  EXPECT_EQ(choices.Scope.SecurityTypeNo, 0);
  EXPECT_EQ(choices.ChoiceNames[kChoiceType], "All Entries");
  // Oak Holdings is a Share, so it is listed only once the Gilt choice is gone.
  EXPECT_NE(Transactions(choices).find("Oak Holdings"), std::string::npos);
}

TEST_F(PortReportChoicesTest, ASecurityOfTheSameNameButAnotherTypeIsNotTheChosenOne) {
  TTransactionsChoices choices;
  ShowSecurityInTransactions(choices, p_, 1);  // Alder Mills, a Share
  // The name and the record number stay the same and only the type changes, which must be enough
  // to drop the choice.
  p_.Securities.Rec(1).SecurityType = test::kGiltType;
  ResolveChoices(choices, p_);
  EXPECT_EQ(choices.Scope.SecurityNo, 0);
}

// One snapshot of every holding total, working field and Portfolio total.
struct Snapshot {
  std::vector<TSecurityRec> securities;
  std::vector<TTransactionRec> transactions;
  double cost, value, simple;
  explicit Snapshot(const TPortfolio& p)
      : cost(p.TotalCost), value(p.TotalValue), simple(p.Securities.SimpleReturn) {
    // Records are numbered from 1, so the loop runs up to and including Count.
    for (int n = 1; n <= p.Securities.Count(); ++n) securities.push_back(p.Securities.Rec(n));
    for (int n = 1; n <= p.Transactions.Count(); ++n) transactions.push_back(p.Transactions.Rec(n));
  }
  // Doubles are compared exactly, since a build has to put back the same values, not close ones.
  // Transactions are compared by their own operator, securities by the five fields listed, so a
  // further derived field is watched only once it is added here.
  bool operator==(const Snapshot& o) const {
    if (cost != o.cost || value != o.value || simple != o.simple) return false;
    // The sizes are compared first because the loop below indexes both lists by the same i.
    if (transactions != o.transactions || securities.size() != o.securities.size()) return false;
    for (std::size_t i = 0; i < securities.size(); ++i)
      if (securities[i].Holding != o.securities[i].Holding ||
          securities[i].BookCost != o.securities[i].BookCost ||
          securities[i].HoldingFirstBought != o.securities[i].HoldingFirstBought ||
          securities[i].SoldNumber != o.securities[i].SoldNumber ||
          securities[i].SoldCost != o.securities[i].SoldCost)
        return false;
    return true;
  }
};

TEST_F(PortReportChoicesTest, EveryBuildLeavesThePortfolioAsItFoundIt) {
  const Snapshot before(p_);
  // Alder buys 500 more on 05Apr14 and sells 600 the day after, so the first two dates stop at
  // different holdings. The last two are an empty date and a text that is no date.
  for (const char* upTo : {"31Mar14", "05Apr14", "", "no date"}) {
    TCurrentSummaryChoices choices;
    choices.AllEntries = false;
    choices.UpToDateText = upTo;
    TReportContent content;
    BuildCurrentSummary(content, p_, choices, {6, 16, "20Oct14"}, BankAccount());
    // The snapshot is taken once, before the loop, so a change left by one build also shows after
    // the later ones.
    EXPECT_TRUE(Snapshot(p_) == before) << upTo;
  }
  TTransactionsChoices choices;
  ShowSecurityInTransactions(choices, p_, 1);
  // The text is dropped: only the state left behind matters here.
  Transactions(choices);
  EXPECT_TRUE(Snapshot(p_) == before);
}

}  // namespace
}  // namespace tw
