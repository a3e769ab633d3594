// The practice-portfolio wizard as a user meets it offscreen: the pages in
// turn, Next following what the edits hold, the refused characters, Enter
// in the balance and the summary.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <filesystem>

#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/ScriptedUiPort.h"
#include "controls/ui/NumberEdit.h"
#include "controls/ui/NumberEditParts.h"
#include "portfolio/ui/WizVirtual.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// The two data folders are created inside a temporary folder, so the wizard proposes names from a
// known state instead of the user's own files.
class WizVirtualUiTest : public ::testing::Test {
 protected:
  WizVirtualUiTest() {
    for (int kind : {fkPortfolio, fkBank}) {
      DataPaths[kind] = (root / std::string(FolderKindName(kind))).string();
      fs::create_directories(DataPaths[kind]);
    }
    // The content does not matter, just the name: with virt01 taken, the next proposal is virt02,
    // and the test expects it for the bank file too, although no bank file exists.
    test::WriteBytes(fs::path(DataPaths[fkPortfolio]) / "virt01.ac7", "x");
  }

  // Members are destroyed in reverse order, so the guard, declared first, goes last, after the
  // temporary folder and the port. It is also in place before the constructor body changes
  // DataPaths.
  test::ProgramStateGuard state;
  ScriptedUiPort ui;
  test::TempDir root;
};

TEST_F(WizVirtualUiTest, NextFollowsTheEditsPageByPageUpToTheSummary) {
  TWizVirtual wizard;
  wizard.show();
  // Qt reports hasFocus() as true just for a widget in the active window, so the focus checks
  // further down depend on this call.
  QApplication::setActiveWindow(&wizard);
  EXPECT_EQ(wizard.windowTitle(), "Start a Practice Portfolio");
  EXPECT_EQ(wizard.WizPages()->currentIndex(), 0);
  EXPECT_FALSE(wizard.BackBtn()->isEnabled());
  EXPECT_EQ(wizard.NextBtn()->text(), "&Next  >");

  wizard.NextBtn()->click();
  QLineEdit* name = wizard.PortFileNameEdit();
  EXPECT_EQ(name->text(), "virt02");
  EXPECT_EQ(wizard.BankFileNameEdit()->text(), "virt02");
  name->selectAll();
  QTest::keyClick(name, Qt::Key_Backspace);
  EXPECT_FALSE(wizard.NextBtn()->isEnabled());
  // Typed one key at a time, so each character meets the edit's own filter: the slash and the
  // colon are dropped and the other seven letters stay.
  QTest::keyClicks(name, "my/pr:act");
  EXPECT_EQ(name->text().toStdString(), "mypract") << "refused characters never reach the edit";
  EXPECT_TRUE(wizard.NextBtn()->isEnabled());
  EXPECT_EQ(wizard.BankFileNameEdit()->text(), "virt02") << "the first proposal stays";

  wizard.NextBtn()->click();
  // Two clicks lead from page 1, with the file names, to page 3, with the balance; the page
  // between needs no input here.
  wizard.NextBtn()->click();
  ASSERT_EQ(wizard.WizPages()->currentIndex(), 3);
  QLineEdit* balance = wizard.BalanceEdit()->InnerEdit();
  balance->selectAll();
  QTest::keyClick(balance, Qt::Key_Delete);
  EXPECT_FALSE(wizard.NextBtn()->isEnabled()) << "a blank balance";
  // Focus is set explicitly before Return, so the next check can tell staying in the edit from
  // never having been there.
  balance->setFocus();
  QTest::keyClick(balance, Qt::Key_Return);
  EXPECT_TRUE(balance->hasFocus()) << "Enter stays while Next cannot be pressed";
  // This amount comes back on the summary page as £20000.00.
  wizard.BalanceEdit()->SetAmount(20000);
  EXPECT_TRUE(wizard.NextBtn()->isEnabled());
  QTest::keyClick(balance, Qt::Key_Return);
  EXPECT_TRUE(wizard.NextBtn()->hasFocus());

  wizard.NextBtn()->click();
  EXPECT_EQ(wizard.WizPages()->currentIndex(), 4);
  EXPECT_EQ(wizard.NextBtn()->text(), "&Finish");
  EXPECT_EQ(wizard.FinishLine(0)->text().toStdString(),
            "      Create a Portfolio file [mypract.ac7] to record your shares.");
  EXPECT_EQ(wizard.FinishLine(2)->text(),
            QString::fromUtf8("      Enter an opening balance of £20000.00 in your bank account."));
  wizard.BackBtn()->click();
  EXPECT_EQ(wizard.WizPages()->currentIndex(), 3);
  // The whole walk, refused characters and blank edits included, must raise no message; edits that
  // cannot be accepted just disable Next.
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace tw
