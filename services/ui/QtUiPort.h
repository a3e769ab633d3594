#pragma once
// The program's UiPort: QMessageBox for messages, QApplication for the beep
// and for keeping the windows alive during long loops, QFileDialog for the
// Open and Save As questions and the program's own dialogs for the New
// File, Rename File and File Description questions and the download
// questions.
#include "base/UiPort.h"

namespace tw {

class QtUiPort : public UiPort {
 public:
  int ShowMessage(const MessageRequest& request) override;
  void Beep() override;
  void ProcessEvents() override;
  // The New File, Rename File and File Description dialogs check (and
  // rename, or set the description) at their own OK with the same rules
  // the model's accept holds, so only the standard dialogs consult
  // request.accept.
  bool AskFileName(const FileNameRequest& request, FileNameAnswer& answer) override;
  // The program's confirm dialog with its "Don't ask again" box.
  int ConfirmDownload(const ConfirmDownloadRequest& request, bool& dontAskAgain) override;
};

}  // namespace tw
