// The securities window's rules on a Portfolio in memory, its dialog
// answering from a queue.
#include <gtest/gtest.h>

#include <deque>

#include "data/Companies.h"
#include "data/PortfolioTestSupport.h"
#include "data/SelectedList.h"
#include "portfolio/SecuritiesModel.h"
#include "settings/MasterFiles.h"
#include "support/FakeEntryRows.h"

namespace tw {
namespace {

using Texts = std::vector<std::string>;

// Display positions, which the rows and PositionOf count from 1, are kept apart from record
// numbers, which Rec takes. A test that adds or sorts has to say which of the two it means.
class SecuritiesModelTest : public test::PortfolioTestBase {
 protected:
  SecuritiesModelTest() {
    MiscOper.MatchingFiles = false;  // no Companies file is made to match
    p.Clear();
    model.SetRows(&rows);
    // Each call notes the mode it was opened in and uses up one queued answer. A text stands for
    // OK with that name, every other field staying as the model offered it; a nullopt stands for
    // Cancel, and so does an empty queue.
    model.Dialog = [this](TItemMode mode, const TSecurityRec& record) {
      modes.push_back(mode);
      std::optional<TSecurityRec> answer;
      if (!answers.empty()) {
        if (answers.front()) answer = record, answer->Name = *answers.front();
        answers.pop_front();
      }
      return answer;
    };
    model.Hooks.FileModified = [this](int) { ++modified; };
  }
  void Open() { model.RefreshFromDocument(true); }
  // Reads the names through RowCells in display order, so the result shows the sort order and not
  // the order of the records.
  Texts ShownNames() const {
    Texts names;
    for (int pos = 1; pos <= model.Count(); ++pos) names.push_back(model.RowCells(pos)[0]);
    return names;
  }

  TPortfolio p;
  test::FakeEntryRows rows{8};
  TSelectedList lists;
  // Built from p and lists, so both must be declared above it: members are initialised in order of
  // declaration. The queue and counters may follow, because the hooks that use them are only set
  // in the constructor's body.
  TSecuritiesModel model{p, lists};
  std::deque<std::optional<std::string>> answers;
  std::vector<TItemMode> modes;
  int modified = 0;
};

TEST_F(SecuritiesModelTest, ARowShowsNameCodeOrDashTypeAndPriceUnit) {
  test::AddSecurity(p, "Tesco", "TSCO");
  const int bond = test::AddSecurity(p, "Treasury 4%");
  p.Securities.Rec(bond).SecurityType = 4;
  p.Securities.Rec(bond).PriceUnit = 1;
  Open();
  EXPECT_EQ(rows.Column(0), (Texts{"Tesco", "Treasury 4%", "", "", "", "", ""}));
  EXPECT_EQ(model.RowCells(1), (Texts{"Tesco", "TSCO", "Share", "p"}));
  // Type 4 reads Gilt, a PriceUnit of 1 shows the pound sign as one byte, \xA3, and the missing
  // code shows as a dash.
  EXPECT_EQ(model.RowCells(2), (Texts{"Treasury 4%", "-", "Gilt", "\xA3"}));
  rows.GoToRecord(2);
  EXPECT_EQ(model.ActiveName(), (std::pair<std::string, std::string>{"Treasury 4%", "-"}))
      << "an empty code is carried as the dash it shows";
}

TEST_F(SecuritiesModelTest, AFullPortfolioRefusesAddButKeepsItsBlankRow) {
  for (int n = 1; n <= TSecurities::kCapacity; ++n) test::AddSecurity(p, "S" + std::to_string(n));
  Open();
  EXPECT_EQ(rows.RecordCount(), TSecurities::kCapacity + 1);
  EXPECT_TRUE(model.OnBlankRow());
  // An answer is waiting, so if the model did open the dialog a security would be added. The empty
  // modes list below proves that the refusal comes before the dialog.
  answers = {"More"};
  model.OpenRow();  // a double click on the blank row
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Portfolio File Full");
  EXPECT_NE(ui_.messages[0].text.find("The maximum number is 500."), std::string::npos);
  EXPECT_TRUE(modes.empty());
  EXPECT_EQ(p.Securities.Count(), TSecurities::kCapacity);
  EXPECT_EQ(modified, 0);
}

TEST_F(SecuritiesModelTest, ASecurityAddedInCodeOrderMovesToItsPlaceWhenTheWindowIsLeft) {
  test::AddSecurity(p, "Beta", "B");
  test::AddSecurity(p, "Delta", "D");
  model.SortBy('C');
  Open();
  rows.GoToRecord(1);
  answers = {"Charlie"};
  model.Add();
  // The queue can only answer a name, so the code is written straight into the record. The new
  // security is record 3 and stays so wherever it is shown.
  p.Securities.Rec(3).Code = "C";
  EXPECT_EQ(ShownNames(), (Texts{"Beta", "Delta", "Charlie"})) << "last until the window is left";
  EXPECT_TRUE(model.OnBlankRow());
  // The count runs from the start of the test and so takes in everything done to the model up to
  // here, not Add alone.
  EXPECT_EQ(modified, 2);
  model.Deactivate();
  EXPECT_EQ(ShownNames(), (Texts{"Beta", "Charlie", "Delta"}));
  EXPECT_TRUE(model.OnBlankRow());
  // An order table lists record numbers by position: 1 is Beta, 3 Charlie and 2 Delta. The records
  // themselves do not move when the window is left.
  EXPECT_EQ(p.Securities.Order(1).Entries(3), (std::vector<int>{1, 3, 2})) << "the name order too";
  EXPECT_FALSE(p.Securities.SortState(2).ResortNeeded);
}

TEST_F(SecuritiesModelTest, AddInManualOrderPutsTheSecurityAtTheHighlightedRowOfEveryTable) {
  test::AddSecurity(p, "A");
  test::AddSecurity(p, "B");
  Open();
  // The highlighted row decides where Add inserts. Record 3 goes to position 2 and B, which stood
  // there, moves down to position 3.
  rows.GoToRecord(2);
  answers = {"New"};
  model.Add();
  EXPECT_EQ(ShownNames(), (Texts{"A", "New", "B"}));
  // Each sort order has a table of its own and all of them must take the new record at the same
  // place, not just the one on show.
  for (int t = 1; t <= TSecurities::kTables; ++t)
    EXPECT_EQ(p.Securities.Order(t).At(2), 3) << "table " << t;
  EXPECT_EQ(model.CurrentPos(), 2);
}

TEST_F(SecuritiesModelTest, AddCodeNamesFillsOnlyWhatTheDownloadListKnows) {
  test::AddSecurity(p, "Tesco");
  test::AddSecurity(p, "Unknown");
  test::AddSecurity(p, "Barclays", "BARC");
  Open();
  // An empty text is how the lookup says that it does not know the name.
  model.CodeOfName = [](const std::string&) { return std::string(); };
  EXPECT_EQ(model.AddCodeNames(), 0);
  EXPECT_EQ(modified, 0) << "nothing filled, nothing modified";

  model.CodeOfName = [](const std::string& name) {
    return name == "Tesco" ? std::string("TSCO.L.A.VERY.LONG.CODE") : std::string();
  };
  // Only Tesco counts: the lookup has nothing for Unknown, and Barclays already has a code, which
  // is kept.
  EXPECT_EQ(model.AddCodeNames(), 1);
  // A code is cut to 16 characters, so the 23 of the listed one end after "LO".
  EXPECT_EQ(p.Securities.Rec(1).Code, "TSCO.L.A.VERY.LO");
  EXPECT_EQ(p.Securities.Rec(3).Code, "BARC");
  EXPECT_EQ(rows.Column(1)[0], "TSCO.L.A.VERY.LO");
  EXPECT_EQ(modified, 1);
}

// With matching files the Portfolio's securities are kept in step with the
// Companies file of the same name. A code typed for a security, or a
// security whose name that file already holds, changes nothing there, so
// the file must not count as modified (its save would be asked for).
TEST_F(SecuritiesModelTest, TheMatchingCompaniesFileIsModifiedOnlyWhenItsNamesChange) {
  MiscOper.MatchingFiles = true;
  MasterFiles.CurrentSource = 0;
  // Both files are loaded under one name, which is what makes them a matching pair.
  for (int kind : {fkPortfolio, fkCompanies})
    test::EditCurrent(kind, [](TCurrentFile& file) {
      file.Loaded = true;
      file.Name = "mine";
    });
  Companies().Clear();
  Companies().AddName("Tesco", "TSCO", 250);
  // AddName has just changed the file, so it is marked as saved here. From now on a cleared Saved
  // can only come from the model.
  test::EditCurrent(fkCompanies, [](TCurrentFile& file) { file.Saved = true; });
  test::AddSecurity(p, "Barclays");
  Open();
  TSecurityRec answer;
  // Replaces the queue, which can change no more than a name. The record is captured by reference,
  // so whatever the test puts into answer is what the next dialog hands back.
  model.Dialog = [&answer](TItemMode, const TSecurityRec&) { return answer; };

  rows.GoToRecord(1);
  answer = p.Securities.Rec(1);
  answer.Code = "BARC";
  model.Edit();
  EXPECT_EQ(p.Securities.Rec(1).Code, "BARC");
  EXPECT_TRUE(Current(fkCompanies).Saved) << "a code typed";

  // Drops what the Barclays edit left in the record, so that the new security starts from cleared
  // fields.
  ClearSecurityRecord(answer);
  answer.Name = "TESCO";
  answer.Code = "TSCO";
  model.Add();
  // The Portfolio takes the security although the Companies file gains nothing: TESCO counts as
  // the Tesco it already holds.
  EXPECT_EQ(p.Securities.Count(), 2);
  EXPECT_EQ(Companies().Prices->NameCount, 1);
  EXPECT_TRUE(Current(fkCompanies).Saved) << "a name the file holds";

  answer.Name = "Unilever";
  answer.Code = "ULVR";
  model.Add();
  // The next line reads the second name, so the test must stop here if there is none.
  ASSERT_EQ(Companies().Prices->NameCount, 2);
  EXPECT_EQ(Companies().Prices->Names[2].Name, "Unilever");
  EXPECT_FALSE(Current(fkCompanies).Saved) << "a new name";
  // The Companies data is shared by the whole program and would otherwise carry these names into
  // later tests.
  Companies().Clear();
}

TEST_F(SecuritiesModelTest, DeletingASecurityTakesItsTransactionsAlong) {
  test::AddSecurity(p, "Keep");
  test::AddSecurity(p, "Gone");
  // The transaction belongs to its security by record number, here 2 for Gone.
  test::AddTransaction(p,
                       {.security = 2, .date = "01Jan20", .number = 10, .price = 100, .total = 10});
  Open();
  rows.GoToRecord(2);
  answers = {std::nullopt};
  model.Delete();
  EXPECT_EQ(p.Securities.Count(), 2) << "the dialog was cancelled";
  answers = {"Gone"};
  model.Delete();
  EXPECT_EQ(ShownNames(), (Texts{"Keep"}));
  EXPECT_EQ(p.Transactions.Count(), 0);
  // The cancelled and the accepted deletion both went through the dialog, each in delete mode.
  EXPECT_EQ(modes, (std::vector<TItemMode>{imDelete, imDelete}));
  EXPECT_TRUE(model.OnBlankRow()) << "the blank row now stands at the cursor";
}

TEST_F(SecuritiesModelTest, SelectingASecurityPrefersItsCode) {
  test::AddSecurity(p, "Same", "X1");
  test::AddSecurity(p, "Same", "X2");
  test::AddSecurity(p, "same");
  Open();
  // Two securities share the name, so only the code can tell them apart. Without a code the first
  // exact name wins, which is position 1.
  EXPECT_EQ(model.PositionOf("Same", "X2"), 2);
  EXPECT_EQ(model.PositionOf("Same", ""), 1);
  EXPECT_EQ(model.PositionOf("same", ""), 3) << "names compare exactly";
  EXPECT_EQ(model.PositionOf("Nothing", "X9"), 1) << "no match goes to the first row";
}

}  // namespace
}  // namespace tw
