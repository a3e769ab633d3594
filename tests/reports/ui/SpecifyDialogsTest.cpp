// What the list and tick boxes of every report's Specify dialog share: a
// choice is taken and shown, unticks Reset, and Reset puts every box back
// to its preset and hands the focus to OK.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <functional>
#include <memory>
#include <vector>

#include "base/Clock.h"
#include "base/CurrentFile.h"
#include "base/ReportChoices.h"
#include "base/ScriptedUiPort.h"
#include "data/BankAccount.h"
#include "data/Portfolio.h"
#include "portfolio/ui/BankReportDlg.h"
#include "reports/ReportFixtures.h"
#include "reports/ui/CurSumReportDlg.h"
#include "reports/ui/DiviReportDlg.h"
#include "reports/ui/HstSumReportDlg.h"
#include "reports/ui/TransReportDlg.h"
#include "support/ProgramState.h"

namespace tw {
namespace {

// One dialog: its list boxes and tick boxes in their order, and its Reset.
struct TSpecifyParts {
  // Owns the dialog. The plain pointers below come from it and are good only as long as it lives,
  // so keep the parts together.
  std::unique_ptr<TOkCancelDialog> dialog;
  std::vector<QComboBox*> lists;
  std::vector<QCheckBox*> ticks;
  QCheckBox* reset;
};

// Builds the five dialogs over one shared portfolio, each with its own choices, so that one test
// can put them all through the same steps.
class SpecifyDialogsTest : public testing::Test {
 protected:
  SpecifyDialogsTest() {
    SetClock([] { return MakeLocalTime(2014, 10, 20, 9, 0); });
    DataPaths[fkBank] = banks.path().string();
    test::MakeSharedPortfolio(portfolio, banks.path());
    // The bank dialog is built from these categories, and its list must offer more than one entry
    // for the test to have something to choose.
    categories.Reset();
  }
  ~SpecifyDialogsTest() override { SetClock({}); }

  // Returns functions that make the dialogs, not the dialogs themselves, so each is built when its
  // turn comes and is gone before the next. They capture this and so must not outlive the fixture.
  // A new dialog joins the test by an entry here.
  std::vector<std::function<TSpecifyParts()>> Dialogs() {
    return {
        [this] {
          // The plain pointer keeps the concrete type, whose box accessors the base class pointer
          // could not reach. Ownership passes to the unique_ptr in the returned parts.
          auto* d = new TTransReportDlg(trans, portfolio);
          return TSpecifyParts{
              std::unique_ptr<TOkCancelDialog>(d),
              {d->TransTypeBox(), d->TypeBox(), d->SecurityBox(), d->SubdivideBox()},
              {d->DealCosts(), d->Reference()},
              d->ResetBox()};
        },
        [this] {
          auto* d = new TDiviReportDlg(divi, portfolio, true);
          return TSpecifyParts{
              std::unique_ptr<TOkCancelDialog>(d),
              {d->DividendTypeBox(), d->TypeBox(), d->SecurityBox(), d->SubdivideBox()},
              {d->Held(), d->Gross(), d->Reference()},
              d->ResetBox()};
        },
        [this] {
          auto* d = new TCurSumReportDlg(current, portfolio, "20Oct14");
          return TSpecifyParts{std::unique_ptr<TOkCancelDialog>(d),
                               {d->TypeBox(), d->StyleBox(), d->SubdivideBox()},
                               {d->DividendsAndCosts(), d->BankFiles()},
                               d->ResetBox()};
        },
        [this] {
          auto* d = new THstSumReportDlg(historic, portfolio);
          // This dialog lists no tick boxes, so the test's second loop does nothing for it.
          return TSpecifyParts{std::unique_ptr<TOkCancelDialog>(d),
                               {d->TypeBox(), d->StyleBox(), d->SubdivideBox()},
                               {},
                               d->ResetBox()};
        },
        [this] {
          auto* d = new TBankReportDlg(bank, categories);
          return TSpecifyParts{std::unique_ptr<TOkCancelDialog>(d),
                               {d->CategoryBox()},
                               {d->ColumnTotals(), d->Reference()},
                               d->ResetBox()};
        },
    };
  }

  // First member, so it is destroyed after everything the dialogs work on.
  test::ProgramStateGuard state;
  ScriptedUiPort ui;
  test::TempDir banks;
  TPortfolio portfolio;
  TBankCategories categories;
  TTransactionsChoices trans;
  TDividendsChoices divi;
  TCurrentSummaryChoices current;
  THistoricSummaryChoices historic;
  TBankTransactionsChoices bank;
};

// What the boxes show, to compare with the presets.
struct TShown {
  std::vector<int> lists;
  std::vector<bool> ticks;
  // Compares both lists by length and then entry by entry, so one box off its preset makes the
  // whole unequal.
  bool operator==(const TShown&) const = default;
};

// Reads the boxes in the order of the parts, so two results from the same dialog can be compared
// position by position.
TShown Shown(const TSpecifyParts& parts) {
  TShown shown;
  for (QComboBox* box : parts.lists) shown.lists.push_back(box->currentIndex());
  for (QCheckBox* box : parts.ticks) shown.ticks.push_back(box->isChecked());
  return shown;
}

TEST_F(SpecifyDialogsTest, EachChoiceUnticksResetAndResetPutsEveryBoxBack) {
  for (const auto& make : Dialogs()) {
    TSpecifyParts parts = make();
    // The same checks run for every dialog, so a failure needs the title to tell which one it was.
    SCOPED_TRACE(parts.dialog->windowTitle().toStdString());
    parts.dialog->show();
    // A click would turn a plain tick box over. The assertion therefore makes sure that Reset ends
    // up ticked; without that the values recorded next would not be the presets.
    parts.reset->click();
    ASSERT_TRUE(parts.reset->isChecked());
    const TShown presets = Shown(parts);

    for (QComboBox* box : parts.lists) {
      // With a single entry there would be nothing else to choose. In a box of four entries, last
      // is 3. The test also relies on the preset not being the last entry: setting the current
      // index again signals no change, and Reset would stay ticked.
      ASSERT_GT(box->count(), 1);
      const int last = box->count() - 1;
      box->setCurrentIndex(last);
      EXPECT_EQ(box->currentIndex(), last) << "the choice stays shown";
      EXPECT_FALSE(parts.reset->isChecked());
      // The focus is first moved to Cancel, so finding it on OK afterwards shows that Reset moved
      // it there.
      parts.dialog->CancelButton()->setFocus();
      parts.reset->click();
      EXPECT_TRUE(parts.reset->isChecked()) << "showing the presets is no choice";
      EXPECT_EQ(Shown(parts), presets);
      EXPECT_EQ(parts.dialog->focusWidget(), parts.dialog->OkButton());
    }
    for (QCheckBox* box : parts.ticks) {
      // Every earlier round ended with Reset, so this is the preset value, and one click must give
      // its opposite.
      const bool was = box->isChecked();
      box->click();
      EXPECT_EQ(box->isChecked(), !was) << box->text().toStdString();
      EXPECT_FALSE(parts.reset->isChecked()) << box->text().toStdString();
      parts.reset->click();
      EXPECT_TRUE(parts.reset->isChecked());
      EXPECT_EQ(Shown(parts), presets);
    }
  }
}

}  // namespace
}  // namespace tw
