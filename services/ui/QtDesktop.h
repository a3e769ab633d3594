#pragma once
// The desktop as the program reaches it through Qt: addresses and files go
// to QDesktopServices (the user's browser and the applications the desktop
// chose for each type), and the program's own process is a QProcess
// started from an argument list, never through a shell.
#include <QProcess>
#include <memory>

#include "services/DesktopPort.h"

namespace tw {

class TQtDesktop : public TDesktopPort {
 public:
  TQtDesktop() = default;
  // A process still running is ended with the object.
  ~TQtDesktop() override;

  bool OpenUrl(const std::string& url) override;
  bool OpenFile(const std::string& path) override;
  bool StartOwnProcess(const std::string& program, std::string& error) override;
  bool OwnProcessRunning() const override;
  // Asks the process to terminate and waits a moment for it; one that
  // refuses is then ended.
  void CloseOwnProcess() override;

 private:
  std::unique_ptr<QProcess> process_;
};

}  // namespace tw
