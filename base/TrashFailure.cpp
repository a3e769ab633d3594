/*
 * Builds one OK-only warning from the shown name, the fixed assurance and the status's sentence,
 * as paragraphs parted by two CRs.
 */
#include "base/TrashFailure.h"

#include "base/DiscNames.h"
#include "base/MessageBox.h"

namespace tw {

void TellTrashFailure(const std::string& path, const TStatus& why) {
  TaskMsgDlg("Cannot Delete File",
             ShownDiscName(path) + "\r\r" +
                 "The file could not be moved to the trash, so it has been kept." + "\r\r" +
                 why.Sentence(),
             false, MsgKind::Warning, mbOK);
}

}  // namespace tw
