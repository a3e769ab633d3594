// "Adjust Company Prices" as a user meets it: the boxes each kind shows,
// OK with a box missing, an adjustment that closes the dialog by its
// timer (fired here at once: tests do not wait), and one too large to store.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <set>

#include "companies/ui/AdjustmentsDlg.h"
#include "controls/ui/DateEdit.h"
#include "controls/ui/NumberEdit.h"
#include "data/CompaniesTestTable.h"

namespace tw {
namespace {

using F = TAdjustments::TField;
using K = TAdjustKind;

// Drives a shown adjustments dialog over a small in-memory price table. Tests pick a kind, fill
// its boxes and press OK, then read the outcome in three places: the table's prices, the messages
// recorded in the inherited ui_, and the adjusted counter, which goes up by one each time the
// dialog reports an adjustment through OnAdjusted. A refused OK has to leave the prices and the
// counter as they were.
class AdjustmentsDlgTest : public test::CompaniesTestBase {
 protected:
  // Records are numbered in the order given, so Beta is record 1 and Alpha record 2, each with one
  // price per date slot 1 to 3. The dialog is asked for "beta" in small letters, which has to find
  // Beta all the same.
  AdjustmentsDlgTest() {
    test::FillTable(*companies->Prices, {"07Jan13", "14Jan13", "21Jan13"},
                    {{"Beta", "B", {10, 20, 30}}, {"Alpha", "A", {1, 2, 3}}});
    dialog_ = std::make_unique<TAdjustmentsDlg>(*companies->Prices, "beta");
    dialog_->OnAdjusted = [this] { ++adjusted; };
    dialog_->show();
    dialog_->activateWindow();
    QApplication::processEvents();
  }
  // The click runs the dialog's handler before it returns, and processEvents then delivers what
  // that handler posted. A timer of two seconds is not yet due here, so a dialog waiting on it is
  // still open afterwards.
  void PressOk() {
    dialog_->OkButton()->click();
    QApplication::processEvents();
  }
  // isVisible is true only while the dialog itself is shown, so this needs the show() done in the
  // constructor. A set is returned so that the order of the boxes does not matter in a comparison.
  std::set<int> VisibleBoxes() const {
    std::set<int> shown;
    for (int field :
         {F::afRightsPrice, F::afPayment, F::afMultiplier, F::afNewShares, F::afOldShares})
      if (dialog_->Box(field)->isVisible()) shown.insert(field);
    return shown;
  }
  // Both n, the record, and s, the date slot, count from 1.
  double Price(int n, int s) const { return companies->Prices->ValueAt(kSeriesClose, n, s); }

  std::unique_ptr<TAdjustmentsDlg> dialog_;
  int adjusted = 0;
};

TEST_F(AdjustmentsDlgTest, EachKindShowsItsOwnBoxes) {
  struct Case {
    K kind;
    const char* title;
    std::set<int> boxes;
    const char* dateLabel;
    int help;
  };
  const Case cases[] = {
      {K::Scrip, " Scrip issue ", {F::afNewShares, F::afOldShares}, "&Date of scrip issue", 3221},
      {K::Rights,
       " Rights issue ",
       {F::afRightsPrice, F::afNewShares, F::afOldShares},
       "&Date of rights issue",
       3222},
      {K::PartPayment, " Part payment ", {F::afPayment}, "&Date of payment", 3223},
      {K::Consolidation,
       " Consolidation ",
       {F::afNewShares, F::afOldShares},
       "&Date of consolidation",
       3224},
      {K::Multiplier, " Multiplier ", {F::afMultiplier}, "Multiply prices &before", 3225},
  };
  // Checked before any click: the dialog opens on Scrip with the progress group out of sight.
  EXPECT_TRUE(dialog_->KindButton(K::Scrip)->isChecked());
  EXPECT_TRUE(dialog_->Progress()->isHidden());
  for (const Case& c : cases) {
    dialog_->KindButton(c.kind)->click();
    QApplication::processEvents();
    EXPECT_EQ(dialog_->Details()->title().toStdString(), c.title);
    EXPECT_EQ(VisibleBoxes(), c.boxes) << c.title;
    EXPECT_EQ(dialog_->DateLabel()->text().toStdString(), c.dateLabel);
    EXPECT_EQ(dialog_->HelpContext, c.help);
  }
  // Without the rights issue price the dialog is shorter.
  dialog_->KindButton(K::Rights)->click();
  QApplication::processEvents();
  // The height is read only after the events are processed, so that the layout has settled for the
  // kind just chosen; the same holds for the second reading.
  const int withRights = dialog_->height();
  dialog_->KindButton(K::Consolidation)->click();
  QApplication::processEvents();
  EXPECT_LT(dialog_->height(), withRights);
  EXPECT_EQ(dialog_->NumberBox(F::afNewShares)->toolTip().toStdString(),
            "Enter number of new shares given");
}

TEST_F(AdjustmentsDlgTest, OkWithABoxMissingFocusesItAndStays) {
  EXPECT_EQ(dialog_->NameList()->currentText().toStdString(), "Beta");
  dialog_->KindButton(K::Rights)->click();
  // Only the price is filled in, so both share counts are missing and the first of them, new
  // shares, has to get the focus.
  dialog_->NumberBox(F::afRightsPrice)->SetAmount(5);
  PressOk();
  EXPECT_TRUE(dialog_->isVisible());
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Incomplete Information");
  // The focus may sit on a widget inside the number box, so the test asks for an ancestor and does
  // not compare the box itself.
  EXPECT_TRUE(dialog_->NumberBox(F::afNewShares)->isAncestorOf(dialog_->focusWidget()));
  EXPECT_EQ(adjusted, 0);
}

TEST_F(AdjustmentsDlgTest, AnAdjustmentShowsDoneAndClosesByItsTimer) {
  // No kind is clicked, so this is the Scrip the dialog opens on. One new share for one old gives
  // twice the shares, hence a factor of 1/2: Beta's 10 and 20 become 5 and 10. The 30 on 21Jan13
  // stays, because the date given is itself left out.
  dialog_->NumberBox(F::afNewShares)->SetAmount(1);
  dialog_->NumberBox(F::afOldShares)->SetAmount(1);
  dialog_->DateBox()->SetDateNow("21Jan13");
  PressOk();
  // Beta is record 1: its two prices before 21Jan13 are halved.
  EXPECT_DOUBLE_EQ(Price(1, 1), 5);
  EXPECT_DOUBLE_EQ(Price(1, 2), 10);
  EXPECT_DOUBLE_EQ(Price(1, 3), 30);
  EXPECT_DOUBLE_EQ(Price(2, 1), 1);
  EXPECT_EQ(adjusted, 1);
  EXPECT_EQ(dialog_->Progress()->title().toStdString(), " Done ");
  EXPECT_EQ(dialog_->ProgressDate()->text().toStdString(), "14Jan13");

  // Still open, waiting two seconds; a second OK cannot adjust again.
  EXPECT_TRUE(dialog_->isVisible());
  EXPECT_TRUE(dialog_->CloseTimer()->isActive());
  EXPECT_TRUE(dialog_->CloseTimer()->isSingleShot());
  EXPECT_EQ(dialog_->CloseTimer()->interval(), 2000);
  PressOk();
  // A second adjustment would have halved the 5 again to 2.5.
  EXPECT_DOUBLE_EQ(Price(1, 1), 5);
  EXPECT_EQ(adjusted, 1);

  // Restarting the dialog's own timer with no delay lets its real timeout handler close the dialog
  // in the next processEvents.
  dialog_->CloseTimer()->start(0);
  QApplication::processEvents();
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_EQ(dialog_->result(), mrOk);
}

TEST_F(AdjustmentsDlgTest, APriceTooLargeLeavesTheDialogOpenAndNothingChanged) {
  dialog_->KindButton(K::Multiplier)->click();
  // Beta's 20 would become 20,000,000,000, which the table cannot store.
  dialog_->NumberBox(F::afMultiplier)->SetAmount(1e9);
  dialog_->DateBox()->SetDateNow("21Jan13");
  PressOk();
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Number Too Large");
  EXPECT_DOUBLE_EQ(Price(1, 2), 20);
  EXPECT_EQ(adjusted, 0);
  EXPECT_TRUE(dialog_->isVisible());
  EXPECT_TRUE(dialog_->Progress()->isHidden());
  // OK stays usable, so the user can correct the multiplier and try again in the same dialog.
  EXPECT_TRUE(dialog_->OkButton()->isEnabled());
}

}  // namespace
}  // namespace tw
