/*
 * Turns a close request into Ok, Cancel or no action, and supplies the message box that asks for
 * the choice. The derived host decides through AskOnClose whether the question is put.
 */
#include "shell/OptionsHost.h"

#include "base/MessageBox.h"

namespace tw {

bool TOptionsHost::CloseQuery(const std::function<TCloseAnswer()>& ask) {
  if (!AskOnClose()) {
    CloseUnasked();
    return true;
  }
  switch (ask()) {
    case TCloseAnswer::Save:
      Ok();
      return true;
    case TCloseAnswer::Discard:
      Cancel();
      return true;
    case TCloseAnswer::Stay:
      return false;
  }
  // Reached only by a value outside the enumeration; the dialog then stays open.
  return false;
}

TCloseAnswer AskOptionsFileModified() {
  switch (TaskMsgDlg("Options File Modified",
                     "The Options file has been modified.\r\rSave that file first?", false,
                     MsgKind::Confirmation, mbYesNoCancel)) {
    case mrYes:
      return TCloseAnswer::Save;
    case mrNo:
      return TCloseAnswer::Discard;
    // Any result but Yes or No keeps the dialog open.
    default:
      return TCloseAnswer::Stay;
  }
}

}  // namespace tw
