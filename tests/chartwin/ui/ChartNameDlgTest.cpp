// The chart-name dialog as a widget, offscreen: a name chosen with the
// keyboard alone, the OK checks' messages and the letter bar's layout.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <memory>

#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/ScriptedUiPort.h"
#include "chartwin/CompaniesNameLoader.h"
#include "chartwin/ui/ChartNameDlg.h"
#include "chartwin/ui/LetterBar.h"
#include "data/Companies.h"
#include "data/CompaniesTextFile.h"
#include "data/DatePrices.h"
#include "data/PriceDataList.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

class ChartNameDlgTest : public ::testing::Test {
 protected:
  // Sets up one Companies file of four names with a single date, and the names index that lists
  // the same names. File and index must agree, as a name picked from the index is then loaded from
  // the file.
  ChartNameDlgTest() {
    // The index is shared by the whole program, so its contents are kept here and put back by the
    // destructor.
    savedIndex.Assign(NamesIndex());
    NamesIndex().Clear();
    DataPaths[fkCompanies] = dir.path().string();
    auto table = std::make_unique<TDatePrices>();
    int slot = 0;
    table->DateFindOrAdd("04Jan10", slot);
    // Two of the names begin with D, so the letter alone does not settle the choice and the code
    // has to.
    const char* names[][2] = {{"Apple", "AAP"}, {"Bread", "BRD"}, {"Dough", "DOU"}, {"Dip", "DIP"}};
    // Name slots count from 1 and the array from 0, hence n - 1. The closing prices come out as
    // 10, 20, 30 and 40.
    for (int n = 1; n <= 4; ++n) {
      table->InsertNameRecord(n);
      table->Names[n].Name = names[n - 1][0];
      table->Names[n].Code = names[n - 1][1];
      double price = 10 * n;
      table->SetValue(kSeriesClose, n, price, 1);
      NamesIndex().AddRecord({"shares", names[n - 1][0], names[n - 1][1]});
    }
    // Written last, when the table holds all the names and prices.
    test::WriteBytes(dir / "shares.pr7", CompaniesTextBytes({}, false, *table).Bytes);
  }
  ~ChartNameDlgTest() override { NamesIndex().Assign(savedIndex); }

  // Runs the dialog modally while steps act on it as the user would.
  bool Execute(std::function<void()> steps) {
    // The steps are queued first because model.Execute blocks until the dialog closes; they run
    // inside its event loop.
    QTimer::singleShot(0, [this, steps] {
      // Offscreen no window manager activates the dialog, and without an active window there is no
      // focus widget for the keys to go to.
      QApplication::setActiveWindow(&dialog);
      steps();
      // Steps that pressed OK have hidden the dialog already, and their result stands. Otherwise
      // this cancels, so that Execute returns false instead of waiting for ever.
      if (dialog.isVisible()) dialog.reject();
    });
    return model.Execute();
  }
  static void Keys(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = {},
                   int times = 1) {
    // The focus is looked up again for each press, so a key that moves it sends the next one to
    // the new widget. The target serves only while nothing has the focus.
    for (int i = 0; i < times; ++i)
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : target, key,
                      modifiers);
  }

  test::ProgramStateGuard state;
  ScriptedUiPort ui;
  test::TempDir dir;
  TPriceDataList savedIndex;
  TCompanies companies;
  TCompaniesNameLoader loader{companies};
  TChartNameModel model{loader};
  // Declared after the model it works on, so it is destroyed before it.
  TChartNameDlg dialog{model, nullptr};
};

TEST_F(ChartNameDlgTest, ANameIsChosenWithTheKeyboardAlone) {
  const bool ok = Execute([this] {
    Keys(&dialog, Qt::Key_A, Qt::AltModifier);  // "&All Companies"
    Keys(&dialog, Qt::Key_L, Qt::AltModifier);  // the "&Letter" bar, at "All"
    Keys(&dialog, Qt::Key_Right, {}, 4);        // A, B, C, D
    // Letters are numbered from 1 and "All" comes before A, so four steps to the right reach D,
    // number 4. Its two rows are Dough and Dip.
    EXPECT_EQ(model.Choice().Letter, 'D' - 'A' + 1);
    EXPECT_EQ(model.RowCount(), 2);
    Keys(&dialog, Qt::Key_O, Qt::AltModifier);  // "C&ode:"
    EXPECT_EQ(QApplication::focusWidget(), dialog.CodeEdit());
    // Typed in small letters to see the box turn them into capitals; the full code then picks
    // Dough from the two rows.
    QTest::keyClicks(dialog.CodeEdit(), "dou");
    EXPECT_EQ(dialog.CodeEdit()->text(), "DOU");
    Keys(dialog.CodeEdit(), Qt::Key_Return);
  });
  ASSERT_TRUE(ok);
  EXPECT_EQ(model.NameData().Name, "Dough");
  EXPECT_EQ(model.NameData().FileName, "shares");
  EXPECT_EQ(model.NameData().DateCount, 1);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ChartNameDlgTest, OkSaysWhatIsMissingAndCancelKeepsTheChoice) {
  const TNameRecord before = model.NameData();
  const bool ok = Execute([this] {
    dialog.SourceButton(kSourceCompanies)->click();
    // No file is chosen at all, which is the gap OK has to report.
    dialog.FileBox()->setCurrentIndex(-1);
    dialog.OkButton()->click();
    EXPECT_TRUE(dialog.isVisible());
    // A failed assertion leaves only these steps; Execute still closes the dialog afterwards.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].heading, "Incomplete Information");
    EXPECT_EQ(QApplication::focusWidget(), dialog.FileBox());
    dialog.FileBox()->setCurrentIndex(0);
    // One letter is enough here, as BRD is the only code that starts with B. The steps end with
    // the dialog open, so Execute cancels it with Bread chosen.
    QTest::keyClicks(dialog.CodeEdit(), "B");
    EXPECT_EQ(model.ChosenName(), "Bread");
  });
  EXPECT_FALSE(ok);
  // Bread was chosen but never accepted: the name data stay as they were and the choice is
  // dropped.
  EXPECT_EQ(model.NameData(), before);
  EXPECT_EQ(model.ChosenName(), "");
}

// The list draws its first row as the current one when it takes the focus
// on opening, before any row is selected.
TEST_F(ChartNameDlgTest, TheRowTheListShowsAsCurrentIsTheOneChosen) {
  const std::pair<const char*, std::function<void(TChartNameDlg&)>> ways[] = {
      {"OK", [](TChartNameDlg& shown) { shown.OkButton()->click(); }},
      {"Enter in the list, then on OK",
       [](TChartNameDlg& shown) {
         // The first Enter only takes the row and moves the focus to OK; the second one, on the
         // button, closes the dialog.
         Keys(shown.NameBox(), Qt::Key_Return);
         EXPECT_EQ(QApplication::focusWidget(), shown.OkButton());
         Keys(shown.OkButton(), Qt::Key_Return);
       }},
  };
  for (const auto& [way, choose] : ways) {
    SCOPED_TRACE(way);
    // The round before ends with Apple chosen, so the source and the choice are set back to give
    // each way the same start with no row selected.
    model.ChooseSource(kSourceAllNames);
    model.SetNameAndCode("", "");
    // A second dialog over the fixture's model; from here on the model's Execute shows this one.
    TChartNameDlg shown{model, nullptr};
    QTimer::singleShot(0, [&shown, &choose, this] {
      QApplication::setActiveWindow(&shown);
      // Fixes the state under test: no row is selected, yet the list has the focus and its current
      // index is row 0. Choosing must fall back on that row.
      ASSERT_EQ(model.Selected(), -1);
      ASSERT_EQ(QApplication::focusWidget(), shown.NameBox());
      ASSERT_EQ(shown.NameBox()->currentIndex().row(), 0);
      choose(shown);
      if (shown.isVisible()) shown.reject();
    });
    ASSERT_TRUE(model.Execute());
    EXPECT_EQ(model.NameData().Name, "Apple");
    EXPECT_TRUE(ui.messages.empty());
  }
}

TEST(LetterBar, LettersFollowTheBarWidthAndTheBarEndsAfterM) {
  TLetterBar bar;
  // The bar is laid out by the call alone, without being shown, so the widths below depend on
  // nothing but the 302.
  bar.LayOut(302);
  EXPECT_EQ(bar.Item(1)->width(), 20);
  EXPECT_EQ(bar.Item('B' - 'A' + 1)->width(), 21);
  EXPECT_EQ(bar.Item('J' - 'A' + 1)->width(), 22);
  EXPECT_EQ(bar.Item('W' - 'A' + 1)->width(), 22);
  // What the first row leaves over goes to "All": 302 less 260 for thirteen letters of 20, less 4
  // and less 12, is 26.
  EXPECT_EQ(bar.Item(kLetterAll)->width(), 302 - 13 * 20 - 4 - 12);
  // QRect's right() is the last pixel inside, one short of the edge, hence the + 1.
  EXPECT_EQ(bar.Item('M' - 'A' + 1)->geometry().right() + 1, bar.width());
  // The digits share the row of N, which lies below the row of "All".
  EXPECT_EQ(bar.Item(kLetterDigits)->y(), bar.Item('N' - 'A' + 1)->y());
  EXPECT_GT(bar.Item(kLetterDigits)->y(), bar.Item(kLetterAll)->y());
}

}  // namespace
}  // namespace tw
