/*
 * Warns the user, in a box with only an OK button, that a leftover temporary file stays on disc,
 * joining its shown name and the reason from its status into one message.
 */
#include "base/TemporaryKept.h"

#include "base/DiscNames.h"
#include "base/MessageBox.h"

namespace tw {

void TellTemporaryKept(const TKeptTemporary& kept) {
  TaskMsgDlg("Cannot Remove Temporary File",
             ShownDiscName(kept.path.string()) + "\r\r" +
                 "A save that did not finish left this temporary file behind, and it cannot be "
                 "removed: " +
                 kept.status.Describe() + ".\r\r" +
                 "The file it was saving is not affected. You may delete the temporary file "
                 "yourself.",
             false, MsgKind::Warning, mbOK);
}

}  // namespace tw
