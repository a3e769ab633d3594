// The transactions window's rules on a Portfolio in memory, its dialog
// answering from a queue. No Bank file is linked: the posting service's
// own tests cover the Bank files.
#include <gtest/gtest.h>

#include <deque>

#include "data/PortfolioTestSupport.h"
#include "portfolio/TransactionsModel.h"
#include "support/FakeEntryRows.h"

namespace tw {
namespace {

using Texts = std::vector<std::string>;

// Builds a record whose date text and serial agree, with the bank date equal to the deal date.
// Clearing comes first because it would wipe fields set before it. Number and total are stored
// with the sign given, so sales are passed as negative.
TTransactionRec Made(int security, char type, const std::string& date, double number, double price,
                     double total) {
  TTransactionRec t;
  ClearTransactionRecord(t);
  t.Security = security;
  t.TransType = type;
  t.DateText = t.BankDateText = date;
  t.DateSerial = t.BankDateSerial = DateTextToSerial(date);
  t.Number = number;
  t.Price = price;
  t.Total = total;
  t.LinkedFile = "-";
  return t;
}

// Joins the model to a portfolio, a fake grid and a scripted dialog. Tests put records straight
// into the portfolio, call Open to show them, then act through the model and check the portfolio,
// the grid, the messages and the modified count.
class TransactionsModelTest : public test::PortfolioTestBase {
 protected:
  TransactionsModelTest() {
    p.Clear();
    // The bank account is reached through a global accessor, so it is reset to keep one test's
    // state out of the next.
    BankAccount().Reset();
    acme = test::AddSecurity(p, "Acme", "ACME", 250);
    brit = test::AddSecurity(p, "Brit Oil", "BOIL", 300);
    model.SetRows(&rows);
    // Logs the mode of each request, then takes the next queued answer. An empty queue and a
    // queued nullopt both act as Cancel, so a test that forgets to queue an answer sees a
    // cancelled dialog.
    model.Dialog = [this](TItemMode mode, const TTransactionRec& record) {
      modes.push_back(mode);
      std::optional<TTransactionRec> answer;
      if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
      }
      // For a delete, a queued value means only "confirmed": its contents are replaced by the
      // record being deleted, so a blank record will do.
      if (answer && mode == imDelete) answer = record;
      return answer;
    };
    model.Hooks.FileModified = [this](int) { ++modified; };
  }
  // Appends as a file would hold it.
  int Put(const TTransactionRec& t) {
    // Goes round the model, so no dialog opens and the modified count stays put. The date order is
    // rebuilt after the record is filled in, since it depends on the record's date.
    p.Transactions.InsertTransaction(p.Transactions.Count() + 1);
    p.Transactions.Rec(p.Transactions.Count()) = t;
    p.RebuildDateOrder();
    return p.Transactions.Count();
  }
  void Open() { model.RefreshFromDocument(true); }
  // Reads the cells from the model, in display order; rows count from 1 and columns from 0. Tests
  // that need what the grid itself holds use rows.Column instead.
  Texts Shown(int col) const {
    Texts texts;
    for (int pos = 1; pos <= model.Count(); ++pos) texts.push_back(model.RowCells(pos)[col]);
    return texts;
  }

  // Members are constructed in this order: the portfolio and the journal must precede the model,
  // whose initialiser takes them both.
  TPortfolio p;
  int acme = 0, brit = 0;
  // At this size rows.Column returns seven texts, which is why expectations are padded with empty
  // strings.
  test::FakeEntryRows rows{8};
  TBankPostingJournal journal{BankAccount(), DataPaths[fkPortfolio]};
  TTransactionsModel model{p, BankAccount(), journal};
  std::deque<std::optional<TTransactionRec>> answers;
  std::vector<TItemMode> modes;
  int modified = 0;
};

TEST_F(TransactionsModelTest, ARowShowsItsAmountsWithoutSignsAndDashesWhereTheTypeHasNone) {
  struct Case {
    TTransactionRec record;
    Texts cells;
  };
  TTransactionRec transferred = Made(2, 'B', "03Feb12", 10, 1e-6, 0);
  transferred.TransferDate = "01Feb12";
  transferred.Reference = "from other";
  // Only the padding; each expectation adds the dash. A zero total has its dash two places further
  // right than an absent price or number.
  const std::string dash(16, ' ');
  const Case cases[] = {
      {Made(1, 'B', "01Feb12", 1000, 250, 2511.5),
       {"Acme", "01Feb12", "   B", "            250    ", "          1000    ",
        "            2511.50"}},
      {Made(1, 'S', "02Feb12", -400, 262.5, -1040.25),
       {"Acme", "02Feb12", "   S", "            262.5  ", "            400    ",
        "            1040.25"}},
      {Made(1, 'Q', "04Feb12", 0, 0, -12.5),
       {"Acme", "04Feb12", "   Q", dash + "-", dash + "-", "                12.50"}},
      {Made(2, 'X', "05Feb12", 0, 0, 0),
       {"Brit Oil", "05Feb12", "   X", dash + "-", dash + "-", dash + "  -"}},
      {transferred, {}},
  };
  for (const Case& c : cases) Put(c.record);
  Open();
  // Stops at four because the fifth case has no cell list and is checked separately below. That
  // record is dated 03Feb12, before the fourth, yet stays in row 5: without a SortBy the rows keep
  // the file's order.
  for (int pos = 1; pos <= 4; ++pos) {
    Texts cells = model.RowCells(pos);
    ASSERT_EQ(cells.size(), 7u);
    // Drops the reference, the last of the seven cells, which the table leaves out.
    cells.pop_back();
    EXPECT_EQ(cells, cases[pos - 1].cells) << pos;
  }
  EXPECT_EQ(model.RowCells(5)[2], "   B [t]");
  EXPECT_EQ(model.RowCells(5)[6], "from other");
  model.ShowReference = false;
  EXPECT_EQ(model.RowCells(5).size(), 6u);
  EXPECT_EQ(model.Columns().size(), 6u);
}

TEST_F(TransactionsModelTest, TheSecurityCellCarriesItsSecuritysAlertMarksAndNothingElseDoes) {
  p.Securities.Rec(brit).StopMark = 2;
  p.Securities.Rec(brit).TargetMark = 1;
  Put(Made(acme, 'B', "01Feb12", 1000, 250, 2511.5));
  Put(Made(brit, 'B', "02Feb12", 100, 300, 301.5));
  Open();
  const int header = rows.HeaderRows();
  EXPECT_EQ(rows.marks.count({0, header}), 0u);
  // Keys are column then row, and the first record sits at the row numbered header, so header + 1
  // is the Brit Oil record. The value pairs the target mark, 1, with the stop mark, 2.
  EXPECT_EQ(rows.marks.at({0, header + 1}), std::make_pair(1, 2));
  EXPECT_EQ(rows.marks.size(), 1u);
}

TEST_F(TransactionsModelTest, AFullPortfolioTakesItsLastTransactionThenRefusesKeepingTheBlankRow) {
  // Stops one short of capacity, at 2499 records, leaving room for exactly one more.
  for (int n = 1; n < TTransactions::kCapacity; ++n) Put(Made(1, 'B', "01Jan12", 1, 100, 1));
  model.SortBy('M');
  Open();
  EXPECT_TRUE(model.OnBlankRow());
  answers = {Made(2, 'B', "02Jan12", 5, 300, 15)};
  model.OpenRow();
  EXPECT_EQ(p.Transactions.Count(), TTransactions::kCapacity);
  EXPECT_EQ(rows.RecordCount(), TTransactions::kCapacity + 1);
  // The cursor stays on the last record; the blank row is still there.
  EXPECT_EQ(model.CurrentPos(), TTransactions::kCapacity);
  rows.GoToRecord(TTransactions::kCapacity + 1);
  EXPECT_TRUE(model.OnBlankRow());
  answers = {Made(2, 'B', "03Jan12", 5, 300, 15)};
  model.OpenRow();
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Portfolio File Full");
  EXPECT_NE(ui_.messages[0].text.find("The maximum number is 2500."), std::string::npos);
  // Still one dialog call: the refusal comes before the dialog opens, and the second queued answer
  // is never taken.
  EXPECT_EQ(modes.size(), 1u);
  EXPECT_EQ(rows.RecordCount(), TTransactions::kCapacity + 1);
  EXPECT_EQ(modified, 1);
}

TEST_F(TransactionsModelTest, AnAddInDateOrderGoesLastUntilTheWindowIsLeft) {
  Put(Made(acme, 'B', "01Jan12", 10, 100, 10));
  Put(Made(acme, 'B', "01Mar12", 10, 100, 10));
  model.SortBy('D');
  Open();
  rows.GoToRecord(1);
  answers = {Made(brit, 'B', "01Feb12", 10, 100, 10)};
  model.Add();
  // The February deal stays below March although the window is sorted by date; Deactivate is what
  // moves it into place.
  EXPECT_EQ(Shown(1), (Texts{"01Jan12", "01Mar12", "01Feb12"}));
  EXPECT_TRUE(model.OnBlankRow());
  model.Deactivate();
  EXPECT_EQ(Shown(1), (Texts{"01Jan12", "01Feb12", "01Mar12"}));
  EXPECT_TRUE(model.OnBlankRow());
  EXPECT_DOUBLE_EQ(p.Securities.Rec(brit).Holding, 10);
}

TEST_F(TransactionsModelTest, InManualOrderAnAddGoesAtTheRowAndACancelClosesTheGap) {
  Put(Made(acme, 'B', "01Jan12", 10, 100, 10));
  Put(Made(acme, 'B', "01Mar12", 10, 100, 10));
  model.SortBy('M');
  Open();
  rows.GoToRecord(2);
  answers = {std::nullopt};
  model.Add();
  EXPECT_EQ(rows.Column(1), (Texts{"01Jan12", "01Mar12", "", "", "", "", ""}));
  // The cursor is not moved again after the cancel, so this add also shows that row 2 is still
  // current.
  answers = {Made(brit, 'B', "01Feb12", 10, 100, 10)};
  model.Add();
  EXPECT_EQ(rows.Column(1), (Texts{"01Jan12", "01Feb12", "01Mar12", "", "", "", ""}));
  EXPECT_EQ(model.CurrentPos(), 2);
}

TEST_F(TransactionsModelTest, ADateSortPutsASameDaySaleAfterThePurchase) {
  // The sale is stored ahead of the purchase on the same day, so keeping file order for equal
  // dates would fail this test.
  Put(Made(acme, 'S', "05Jan12", -10, 120, -12));
  Put(Made(acme, 'B', "05Jan12", 10, 100, 10));
  Put(Made(brit, 'B', "04Jan12", 10, 100, 10));
  Open();
  model.SortBy('D');
  EXPECT_EQ(Shown(2), (Texts{"   B", "   B", "   S"}));
  EXPECT_EQ(Shown(0), (Texts{"Brit Oil", "Acme", "Acme"}));
  EXPECT_EQ(rows.sortColumn, 1);
}

TEST_F(TransactionsModelTest, RecordsMadeElsewhereAreNotEditedAndTheUserIsToldWhy) {
  TTransactionRec transferred = Made(acme, 'B', "01Jan12", 10, 100, 10);
  transferred.TransferDate = "01Jan12";
  transferred.LinkedFile = "Donor";
  TTransactionRec renamed = Made(acme, 'X', "02Jan12", 0, 0, 0);
  renamed.OtherName = "Acme Old";
  const std::pair<TTransactionRec, std::string> cases[] = {
      {Made(acme, 't', "01Jan12", 10, 0, 0), "Share Transfer"},
      {transferred, "Share Transfer"},
      {Made(acme, 'e', "01Jan12", 10, 0, 0), "Company Demerger"},
      {Made(acme, 'k', "01Jan12", 10, 0, 0), "Company Takeover"},
      {renamed, "Name Change"},
  };
  // Manual order keeps row numbers in step with the table, so row pos matches cases[pos - 1].
  for (const auto& [record, heading] : cases) Put(record);
  model.SortBy('M');
  Open();
  for (int pos = 1; pos <= 5; ++pos) {
    ui_.messages.clear();
    rows.GoToRecord(pos);
    model.OpenRow();
    ASSERT_EQ(ui_.messages.size(), 1u) << pos;
    EXPECT_EQ(ui_.messages[0].heading, cases[pos - 1].second);
  }
  EXPECT_TRUE(modes.empty());
  // Messages are cleared on each pass, so the one left is from the fifth record, the renamed one.
  EXPECT_NE(ui_.messages[0].text.find("The old name was: Acme Old"), std::string::npos);
  ui_.messages.clear();
  rows.GoToRecord(2);
  model.OpenRow();
  EXPECT_NE(ui_.messages[0].text.find("donor Portfolio [Donor.ac7]"), std::string::npos);
  EXPECT_EQ(modified, 0);
}

TEST_F(TransactionsModelTest, TheLaterTransferWarningNeverStopsTheChange) {
  Put(Made(acme, 'B', "01Jan12", 10, 100, 10));
  // Dated after each deal changed below and on the same security, which is what brings up the
  // warning.
  TTransactionRec transfer = Made(acme, 'T', "01Jun12", -5, 0, -5);
  transfer.LinkedFile = "Other";
  Put(transfer);
  model.SortBy('M');
  Open();
  rows.GoToRecord(1);
  TTransactionRec edited = p.Transactions.Rec(1);
  edited.Number = 20;
  answers = {edited};
  model.Edit();
  EXPECT_DOUBLE_EQ(p.Transactions.Rec(1).Number, 20);
  answers = {Made(acme, 'B', "01Feb12", 1, 100, 1)};
  model.Add();
  EXPECT_EQ(p.Transactions.Count(), 3);
  rows.GoToRecord(1);
  answers = {TTransactionRec{}};
  model.Delete();
  EXPECT_EQ(p.Transactions.Count(), 2);
  // Messages are not cleared between the three changes, so this count also shows that each one
  // warned exactly once.
  ASSERT_EQ(ui_.messages.size(), 3u);
  const char* words[] = {"edit", "add", "delete"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(ui_.messages[i].heading, "Transaction Predates Transfer");
    EXPECT_NE(ui_.messages[i].text.find(std::string("If you ") + words[i] + " this entry"),
              std::string::npos);
  }
}

TEST_F(TransactionsModelTest, DeletingTheOnlyTransactionOfASecurityTakesTheSecurityAlong) {
  Put(Made(acme, 'B', "01Jan12", 10, 100, 10));
  Put(Made(brit, 'B', "02Jan12", 20, 300, 60));
  model.SortBy('M');
  Open();
  rows.GoToRecord(1);
  model.ConfirmDelete = false;
  model.Delete();
  EXPECT_EQ(p.Securities.Count(), 1);
  EXPECT_EQ(rows.Column(0), (Texts{"Brit Oil", "", "", "", "", "", ""}));
  // With Acme gone, Brit Oil moves from number 2 to 1 and its transaction follows, as the name in
  // the grid shows. The brit member is out of date from here on.
  EXPECT_DOUBLE_EQ(p.Securities.Rec(1).Holding, 20);
  EXPECT_TRUE(modes.empty());
  EXPECT_EQ(modified, 1);
}

TEST_F(TransactionsModelTest, DeletingATakeoverAsksAsAnyDeleteDoes) {
  Put(Made(acme, 'K', "01Jan12", -10, 0, 0));
  Put(Made(brit, 'B', "02Jan12", 20, 300, 60));
  model.SortBy('M');
  Open();
  rows.GoToRecord(1);
  answers = {std::nullopt};
  model.Delete();
  // ConfirmDelete keeps its default here, so the dialog is asked, and its cancel leaves both
  // records in place.
  EXPECT_EQ(modes, (std::vector<TItemMode>{imDelete}));
  EXPECT_EQ(p.Transactions.Count(), 2);
}

TEST_F(TransactionsModelTest, TheTotalOfDealingCostsIsEditedMarkedAndShownInTheHint) {
  p.TotalDealingCosts = 12.5;
  Open();
  // The literal is split after the escape because a hex escape takes in all the hex digits that
  // follow; joined up, it would swallow the 12 of the amount.
  EXPECT_EQ(model.CostsHint(),
            "Edit total dealing costs incurred [currently \xA3"
            "12.50]");
  std::string symbolSeen;
  EXPECT_TRUE(model.EditTotalCosts([&](const std::string& symbol, double total) {
    symbolSeen = symbol;
    EXPECT_DOUBLE_EQ(total, 12.5);
    return std::optional<double>(40);
  }));
  EXPECT_EQ(symbolSeen, "\xA3");
  EXPECT_EQ(modified, 1);
  EXPECT_EQ(model.CostsHint(),
            "Edit total dealing costs incurred [currently \xA3"
            "40.00]");
  // A cancelled edit returns false and leaves the modified count at 1.
  EXPECT_FALSE(model.EditTotalCosts([](const std::string&, double) { return std::nullopt; }));
  EXPECT_EQ(modified, 1);
}

}  // namespace
}  // namespace tw
