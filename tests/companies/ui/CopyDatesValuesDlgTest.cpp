// "Copy company prices to" as a user meets it: the counts and the boxes
// they enable when it opens, a typed new name renewing them, OK with no
// name, OK copying with the boxes ticked, and a new name refused in a full
// file. TW_COPY_PRICES_PICTURES names a folder to draw it into for a look
// by eye.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "companies/ui/CopyDatesValuesDlg.h"
#include "companies/ui/EnterCompPrices.h"
#include "data/Companies.h"
#include "data/CompaniesTestTable.h"
#include "data/CompaniesTextFile.h"
#include "data/PriceDataList.h"
#include "data/SelectedList.h"
#include "services/GenSwitchTestSupport.h"
#include "shell/DataDocuments.h"

namespace tw {
namespace {

// Copies Alpha's prices from a second file, other.pr7, into the current file "mine" through the
// real engine and dialog. Open fills and saves the current file, Show gives the dialog its source
// and waits for the window, and Type enters a name as a user would. The two files share some dates
// and not others, so that each count and each tick box has something to act on.
class CopyDatesValuesDlgTest : public ::testing::Test {
 protected:
  // Both options are switched off and the names index emptied because they are shared by the whole
  // program and could change the result. The source has Alpha's prices on 3, 6, 8 and 9 January.
  // The dialog member already exists when this body runs, so it has to take up the file's contents
  // later, in Show.
  CopyDatesValuesDlgTest() {
    MiscOper.MatchingFiles = false;
    MiscDown.UpdateByCode = false;
    NamesIndex().Clear();
    env.gen.Documents = &data;
    auto other = std::make_unique<TDatePrices>();
    test::FillTable(*other, {"03Jan20", "06Jan20", "08Jan20", "09Jan20"},
                    {{"Alpha", "AL", {30, 60, 80, 90}}});
    test::WriteBytes(Other(), CompaniesTextBytes({}, false, *other).Bytes);
    Open(test::NumberedNames(1, 2));
  }
  // The companies table and the names index outlive the fixture, so they are emptied for the next
  // test.
  ~CopyDatesValuesDlgTest() override {
    data.Clear(fkCompanies);
    NamesIndex().Clear();
  }

  // Puts Alpha after the given names, with prices on 2 and 6 January and none (0) on 3 and 7
  // January. The file is saved at the end so that its Saved flag starts as true and a later change
  // to it shows. A test may call this again, before Show, to replace the names.
  void Open(std::vector<test::TTestName> names) {
    names.push_back({"Alpha", "AL", {5, 0, 7, 0}});
    env.gen.Files.SetCurrentFile(fkCompanies, "mine", "");
    test::FillTable(*Companies().Prices, {"02Jan20", "03Jan20", "06Jan20", "07Jan20"}, names);
    ASSERT_TRUE(env.gen.Saver.SaveFile(fkCompanies));
  }
  std::filesystem::path Other() const { return env.Normal(fkCompanies, "other.pr7"); }
  QStringList Counts() const {
    QStringList texts;
    for (int i = 0; i < 5; ++i) texts << dialog.CountText(i);
    return texts;
  }
  // The source is set before the window is shown. Waiting for exposure matters because the tests
  // go on to check focus and send mouse clicks.
  void Show(const std::string& source) {
    dialog.SetSource(Other(), source);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  }
  // Real key presses are sent so that the dialog sees typing and not just a text set by code. An
  // empty text leaves the box cleared.
  void Type(const QString& text) {
    dialog.CopyTo()->setFocus();
    dialog.CopyTo()->lineEdit()->clear();
    QTest::keyClicks(dialog.CopyTo()->lineEdit(), text);
  }

  // The order of these members matters: data refers to lists, engine to env.gen and dialog to
  // engine, so each is made after what it uses and destroyed before it.
  test::GenSwitchEnv env;
  TSelectedList lists;
  TDataDocuments data{lists};
  TCopyDatesValues engine{Companies(), env.gen};
  TCopyDatesValuesDlg dialog{engine};
};

TEST_F(CopyDatesValuesDlgTest, ItOpensOnTheSourceNameWithItsCountsAndOnlyTheBoxesThatApply) {
  Show("Alpha");
  EXPECT_EQ(dialog.windowTitle(), "Copy company prices to");
  EXPECT_EQ(dialog.CopyTo()->currentText(), "Alpha");
  EXPECT_EQ(dialog.CopyTo()->count(), 3);
  EXPECT_EQ(dialog.CopyTo()->itemText(0), "Alpha") << "the names in alphabetical order";
  EXPECT_EQ(dialog.CopyFrom()->text(), "Alpha");
  // Of the source's dates 3, 6, 8 and 9 January, the file has 3 and 6. Alpha has a price there on
  // the 6th (1 to replace) and none on the 3rd (1 to fill), 8 and 9 are new dates (2), the source
  // has 4 prices and Alpha has 2 now.
  EXPECT_EQ(Counts(), (QStringList{"1", "1", "2", "4", "2"}));
  EXPECT_TRUE(dialog.Overwrite()->isEnabled());
  EXPECT_TRUE(dialog.AddNewDates()->isEnabled());
  EXPECT_FALSE(dialog.AskBeforeAdding()->isEnabled());
  EXPECT_FALSE(dialog.Overwrite()->isChecked());
  EXPECT_TRUE(dialog.OkButton()->hasFocus());

  dialog.AddNewDates()->setChecked(true);
  EXPECT_TRUE(dialog.AskBeforeAdding()->isEnabled());
  dialog.AskBeforeAdding()->setChecked(true);
  dialog.AddNewDates()->setChecked(false);
  // Unticking the adding of dates has to clear the question as well as disable it, or a hidden
  // tick would remain.
  EXPECT_FALSE(dialog.AskBeforeAdding()->isChecked());
  EXPECT_FALSE(dialog.AskBeforeAdding()->isEnabled());

  // A new name: nothing to replace, and the boxes start again.
  dialog.AddNewDates()->setChecked(true);
  Type("Zeta");
  // Zeta has no prices yet, so 3 and 6 January both count as gaps to fill, and none is left to
  // replace.
  EXPECT_EQ(Counts(), (QStringList{"0", "2", "2", "4", "0"}));
  EXPECT_FALSE(dialog.Overwrite()->isEnabled());
  EXPECT_FALSE(dialog.AddNewDates()->isChecked());
}

TEST_F(CopyDatesValuesDlgTest, OkWithoutANameAsksForOneAndOkWithANameCopies) {
  Show("Alpha");
  Type("");
  QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].heading, "Incomplete Information");
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(dialog.CopyTo()->hasFocus());

  // Leading blanks and small letters must still find Alpha; otherwise a fourth name would be
  // added.
  Type("  alpha");
  dialog.Overwrite()->setChecked(true);
  dialog.AddNewDates()->setChecked(true);
  QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), mrOk);
  // All four source prices go in: the 6th is replaced, the 3rd filled, and the 8th and 9th come
  // with the 2 added dates.
  EXPECT_EQ(dialog.Result().PricesStored, 4);
  EXPECT_EQ(dialog.Result().DatesAdded, 2);
  EXPECT_EQ(Companies().Prices->NameCount, 3) << "alpha is Alpha";
  EXPECT_FALSE(Current(fkCompanies).Saved);
}

TEST_F(CopyDatesValuesDlgTest, ANewNameInAFullFileIsRefusedAndTheDialogStaysOpen) {
  // With Alpha added by Open, this makes exactly kMaxNames names, so there is no room for Zeta.
  Open(test::NumberedNames(1, kMaxNames - 1));
  Show("Alpha");
  Type("Zeta");
  QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].heading, "Companies File Full");
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(Companies().Prices->NameCount, kMaxNames);
  EXPECT_TRUE(Current(fkCompanies).Saved);
}

TEST_F(CopyDatesValuesDlgTest, ThePricesWindowsCopyIsOfferedOnceBoundAndNeverInAnIndexFile) {
  TEnterCompPrices window(Companies());
  window.UpdateCommands();
  EXPECT_FALSE(window.Button("Copy")->isEnabled());
  int copies = 0;
  window.OnCopy = [&copies] { ++copies; };
  // Setting OnCopy does not enable the button by itself; the state is worked out again in
  // UpdateCommands.
  window.UpdateCommands();
  ASSERT_TRUE(window.Button("Copy")->isEnabled());
  window.Button("Copy")->click();
  EXPECT_EQ(copies, 1);

  // Only the current file's name changes here. OnCopy is still bound, so it is the index file that
  // disables the button.
  env.gen.Files.SetCurrentFile(fkCompanies, "RPI", "");
  window.UpdateCommands();
  EXPECT_FALSE(window.Button("Copy")->isEnabled());
}

TEST_F(CopyDatesValuesDlgTest, PicturesForALookByEye) {
  const QByteArray folder = qgetenv("TW_COPY_PRICES_PICTURES");
  // An ordinary run skips this test, as it only writes pictures and checks nothing about them.
  if (folder.isEmpty()) GTEST_SKIP() << "TW_COPY_PRICES_PICTURES names no folder";
  Show("Alpha");
  dialog.Overwrite()->setChecked(true);
  dialog.AddNewDates()->setChecked(true);
  dialog.grab().save(QString(folder) + "/copy-prices-existing.png");
  Type("Zeta plc");
  dialog.grab().save(QString(folder) + "/copy-prices-new.png");
}

}  // namespace
}  // namespace tw
