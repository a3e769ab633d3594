/*
 * Clicks through the download question and checks its result, its AskAgain flag and the layout of
 * its text. The texts are set before open, which returns at once and so lets the test work the
 * buttons itself.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "base/UiPort.h"
#include "services/ui/ConfirmDownloadDlg.h"

namespace tw {
namespace {

TEST(ConfirmDownloadDlg, TickAndAnswer) {
  struct Case {
    bool tick;
    bool yes;
    int result;
    bool askAgain;
  };
  // AskAgain is the opposite of the tick and does not depend on the answer: ticked with No and
  // ticked with Yes both give false.
  const Case cases[] = {
      {true, false, mrNo, false},
      {false, true, mrYes, true},
      {true, true, mrYes, false},
  };
  for (const Case& c : cases) {
    TConfirmDownloadDlg dlg;
    dlg.Title = "Download Prices";
    dlg.Body = "Download from Source.\r\rDo you want to update prices now?";
    dlg.AskAgainHint = "Do not ask on start-up";
    dlg.open();
    EXPECT_TRUE(dlg.AskAgainBox()->isVisible());
    EXPECT_EQ(dlg.AskAgainBox()->toolTip(), "Do not ask on start-up");
    // The click lands near the left edge, on the box itself, and not in the middle of the widget.
    if (c.tick) QTest::mouseClick(dlg.AskAgainBox(), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseClick(c.yes ? dlg.YesButton() : dlg.NoButton(), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), c.result);
    EXPECT_EQ(dlg.AskAgain, c.askAgain);
  }
}

TEST(ConfirmDownloadDlg, EscIsNoAndAHiddenBoxLeavesAskAgainOn) {
  TConfirmDownloadDlg dlg;
  // Starts from false, so the true found at the end must have been set by the dialog.
  dlg.AskAgain = false;
  dlg.open();
  EXPECT_FALSE(dlg.AskAgainBox()->isVisible());
  QTest::keyClick(&dlg, Qt::Key_Escape);
  EXPECT_EQ(dlg.result(), mrNo);
  EXPECT_TRUE(dlg.AskAgain);
}

TEST(ConfirmDownloadDlg, TwoParagraphsGiveThreeLinesTheMiddleOneEmpty) {
  TConfirmDownloadDlg dlg;
  dlg.Body = "First.\r\rSecond.";
  EXPECT_EQ(dlg.BodyLines(), (QStringList{"First.", "", "Second."}));
  dlg.open();
  // The memo is three lines high, however tall the system font's lines are.
  QLabel* memo = dlg.Memo();
  // Each carriage return becomes a line feed, so the pair between the paragraphs leaves an empty
  // line.
  EXPECT_EQ(memo->text(), "First.\n\nSecond.");
  EXPECT_EQ(memo->height() % 3, 0);
  EXPECT_GE(memo->height(), 45);
  dlg.reject();
}

}  // namespace
}  // namespace tw
