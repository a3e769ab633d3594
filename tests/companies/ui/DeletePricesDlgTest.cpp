// "Delete daily prices" as a user meets it: the day boxes ticking one
// another, Delete with a box missing, and the question answered No, then
// Yes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

#include "base/DateArithmetic.h"
#include "companies/ui/DeletePricesDlg.h"
#include "controls/ui/DateEdit.h"
#include "data/CompaniesTestTable.h"

namespace tw {
namespace {

// Works the delete dialog over one company with a price on each of 14 days in a row. PressDelete
// tells whether the dialog accepted and closed, Shown reads the tick boxes, and the answers to its
// question are queued in the inherited ui_ before the press that asks it.
class DeletePricesDlgTest : public test::CompaniesTestBase {
 protected:
  // 07Jan13 is a Monday, so the dates run to Sunday 20Jan13 and each weekday occurs twice.
  DeletePricesDlgTest() {
    std::vector<std::string> dates;
    for (int k = 0; k < 14; ++k) dates.push_back(AddDaysText("07Jan13", k));
    test::FillTable(*companies->Prices, dates, {{"Alpha", "A", std::vector<double>(14, 5)}});
    dialog_ = std::make_unique<TDeletePricesDlg>(*companies->Prices);
    dialog_->show();
    dialog_->activateWindow();
    QApplication::processEvents();
  }
  // True only when the dialog has closed with mrOk; a dialog that stayed open gives false. An
  // answer the dialog will need must be queued first, because the question is asked during the
  // click.
  bool PressDelete() {
    dialog_->OkButton()->click();
    QApplication::processEvents();
    return !dialog_->isVisible() && dialog_->result() == mrOk;
  }
  // Boxes are numbered from 1, so box b is at position b - 1 of the result, and kExceptFriday is
  // the last.
  std::vector<bool> Shown() const {
    std::vector<bool> ticked;
    for (int box = 1; box <= TDeletePrices::kExceptFriday; ++box)
      ticked.push_back(dialog_->Box(box)->isChecked());
    return ticked;
  }

  // Made once the table holds its dates, as the limit starts at the oldest.
  std::unique_ptr<TDeletePricesDlg> dialog_;
};

TEST_F(DeletePricesDlgTest, ClickedBoxesTickAndClearTheOthers) {
  dialog_->Box(TDeletePrices::kEveryDay)->click();
  EXPECT_EQ(Shown(), std::vector<bool>({1, 1, 1, 1, 1, 1, 1, 1, 0}));
  dialog_->Box(TDeletePrices::kFriday)->click();
  // Friday was ticked by "every day", so this click unticks it, and the "every day" box goes with
  // it because not all the days are chosen any more.
  EXPECT_EQ(Shown(), std::vector<bool>({1, 1, 1, 1, 1, 0, 1, 0, 0}));
  dialog_->Box(TDeletePrices::kExceptFriday)->click();
  // The other days are already ticked and Friday is clear, so only the clicked box changes.
  EXPECT_EQ(Shown(), std::vector<bool>({1, 1, 1, 1, 1, 0, 1, 0, 1}));
}

TEST_F(DeletePricesDlgTest, DeleteWithoutADayFocusesMondayAndStays) {
  // The limit opens at the oldest date in the table.
  EXPECT_EQ(dialog_->DateBox()->DateNow(), "07Jan13");
  EXPECT_FALSE(PressDelete());
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Incomplete Information");
  EXPECT_EQ(dialog_->focusWidget(), dialog_->Box(TDeletePrices::kMonday));
  EXPECT_EQ(companies->Prices->DateCount, 14);
}

TEST_F(DeletePricesDlgTest, NoKeepsTheDialogAndYesDeletes) {
  dialog_->Box(TDeletePrices::kSaturday)->click();
  dialog_->Box(TDeletePrices::kSunday)->click();
  // The Saturdays are 12 and 19 January and the Sundays 13 and 20 January. Only dates before the
  // limit count, which leaves the 12th and 13th.
  dialog_->DateBox()->SetDateNow("19Jan13");
  ui_.QueueAnswer(mrNo);
  EXPECT_FALSE(PressDelete());
  EXPECT_EQ(companies->Prices->DateCount, 14);
  EXPECT_EQ(dialog_->Deleted(), 0);

  // The same dialog is used again with its ticks and date untouched, so a No must not have cleared
  // them.
  ui_.QueueAnswer(mrYes);
  EXPECT_TRUE(PressDelete());
  ASSERT_EQ(ui_.messages.size(), 2u);
  // Only the start of the question is compared, which is enough to show that it lists the days
  // ticked.
  EXPECT_EQ(ui_.messages[1].text.substr(0, 80),
            "This will delete all the prices for all the companies for every Saturday, Sunday");
  // 12Jan13 and 13Jan13 go; 19Jan13 is the limit itself.
  EXPECT_EQ(dialog_->Deleted(), 2);
  EXPECT_EQ(companies->Prices->DateCount, 12);
  EXPECT_EQ(ui_.unanswered, 0);
}

}  // namespace
}  // namespace tw
