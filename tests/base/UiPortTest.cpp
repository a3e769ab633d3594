#include <gtest/gtest.h>

#include "base/ScriptedUiPort.h"

namespace tw {
namespace {

TEST(UiPort, SafeAnswerNeverAgreesForTheUser) {
  struct Case {
    unsigned buttons;
    int answer;
  };
  // Cancel or No wins where offered; Ok is the answer only when it stands alone.
  const Case cases[] = {
      {mbOK, mrOk},
      {mbYesNo, mrNo},
      {mbYesNoCancel, mrCancel},
      {mbOKCancel, mrCancel},
      {mbAbort | mbRetry, mrAbort},
  };
  for (const Case& c : cases) EXPECT_EQ(SafeAnswer(c.buttons), c.answer) << c.buttons;
}

TEST(UiPort, ScriptedPortRecordsAndAnswersThenRestoresThePrevious) {
  UiPort* before = &Ui();
  {
    ScriptedUiPort port;
    EXPECT_EQ(&Ui(), &port);
    port.QueueAnswer(mrYes);
    EXPECT_EQ(
        Ui().ShowMessage({"Confirmation", "Save File", "Save it?", MsgKind::Confirmation, mbYesNo}),
        mrYes);
    // The single queued answer is used up, so this falls back to No and counts as unanswered.
    EXPECT_EQ(Ui().ShowMessage({"Warning", "Again", "No answer queued", MsgKind::Warning, mbYesNo}),
              mrNo);
    Ui().Beep();
    ASSERT_EQ(port.messages.size(), 2u);
    EXPECT_EQ(port.messages[0].heading, "Save File");
    EXPECT_EQ(port.unanswered, 1);
    EXPECT_EQ(port.beeps, 1);
  }
  EXPECT_EQ(&Ui(), before);
}

}  // namespace
}  // namespace tw
