/*
 * Gives the caption word of an item dialog's mode and shows the message of a failed check.
 */
#include "controls/ItemCheck.h"

#include "base/MessageBox.h"

namespace tw {

std::string ItemModeWord(int mode) {
  switch (mode) {
    case imAdd:
      return "Add";
    case imEdit:
      return "Edit";
    case imDelete:
      return "Delete";
    default:
      return {};
  }
}

void ShowItemCheck(const TItemCheck& check) {
  if (check.Passed()) return;
  // A standard warning wins over Heading and Text; a silent check has neither and shows nothing.
  if (check.StandardWarning >= 0)
    ShowStandardWarning(check.StandardWarning);
  else if (!check.Heading.empty() || !check.Text.empty())
    TaskMsgDlg(check.Heading, check.Text, true, MsgKind::Warning, mbOK);
}

}  // namespace tw
