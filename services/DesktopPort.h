#pragma once
// What the program asks of the desktop it runs on: opening web addresses
// and files in the user's own applications, and running one program of its
// own (the calculator). The program installs the Qt implementation; tests
// install fakes. No request ever goes through a shell command line.
#include <string>

namespace tw {

class TDesktopPort {
 public:
  virtual ~TDesktopPort() = default;
  // The user's browser (or the desktop's handler of the scheme) opens the
  // address; false when nothing took it.
  virtual bool OpenUrl(const std::string& url) = 0;
  // The desktop's application for the file's type opens it (path in the
  // disc's spelling); false when nothing took it.
  virtual bool OpenFile(const std::string& path) = 0;
  // Starts the program (a path, no arguments) as the program's own process;
  // false with the reason when it did not start.
  virtual bool StartOwnProcess(const std::string& program, std::string& error) = 0;
  // The process started last still runs.
  virtual bool OwnProcessRunning() const = 0;
  // Asks that process to close when it still runs; no other process is
  // ever touched.
  virtual void CloseOwnProcess() = 0;
};

}  // namespace tw
