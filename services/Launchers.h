#pragma once
// The outside programs the program opens for the user: the browser (after
// the connection is made), the PDF manuals, the calculator and the text
// application that shows the logs. Everything goes through the desktop port
// (services/DesktopPort.h); only the calculator is a process of the program's
// own, and only that process is ever closed.
#include <string>

#include "base/Wiring.h"

namespace tw {

class TDesktopPort;
class TDialer;
class TGenSwitch;

class TLaunchers {
 public:
  explicit TLaunchers(TGenSwitch& gen) : gen_(gen) {}
  TLaunchers(const TLaunchers&) = delete;
  TLaunchers& operator=(const TLaunchers&) = delete;

  // Bound by the program; without a desktop nothing opens, without a
  // dialer the connection counts as always on.
  TPort<TDesktopPort> Desktop;
  TPort<TDialer> Dialer;

  // Nothing when the active connection has no dial-up entry ("-") or is
  // never to dial; else connects, setting ConnectFailed and marking the
  // Download settings changed when the login changed. FirstConnectPending
  // is cleared.
  void ConnectIfNeeded();
  // After the connection, the address as WebAddressToOpen gives it; a
  // refused address or one nothing opened: "Cannot open browser".
  void OpenWebPage(const std::string& address);
  // The manual fileName of the Manuals folder; a missing manual, or one that
  // does not open (with a hint about PDF readers): "Cannot Open Manual".
  void OpenManual(const std::string& fileName);
  // Starts the calculator (services/CalculatorChoice.h) unless the one started
  // before still runs; none found or none started: "Cannot Start
  // Calculator", naming what was tried.
  void ShowCalculator();
  // Asks the calculator this program started to close.
  void CloseCalculator();
  // The file in the desktop's text application; NotepadTitle names it.
  void OpenInNotepad(const std::string& path);
  // The text application is not the program's own: only the title is
  // forgotten.
  void CloseNotepad();
  // The desktop's default action on the file; true when it was taken.
  bool ShellOpen(const std::string& path);
  // There is no search of Portfolio files in this edition.
  void SearchPortfolios(int) {}

 private:
  TGenSwitch& gen_;
};

}  // namespace tw
