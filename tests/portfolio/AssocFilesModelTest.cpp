// The associated-files window's rules: two lists with their own places,
// descriptions read from the files, and the order the user takes over.
#include <gtest/gtest.h>

#include "base/Globals.h"
#include "data/PortfolioTestSupport.h"
#include "portfolio/AssocFilesModel.h"
#include "support/FakeEntryRows.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

using Texts = std::vector<std::string>;

// Checks the associated-files model on an in-memory portfolio, with a fake grid in place of the
// window. Fill puts names straight into the portfolio's lists, the model shows them through rows,
// and the tests move the grid's current record before calling the model. Add gets its file name
// from the Dialog callback, which answers with next and notes in asked which list was meant.
class AssocFilesModelTest : public test::PortfolioTestBase {
 protected:
  AssocFilesModelTest() {
    p.Clear();
    // Both kinds look in the same temporary folder, so a listed name is found or missing according
    // to what the test puts there.
    DataPaths[fkPortfolio] = folder.path().string();
    DataPaths[fkBank] = folder.path().string();
    model.SetRows(&rows);
    model.Dialog = [this](TItemMode mode, bool bank, const TAssocFile& record) {
      // Noted before the answer is made, so an empty asked proves that the dialog was not opened,
      // not merely that it was cancelled.
      asked.push_back(bank);
      TAssocFile answer = record;
      answer.FileName = next;
      // An empty next stands for Cancel.
      return next.empty() ? std::nullopt : std::optional<TAssocFile>(answer);
    };
  }
  void Fill(TAssocFiles& list, const Texts& names) {
    for (const std::string& name : names) {
      // Positions count from 1: inserting at Count() + 1 appends, after which Count() is the new
      // record's own position.
      list.InsertFile(list.Count() + 1);
      list.Rec(list.Count()).FileName = name;
    }
  }

  test::TempDir folder;
  TPortfolio p;
  test::FakeEntryRows rows{6};
  TAssocFilesModel model{p};
  std::string next;
  std::vector<bool> asked;
};

TEST_F(AssocFilesModelTest, TheDescriptionComesFromTheFileOrSaysItIsMissing) {
  std::filesystem::copy_file(test::FixturePath("portfolio/new-portfolio.ac7"),
                             folder / "Other.ac7");
  Fill(p.PortfolioFiles, {"Other", "Gone"});
  model.RefreshFromDocument(true);
  EXPECT_EQ(rows.Cell(1, 1), TPortfolio::ReadDescription(folder / "Other.ac7"));
  // Guards the check above, which would also pass if both sides gave the missing-file text.
  EXPECT_NE(rows.Cell(1, 1), "[File not found]");
  EXPECT_EQ(rows.Cell(1, 2), "[File not found]");
  EXPECT_EQ(model.Label(), "Associated files [Portfolio]:");
}

TEST_F(AssocFilesModelTest, EachListComesBackToItsOwnPlace) {
  Fill(p.PortfolioFiles, {"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8"});
  Fill(p.BankFiles, {"B1", "B2"});
  model.RefreshFromDocument(true);
  // An offset of 2 skips P1 and P2, so the five visible lines start at P3 and record 4 is in view.
  rows.SetTopRecord(2);
  rows.GoToRecord(4);
  model.SelectList(true);
  EXPECT_EQ(model.Label(), "Associated files [Bank]:");
  EXPECT_EQ(model.CurrentPos(), 3) << "shown for the first time: the blank row";
  EXPECT_EQ(rows.Column(0), (Texts{"B1", "B2", "", "", ""}));
  rows.GoToRecord(1);
  model.SelectList(false);
  // Both the current record and the scroll offset must survive the time spent on the other list.
  EXPECT_EQ(model.CurrentPos(), 4);
  EXPECT_EQ(rows.TopOffset(), 2);
  EXPECT_EQ(rows.Column(0)[0], "P3");
  model.SelectList(true);
  EXPECT_EQ(model.CurrentPos(), 1);
}

TEST_F(AssocFilesModelTest, AClickTurnsASortedListToManualOrderAndAddThenInsertsThere) {
  Fill(p.BankFiles, {"Alpha", "Gamma"});
  p.BankFiles.Sort.Letter = 'A';
  model.SelectList(true);
  rows.GoToRecord(2);
  // The click freezes the order the user sees as manual order, so the next Add goes in at record 2
  // and pushes Gamma down to 3.
  model.GridClicked();
  EXPECT_EQ(p.BankFiles.Sort.Letter, 'M');
  EXPECT_EQ(rows.sortColumn, -1);
  next = "Beta";
  model.Add();
  EXPECT_EQ(asked, std::vector<bool>{true});
  EXPECT_EQ(rows.Column(0), (Texts{"Alpha", "Beta", "Gamma", "", ""}));
  // Differs from the listed name only in case. The name reaches the model through the dialog's
  // answer, so the refusal comes after the dialog, and the count stays at 3.
  next = "beta";
  model.Add();
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Duplicate Name");
  EXPECT_EQ(p.BankFiles.Count(), 3);
}

TEST_F(AssocFilesModelTest, TwentyBankFilesFillTheList) {
  Texts names;
  for (int n = 1; n <= TAssocFiles::kCapacity; ++n) names.push_back("Bank" + std::to_string(n));
  Fill(p.BankFiles, names);
  model.SelectList(true);
  // Twenty files and the blank row for a new entry.
  EXPECT_EQ(rows.RecordCount(), 21);
  next = "More";
  model.Add();
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Portfolio File Full");
  EXPECT_EQ(ui_.messages[0].text,
            "There is no room to enter more associated Bank files in this file.\r\r"
            "The maximum number is 20.");
  // A full list is refused before the dialog opens.
  EXPECT_TRUE(asked.empty());
}

TEST_F(AssocFilesModelTest, EntriesAreNeverEditedAndDeleteLeavesTheFileAlone) {
  test::WriteBytes(folder / "Kept.ba3", "x");
  Fill(p.BankFiles, {"Kept"});
  model.SelectList(true);
  rows.GoToRecord(1);
  // The current row holds an entry, so neither opening the row nor Edit may bring up the dialog.
  model.OpenRow();
  model.Edit();
  EXPECT_TRUE(asked.empty());
  model.ConfirmDelete = false;
  model.Delete();
  EXPECT_EQ(p.BankFiles.Count(), 0);
  // Delete drops the list entry only; the file it names sits in the folder the Bank path points to
  // and must remain.
  EXPECT_TRUE(std::filesystem::exists(folder / "Kept.ba3"));
}

}  // namespace
}  // namespace tw
