// The copy dialog as a user meets it offscreen: what each kind shows, the
// file and name lists, Enter moving on, and OK that copies and closes or
// stays with the focus where the missing choice is.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/ScriptedUiPort.h"
#include "controls/ui/DataGrid.h"
#include "data/BankAccount.h"
#include "data/BankFile.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileWriter.h"
#include "data/PortfolioTestSupport.h"
#include "portfolio/ui/CopyNamesDlg.h"
#include "portfolio/ui/EnterInstruments.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// The fixture gives each test its own folders, an empty open portfolio and one file to copy from.
// The constructor points DataPaths into the temporary folder and writes Other.ac7 there with two
// securities, Acme and Bolt. Portfolio() itself starts without securities, so any that a test
// finds in it later must have come through the dialog.
class CopyNamesDlgTest : public ::testing::Test {
 protected:
  CopyNamesDlgTest() {
    for (int kind : {fkPortfolio, fkCompanies, fkBank}) {
      DataPaths[kind] = (root / std::string(FolderKindName(kind))).string();
      fs::create_directories(DataPaths[kind]);
    }
    ForgetCurrent(fkPortfolio);
    Portfolio().Clear();
    // The source is a separate portfolio that is only written to disk. Filling Portfolio() instead
    // would make the final count of two pass without a copy.
    TPortfolio other;
    other.Clear();
    test::AddSecurity(other, "Acme", "ACM", 100);
    test::AddSecurity(other, "Bolt", "BLT", 200);
    test::WriteBytes(fs::path(DataPaths[fkPortfolio]) / "Other.ac7",
                     PortfolioFileBytes(other, {}).Bytes);
  }
  ~CopyNamesDlgTest() override { Portfolio().Clear(); }

  // Declared first, so it is built before the constructor body changes DataPaths and destroyed
  // after the other members.
  test::ProgramStateGuard state;
  ScriptedUiPort ui;
  test::TempDir root;
};

TEST_F(CopyNamesDlgTest, EachKindShowsItsCaptionAndOnlyTheBoxesItUses) {
  struct Case {
    int kind;
    const char* caption;
    bool names, copyBoxes;
  };
  for (const Case& c : {Case{ckSecurities, "Copy securities, transactions, dividends", true, true},
                        Case{ckSecurityTypes, "Copy types of Security", true, false},
                        Case{ckCompanyNames, "Copy Company names", true, false},
                        Case{ckBankTransactions, "Copy bank transactions", false, false},
                        Case{ckBankCategories, "Copy bank categories", true, false}}) {
    TCopyNamesDlg dialog(c.kind);
    // isVisible() is false for a child until its window is shown, so without this the checks for
    // visible boxes would fail.
    dialog.show();
    EXPECT_EQ(dialog.windowTitle().toStdString(), c.caption);
    EXPECT_EQ(dialog.SelectBox()->isVisible(), c.names) << c.caption;
    EXPECT_EQ(dialog.CopyTransBox()->isVisible(), c.copyBoxes) << c.caption;
    EXPECT_EQ(dialog.CopyDivisBox()->isVisible(), c.copyBoxes) << c.caption;
    EXPECT_FALSE(dialog.HistoryBtn()->isVisible()) << c.caption;
    // The expected folder comes from the model's own FileKind, so the test does not repeat which
    // kind reads which folder.
    EXPECT_EQ(dialog.PathLabel()->toolTip().toStdString(),
              DataPaths[TCopyNamesModel(c.kind).FileKind]);
    EXPECT_EQ(dialog.FileBox()->currentIndex(), -1) << "no file chosen yet";
  }
}

TEST_F(CopyNamesDlgTest, AFileAndANameChosenCopyOnOkWhileAMissingNameKeepsTheDialogOpen) {
  TCopyNamesDlg dialog(ckSecurities);
  dialog.show();
  // hasFocus() depends on the window being the active one, which show() alone does not promise.
  QApplication::setActiveWindow(&dialog);
  EXPECT_TRUE(dialog.FileBox()->hasFocus());
  EXPECT_FALSE(dialog.NameBox()->isEnabled());

  dialog.FileBox()->setCurrentIndex(dialog.FileBox()->findText("Other.ac7"));
  // A file missing from the list would give findText() -1 and leave no names, so the test stops
  // here instead of going on with an empty list.
  ASSERT_EQ(dialog.NameBox()->count(), 2);
  EXPECT_TRUE(dialog.NameBox()->isEnabled());
  EXPECT_FALSE(dialog.CopyTransBox()->isEnabled()) << "no name chosen yet";
  QTest::keyClick(dialog.FileBox(), Qt::Key_Return);
  EXPECT_TRUE(dialog.NameBox()->hasFocus());
  EXPECT_TRUE(dialog.isVisible()) << "Enter moves on without pressing OK";

  // A file is chosen but no name, so OK must give one message, stay open and put the focus on the
  // name list.
  dialog.OkButton()->click();
  EXPECT_TRUE(dialog.isVisible());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].heading, "Incomplete Information");
  EXPECT_TRUE(dialog.NameBox()->hasFocus());

  dialog.NameBox()->setCurrentIndex(1);
  EXPECT_TRUE(dialog.CopyTransBox()->isEnabled());
  // Ticking all entries replaces the single choice just made, which is why both securities arrive
  // below and not one.
  dialog.AllEntriesBox()->click();
  EXPECT_EQ(dialog.NameBox()->currentIndex(), -1) << "all entries chooses no single name";
  dialog.OkButton()->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), mrOk);
  EXPECT_EQ(Portfolio().Securities.Count(), 2);
}

TEST_F(CopyNamesDlgTest, CopyInAnEntryWindowReloadsItsGridAndMarksItsFileModified) {
  TPortfolio other;
  other.Clear();
  other.Instruments.InsertType(other.Instruments.Count() + 1);
  // Records count from 1, so after the insert at Count() + 1 the new type is the one at Count().
  other.Instruments.Rec(other.Instruments.Count()).Name = "Warrants";
  test::WriteBytes(fs::path(DataPaths[fkPortfolio]) / "Types.ac7",
                   PortfolioFileBytes(other, {}).Bytes);
  test::EditCurrent(fkPortfolio, [](TCurrentFile& file) {
    file.Loaded = true;
    file.Name = "Mine";
  });
  // The starting number is measured, not assumed, because a cleared portfolio may still hold
  // types.
  const int types = Portfolio().Instruments.Count();
  TEnterInstruments window(Portfolio());
  window.show();
  OfferCopyFromFile(window, ckSecurityTypes, nullptr);
  ASSERT_TRUE(window.Offers(TEntryCall::CopyFromFile));

  // Queues the user's answer before the modal dialog exists. The zero timer fires inside the
  // dialog's own event loop, so answer() must be called before Run(), which blocks until the
  // dialog closes. The file name is captured by value because answer() has returned by then.
  auto answer = [](const char* file) {
    QTimer::singleShot(0, [file] {
      auto* dialog = qobject_cast<TCopyNamesDlg*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      if (!file) return dialog->CancelButton()->click();
      dialog->FileBox()->setCurrentIndex(dialog->FileBox()->findText(file));
      dialog->AllEntriesBox()->click();
      dialog->OkButton()->click();
    });
  };
  answer(nullptr);
  window.Run(TEntryCall::CopyFromFile);
  EXPECT_TRUE(Current(fkPortfolio).Saved) << "Cancel changes nothing";

  answer("Types.ac7");
  window.Run(TEntryCall::CopyFromFile);
  EXPECT_EQ(Portfolio().Instruments.Count(), types + 1);
  // The grid keeps one blank row after the types: starting from 5 types, the copy makes 6 and the
  // grid shows 7 records.
  EXPECT_EQ(window.Grid().RecordCount(), types + 2) << "the new type and the blank row";
  EXPECT_FALSE(Current(fkPortfolio).Saved);
  EXPECT_NE(window.windowTitle().indexOf("(+)"), -1) << window.windowTitle().toStdString();
}

}  // namespace
}  // namespace tw
