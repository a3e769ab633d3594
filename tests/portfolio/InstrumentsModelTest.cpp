// The types-of-security window's rules on a new Portfolio's five types.
#include <gtest/gtest.h>

#include "data/PortfolioTestSupport.h"
#include "portfolio/InstrumentsModel.h"
#include "support/FakeEntryRows.h"

namespace tw {
namespace {

using Texts = std::vector<std::string>;

// Puts the model over a Portfolio of its own, with fake grid rows and a dialog that answers by
// itself. Tests change p directly and then call the model.
class InstrumentsModelTest : public test::PortfolioTestBase {
 protected:
  InstrumentsModelTest() {
    p.Clear();
    model.SetRows(&rows);
    // Counts its calls and accepts with the name changed to "Added", so a test can tell an
    // operation refused beforehand from one that reached the dialog.
    model.Dialog = [this](TItemMode mode, const TInstrumentRec& record) {
      ++dialogs;
      TInstrumentRec answer = record;
      answer.Name = "Added";
      return std::optional<TInstrumentRec>(answer);
    };
    model.RefreshFromDocument(true);
  }
  // Adds a security of the given type and returns its number, by which the test finds it again
  // after types are renumbered.
  int OfType(const std::string& name, int type) {
    const int n = test::AddSecurity(p, name);
    p.Securities.Rec(n).SecurityType = type;
    return n;
  }

  TPortfolio p;
  test::FakeEntryRows rows{4, 2};
  // Built with p, so p has to be declared before it.
  TInstrumentsModel model{p};
  int dialogs = 0;
};

TEST_F(InstrumentsModelTest, ARowShowsTheSwitchesAndTheTaxRateAsAPercentage) {
  TaxRates.TaxRate = {20, 8.75, 40, 0, 0};
  p.Instruments.Rec(1) = {"Share", 1, 1, 1, 100, 1, 1};
  // The rate is held as a number counted from 1: the 2 here picks TaxRate[1], which is 8.75.
  p.Instruments.Rec(2) = {"Gilt", 0, 1, 0, 1, 2, 0};
  EXPECT_EQ(model.RowCells(1), (Texts{"Share", "Yes", "Yes", "Yes", "20"}));
  EXPECT_EQ(model.RowCells(2), (Texts{"Gilt", "No", "Yes", "No", "8.75"}));
  TaxRates.TaxRate[1] = 7.5;
  EXPECT_EQ(model.RowCells(2)[4], "7.5") << "the options as they are when the row is shown";
}

TEST_F(InstrumentsModelTest, ATypeInUseIsNotDeleted) {
  OfType("Tesco", 2);
  rows.GoToRecord(2);
  model.Delete();
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Securities Entered");
  EXPECT_EQ(ui_.messages[0].text,
            "Securities have been entered for this instrument; cannot delete.");
  // The refusal comes before the dialog is opened.
  EXPECT_EQ(dialogs, 0);
  EXPECT_EQ(p.Instruments.Count(), 5);
}

TEST_F(InstrumentsModelTest, DeletingTypeTwoOfFiveRenumbersTheLaterTypes) {
  const int share = OfType("Tesco", 1);
  const int later = OfType("Gilt 2030", 4);
  const int last = OfType("ISA fund", 5);
  // Taken before the deletion, to be compared with the record that moves from place 5 to place 4.
  const std::string lastType = model.RowCells(5)[0];
  rows.GoToRecord(2);
  model.Delete();
  EXPECT_EQ(dialogs, 1) << "confirmed in the dialog";
  EXPECT_EQ(p.Instruments.Count(), 4);
  EXPECT_EQ(p.Securities.Rec(share).SecurityType, 1);
  // Types above the deleted 2 go down by one, 4 to 3 and 5 to 4, while type 1 stays. Without this
  // the securities would point at the wrong type.
  EXPECT_EQ(p.Securities.Rec(later).SecurityType, 3);
  EXPECT_EQ(p.Securities.Rec(last).SecurityType, 4);
  EXPECT_EQ(p.Instruments.Rec(4).Name, lastType) << "the shown type names stay";
  EXPECT_EQ(model.CurrentPos(), 2);
  EXPECT_EQ(rows.Cell(0, 2), "Unit trust") << "the next type moved up under the cursor";
}

TEST_F(InstrumentsModelTest, TwentyTypesFillTheListButKeepTheBlankRow) {
  while (p.Instruments.Count() < TInstruments::kCapacity) {
    // Inserting just past the end raises the count, so the next line names the new last type, T6
    // being the first.
    p.Instruments.InsertType(p.Instruments.Count() + 1);
    p.Instruments.Rec(p.Instruments.Count()).Name = "T" + std::to_string(p.Instruments.Count());
  }
  model.RefreshFromDocument(true);
  // The 20 types and the blank row after them.
  EXPECT_EQ(rows.RecordCount(), 21);
  model.Add();
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Portfolio File Full");
  EXPECT_EQ(dialogs, 0);
}

}  // namespace
}  // namespace tw
