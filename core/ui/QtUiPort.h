#pragma once
// The program's UiPort: QMessageBox for messages, QApplication for the beep
// and for keeping the windows alive during long loops.
#include "core/UiPort.h"

namespace tw {

class QtUiPort : public UiPort {
 public:
  int ShowMessage(const MessageRequest& request) override;
  void Beep() override;
  void ProcessEvents() override;
};

}  // namespace tw
