/*
 * Runs a real Qt message box without a user, to check how TaskMsgDlg's arguments reach the screen
 * and how the choice comes back as a result code. TaskMsgDlg blocks until the box closes, so each
 * call is preceded by arming a presser, which notes the box's contents and closes it from inside
 * that wait. The port is a local object, installed before the calls and taken out again before it
 * goes.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include "base/MessageBox.h"
#include "services/ui/QtUiPort.h"

namespace tw {
namespace {

// Presses the button with the given text in the message box once it is
// shown, after noting every button's text and the box's texts.
struct BoxPresser {
  explicit BoxPresser(QString button) : press(std::move(button)) {}
  QString press;
  QStringList buttons;
  QString title, heading, text;

  // Must run before TaskMsgDlg: the zero timer fires only once an event loop runs, here the box's
  // own, when the box is already the active modal widget.
  void Arm() {
    QTimer::singleShot(0, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      title = box->windowTitle();
      heading = box->text();
      text = box->informativeText();
      QAbstractButton* target = nullptr;
      for (QAbstractButton* button : box->buttons()) {
        buttons << button->text().remove('&');
        if (button->text().remove('&') == press) target = button;
      }
      // Without a matching button the box is still dismissed, or the blocked call would not
      // return.
      if (target)
        target->click();
      else
        box->reject();
    });
  }
};

TEST(QtUiPort, AbortIsShownAsCloseAndGivesAbort) {
  QtUiPort qt;
  InstallUiPort(&qt);
  BoxPresser presser("Close");
  presser.Arm();
  int result =
      TaskMsgDlg("Cannot Connect", "First.\r\rSecond.", true, MsgKind::Error, mbAbort | mbRetry);
  InstallUiPort(nullptr);
  EXPECT_EQ(result, mrAbort);
  // Button order differs between platform styles, so only the set is compared.
  presser.buttons.sort();
  EXPECT_EQ(presser.buttons, (QStringList{"Close", "Retry"}));
  EXPECT_EQ(presser.title, "Error");
  EXPECT_EQ(presser.heading, "Cannot Connect");
  EXPECT_EQ(presser.text, "First.\n\nSecond.");
}

TEST(QtUiPort, YesNoAnswersAndClosingTheBoxIsTheSafeAnswer) {
  QtUiPort qt;
  InstallUiPort(&qt);
  BoxPresser yes("Yes");
  yes.Arm();
  EXPECT_EQ(TaskMsgDlg("Save File", "Save?", true, MsgKind::Confirmation, mbYesNo), mrYes);
  BoxPresser none("-");  // closes the box without a button
  none.Arm();
  EXPECT_EQ(TaskMsgDlg("Save File", "Save?", true, MsgKind::Confirmation, mbYesNoCancel), mrCancel);
  InstallUiPort(nullptr);
}

}  // namespace
}  // namespace tw
