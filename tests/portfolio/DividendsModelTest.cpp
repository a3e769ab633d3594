// The dividends window's rules on a Portfolio in memory, its dialog
// answering from a queue. No Bank file is credited: the posting service's
// own tests cover the Bank files and the companion transactions.
#include <gtest/gtest.h>

#include <deque>

#include "data/PortfolioTestSupport.h"
#include "portfolio/DividendsModel.h"
#include "support/FakeEntryRows.h"

namespace tw {
namespace {

using Texts = std::vector<std::string>;

// The dash as Bank file keeps the posting away from the Bank, so these tests see only the
// Portfolio and the window.
TDividendEntry Made(int security, char kind, const std::string& date, double net,
                    const std::string& reference = "") {
  TDividendEntry e;
  e.Rec.Security = security;
  e.Rec.Kind = kind;
  e.Rec.DateText = date;
  e.Rec.DateSerial = DateTextToSerial(date);
  e.Rec.NetDividend = net;
  e.Rec.Reference = reference;
  e.Rec.BankFile = "-";
  return e;
}

// The model with its surroundings replaced: rows kept in memory, a dialog that takes its answers
// from a queue, and a count of how often the file was reported as modified.
class DividendsModelTest : public test::PortfolioTestBase {
 protected:
  DividendsModelTest() {
    p.Clear();
    BankAccount().Reset();
    acme = test::AddSecurity(p, "Acme", "ACME", 250);
    brit = test::AddSecurity(p, "Brit Oil", "BOIL", 300);
    model.SetRows(&rows);
    // Notes the mode of each call, so a test can tell that no dialog was opened. With the queue
    // empty it answers like a cancelled dialog.
    model.Dialog = [this](TItemMode mode, const TDividendEntry& entry) {
      modes.push_back(mode);
      std::optional<TDividendEntry> answer;
      if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
      }
      // Deleting only needs a yes. The entry shown comes back unchanged, whatever the queued
      // answer held.
      if (answer && mode == imDelete) answer = entry;
      return answer;
    };
    model.Hooks.FileModified = [this](int) { ++modified; };
  }
  // Writes the record straight into the list, past the posting, so neither the ordinary total nor
  // the count of modifications moves.
  void Put(const TDividendEntry& e) {
    p.Dividends.InsertDividend(p.Dividends.Count() + 1);
    p.Dividends.Rec(p.Dividends.Count()) = e.Rec;
  }
  void Open() { model.RefreshFromDocument(true); }

  TPortfolio p;
  int acme = 0, brit = 0;
  // Eight rows, one of them the header, which is why the columns compared below have seven texts,
  // blank ones included.
  test::FakeEntryRows rows{8};
  TBankPostingJournal journal{BankAccount(), DataPaths[fkPortfolio]};
  TDividendsModel model{p, BankAccount(), journal};
  std::deque<std::optional<TDividendEntry>> answers;
  std::vector<TItemMode> modes;
  int modified = 0;
};

TEST_F(DividendsModelTest, TheColumnsFollowTheWidthAndTheForeignIncomeOption) {
  struct Case {
    int width;
    bool fid;
    Texts titles;
  };
  const Texts narrow = {"Security", "Date", "Type", "Tax", "Net", "", "Reference"};
  const Texts holding = {"Security", "Date", "Type", "Tax", "Net", "", "Holding", "Reference"};
  const Texts wide = {"Security",  "Date",      "Type", "Tax",      "Net",
                      "Tax [FID]", "Net [FID]", "",     "Reference"};
  Texts wideHolding = wide;
  wideHolding.insert(wideHolding.end() - 1, "Holding");
  // The widths stand in pairs on either side of a changeover. Without foreign income the holding
  // appears above 700; with it the two FID columns come first, above 750, and the holding only
  // above 820.
  const Case cases[] = {{700, false, narrow}, {701, false, holding},   {900, false, holding},
                        {700, true, narrow},  {750, true, narrow},     {751, true, wide},
                        {820, true, wide},    {821, true, wideHolding}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + (c.fid ? " FID" : ""));
    model.FitWidth(c.width, c.fid);
    Texts titles;
    for (const TEntryColumn& column : model.Columns()) titles.push_back(column.Title);
    EXPECT_EQ(titles, c.titles);
    // There are no dividends here, but a row must still have one cell for each column.
    EXPECT_EQ(model.RowCells(1).size(), titles.size());
  }
  // The result tells whether the columns changed. The last case was already 821 with foreign
  // income, so the same again is false, and one less, which loses the holding, is true.
  EXPECT_FALSE(model.FitWidth(821, true));
  EXPECT_TRUE(model.FitWidth(820, true));
}

TEST_F(DividendsModelTest, ARowShowsKindAmountsTheRepaymentMarkAndTheHolding) {
  // Wide enough for all ten columns, so that cell 7 is the repayment mark in each row.
  model.FitWidth(900, true);
  TDividendEntry repaid = Made(acme, 'O', "01Feb13", 90, "Final");
  repaid.Rec.TaxCredit = 10;
  repaid.Rec.ForeignNet = 4.5;
  repaid.Rec.ForeignTax = 0.5;
  repaid.Rec.Equalisation = 1.25;
  repaid.Rec.NumberHeld = 1250.5;
  TDividendEntry odd = Made(brit, 'X', "02Feb13", 0);
  // Only an amount above zero earns the Q; a negative one leaves the cell empty. The unknown kind
  // X shows as a question mark.
  odd.Rec.Equalisation = -1;
  Put(repaid);
  Put(Made(brit, 'C', "01Mar13", 300));
  Put(odd);
  EXPECT_EQ(model.RowCells(1), (Texts{"Acme", "01Feb13", " Ord", "              10.00",
                                      "              90.00", "                0.50",
                                      "                4.50", "Q", "        1250.5  ", "Final"}));
  EXPECT_EQ(model.RowCells(2)[2], " Scr");
  EXPECT_EQ(model.RowCells(2)[7], "");
  EXPECT_EQ(model.RowCells(3)[2], "?");
  EXPECT_EQ(model.RowCells(3)[7], "");
  // The security's alert glyphs stand beside its name, nowhere else.
  p.Securities.Rec(acme).StopMark = 1;
  Open();
  const int header = rows.HeaderRows();
  // Marks are found by column and grid row; the first dividend stands directly below the header
  // rows.
  EXPECT_EQ(rows.marks.at({0, header}), std::make_pair(0, 1));
  EXPECT_EQ(rows.marks.size(), 1u);
}

TEST_F(DividendsModelTest, AFullFileWithNothingOldEnoughToDropRefusesAddBeforeTheDialog) {
  for (int n = 0; n < TDividends::kCapacity; ++n) Put(Made(acme, 'O', "01Jan13", 1));
  // All dividends are dated 2013, so a deletion date in 2010 frees no room.
  p.Dividends.DeleteBeforeDate = "01Jan10";
  p.Dividends.DeleteBeforeSerial = DateTextToSerial("01Jan10");
  Open();
  model.Add();
  // The refusal must come first, or the user would fill in an entry that cannot be stored.
  EXPECT_TRUE(modes.empty());
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Portfolio File Full");
  EXPECT_EQ(modified, 0);
}

TEST_F(DividendsModelTest, AnAddByDateGoesLastAndIsSortedWhenTheWindowIsLeft) {
  Put(Made(acme, 'O', "01Jan13", 1));
  Put(Made(brit, 'O', "01Mar13", 2));
  Open();
  model.SortBy('D');
  answers.push_back(Made(acme, 'O', "01Feb13", 3));
  model.Add();
  // The new dividend stays at the end, out of date order, until the window is left.
  EXPECT_EQ(rows.Column(1), (Texts{"01Jan13", "01Mar13", "01Feb13", "", "", "", ""}));
  // The cursor has moved on to the empty line after the new record, which is number 3.
  EXPECT_EQ(rows.CurrentRecord(), 4);
  // Just the added dividend counts, since the other two were put in past the posting.
  EXPECT_NEAR(p.Dividends.OrdinaryTotal, 3, 1e-9);
  EXPECT_EQ(modified, 2);  // the sort, the add
  model.Deactivate();
  EXPECT_EQ(rows.Column(1), (Texts{"01Jan13", "01Feb13", "01Mar13", "", "", "", ""}));
  const TDividendRec first = p.Dividends.Rec(1);
  // Sorting what is already in order must not reverse it or exchange records.
  model.SortBy('D');
  EXPECT_EQ(rows.Column(1), (Texts{"01Jan13", "01Feb13", "01Mar13", "", "", "", ""}));
  EXPECT_EQ(p.Dividends.Rec(1), first);
}

TEST_F(DividendsModelTest, EditAndDeleteGoThroughTheDialogAndKeepTheOrdinaryTotal) {
  Put(Made(acme, 'O', "01Jan13", 40));
  Put(Made(brit, 'O', "01Mar13", 60));
  // Set by hand to the sum of the two records, so the edit gives 100 - 40 + 45 = 105 and the
  // deletion 105 - 60 = 45.
  p.Dividends.OrdinaryTotal = 100;
  Open();
  model.SortBy('M');
  rows.GoToRecord(1);
  answers.push_back(Made(acme, 'O', "01Jan13", 45));
  model.Edit();
  EXPECT_NEAR(p.Dividends.OrdinaryTotal, 105, 1e-9);
  rows.GoToRecord(2);
  answers.push_back(Made(brit, 'O', "01Mar13", 60));
  model.Delete();
  EXPECT_NEAR(p.Dividends.OrdinaryTotal, 45, 1e-9);
  EXPECT_EQ(modes, (std::vector<TItemMode>{imEdit, imDelete}));
  // Brit Oil had nothing else and went with its dividend.
  EXPECT_EQ(p.Securities.Count(), 1);
  EXPECT_EQ(rows.Column(0), (Texts{"Acme", "", "", "", "", "", ""}));
}

TEST_F(DividendsModelTest, TheTotalOfDividendsIsEditedMarkedAndShownInTheHint) {
  p.Dividends.OrdinaryTotal = 12.5;
  Open();
  // The pound sign is a single byte written as a hex escape. The literal is split after it because
  // the digits 12 would otherwise be read as part of the escape.
  EXPECT_EQ(model.TotalHint(),
            "Edit value of total dividends received [currently \xa3"
            "12.50]");
  // The caller supplies the dialog: it gets the currency symbol and the present total and returns
  // the new one. An empty result means cancelled, which must leave the file unmarked.
  EXPECT_TRUE(model.EditTotalDividends([](const std::string& symbol, double total) {
    EXPECT_EQ(symbol, "\xa3");
    EXPECT_EQ(total, 12.5);
    return std::optional<double>(20);
  }));
  EXPECT_EQ(p.Dividends.OrdinaryTotal, 20);
  EXPECT_EQ(modified, 1);
  EXPECT_FALSE(model.EditTotalDividends([](const std::string&, double) { return std::nullopt; }));
  EXPECT_EQ(modified, 1);
}

}  // namespace
}  // namespace tw
