/*
 * Checks the message boxes without showing any: a scripted port records each request and gives
 * back an answer queued beforehand. The tests cover how the kind picks the title, which buttons
 * are really offered, how the answer becomes a result, where long texts are cut, and the numbered
 * standard warnings.
 */
#include <gtest/gtest.h>

#include "base/MessageBox.h"
#include "base/ScriptedUiPort.h"

namespace tw {
namespace {

TEST(MessageBox, KindButtonsAndAnswerMapping) {
  struct Case {
    MsgKind kind;
    unsigned buttons;
    int answer;  // what the user pressed, as the port reports it
    const char* title;
    // The buttons that reach the port, which can differ from those asked for.
    unsigned offered;
    int result;
  };
  const Case cases[] = {
      {MsgKind::Warning, mbOK, mrOk, "Warning", mbOK, mrOk},
      {MsgKind::Error, mbOK, mrOk, "Error", mbOK, mrOk},
      {MsgKind::Information, mbOK, mrOk, "Information", mbOK, mrOk},
      {MsgKind::Confirmation, mbYesNo, mrNo, "Confirmation", mbYesNo, mrNo},
      {MsgKind::Confirmation, mbYesNoCancel, mrCancel, "Confirmation", mbYesNoCancel, mrCancel},
      {MsgKind::Confirmation, mbOKCancel, mrOk, "Confirmation", mbOKCancel, mrOk},
      {MsgKind::Custom, mbOK, mrOk, "Tradewarden 6", mbOK, mrOk},
      // Close stands for Abort and gives Abort's result.
      {MsgKind::Error, mbAbort | mbRetry, mrAbort, "Error", mbAbort | mbRetry, mrAbort},
      {MsgKind::Error, mbAbort | mbRetry, mrRetry, "Error", mbAbort | mbRetry, mrRetry},
      // Ignore is never offered; nothing left means OK.
      {MsgKind::Warning, mbRetry | mbIgnore, mrRetry, "Warning", mbRetry, mrRetry},
      {MsgKind::Warning, mbIgnore, mrOk, "Warning", mbOK, mrOk},
      {MsgKind::Warning, 1u << 9, mrOk, "Warning", mbOK, mrOk},
      // An answer the box cannot give counts as OK.
      {MsgKind::Warning, mbOK, mrIgnore, "Warning", mbOK, mrOk},
      {MsgKind::Warning, mbOK, mrNone, "Warning", mbOK, mrOk},
  };
  for (const Case& c : cases) {
    // A new port for each case keeps answers and recorded messages from running into the next. It
    // is not passed to TaskMsgDlg; creating it is enough for the box to reach it.
    ScriptedUiPort port;
    // The answer has to be queued first, as the call below returns only once the box has been
    // answered.
    port.QueueAnswer(c.answer);
    EXPECT_EQ(TaskMsgDlg("Save File", "Save it?\r\rNow.", true, c.kind, c.buttons), c.result)
        << c.title << " " << c.buttons;
    // This stops the test when nothing was recorded, because the next line would read past the
    // end.
    ASSERT_EQ(port.messages.size(), 1u);
    const MessageRequest& shown = port.messages[0];
    EXPECT_EQ(shown.title, c.title);
    EXPECT_EQ(shown.heading, "Save File");
    // The carriage returns reach the port as they were given.
    EXPECT_EQ(shown.text, "Save it?\r\rNow.");
    EXPECT_EQ(shown.kind, c.kind);
    EXPECT_EQ(shown.buttons, c.offered) << c.buttons;
  }
}

TEST(MessageBox, LongHeadingAndTextAreCut) {
  ScriptedUiPort port;
  std::string text(2049, 'a');
  // The letters change exactly at the limit: of 3000 characters the first 2049 are kept. A cut one
  // place late would let in a b, and one place early would leave the text short.
  text += std::string(951, 'b');
  TaskMsgDlg(text, text, true, MsgKind::Information, mbOK);
  ASSERT_EQ(port.messages.size(), 1u);
  EXPECT_EQ(port.messages[0].text, std::string(2049, 'a'));
  EXPECT_EQ(port.messages[0].heading, std::string(2049, 'a'));
}

TEST(MessageBox, StandardWarnings) {
  ScriptedUiPort port;
  // Warnings are numbered from 0, so 3 is the fourth heading in the list below.
  ShowStandardWarning(3);
  ASSERT_EQ(port.messages.size(), 1u);
  EXPECT_EQ(port.messages[0].title, "Warning");
  EXPECT_EQ(port.messages[0].heading, "Not Portfolio File");
  EXPECT_EQ(port.messages[0].text, "This is not a Portfolio file.");
  EXPECT_EQ(port.messages[0].kind, MsgKind::Warning);
  EXPECT_EQ(port.messages[0].buttons, mbOK);

  const char* headings[] = {"Duplicate Name",     "Name Already Exists", "Incomplete Information",
                            "Not Portfolio File", "Not Companies File",  "Not Bank File",
                            "Cannot Copy",        "Reserved Name"};
  for (int n = 0; n < 8; ++n) ShowStandardWarning(n);
  // One message from the single call above and eight from the loop make nine, so warning n of the
  // loop is at position n + 1.
  ASSERT_EQ(port.messages.size(), 9u);
  for (int n = 0; n < 8; ++n) EXPECT_EQ(port.messages[1 + n].heading, headings[n]);
  // Position 7 therefore holds warning 6, the one headed Cannot Copy.
  EXPECT_EQ(port.messages[7].text, "Cannot copy from same file as active file.");
  // Numbers just outside 0 to 7 show nothing, so the count stays at nine.
  ShowStandardWarning(-1);
  ShowStandardWarning(8);
  EXPECT_EQ(port.messages.size(), 9u);
}

}  // namespace
}  // namespace tw
