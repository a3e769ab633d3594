/*
 * Joins the file's shown name and the status's sentence into one two-paragraph warning that offers
 * only OK.
 */
#include "base/OpenFailure.h"

#include "base/DiscNames.h"
#include "base/MessageBox.h"

namespace tw {

void TellOpenFailure(const std::string& path, const TStatus& why) {
  TaskMsgDlg("Cannot Open File",
             "Cannot open file " + ShownDiscName(path) + "\r\r" + why.Sentence(), false,
             MsgKind::Warning, mbOK);
}

}  // namespace tw
