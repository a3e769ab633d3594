/*
 * Opens web pages, manuals, text files and a calculator through the desktop port. The methods
 * share state in the TGenSwitch they are given: ConnectFailed carries the result of dialling to
 * OpenWebPage, CalculatorStarted ties ShowCalculator to CloseCalculator, and NotepadTitle holds
 * the title of the text file last opened.
 */
#include "services/Launchers.h"

#include <cstdlib>
#include <filesystem>

#include "base/DiscNames.h"
#include "base/Folders.h"
#include "base/MessageBox.h"
#include "base/TextHelpers.h"
#include "base/WebAddress.h"
#include "services/CalculatorChoice.h"
#include "services/DesktopPort.h"
#include "services/Dialer.h"
#include "services/GenSwitch.h"
#include "settings/OptDownload.h"
#include "settings/SetupFile.h"

namespace tw {

namespace {

const std::string kIndent(12, ' ');

void CannotOpenBrowser() {
  TaskMsgDlg("Browser", "Cannot open browser", false, MsgKind::Error, mbOK);
}

}  // namespace

void TLaunchers::ConnectIfNeeded() {
  const TOptInternet& connection = ActiveConnection;
  // This return leaves ConnectFailed and FirstConnectPending as they were, so a caller that reads
  // ConnectFailed afterwards has to clear it first.
  if (connection.Server == "-" || connection.NeverDial) return;
  TAlwaysOnDialer alwaysOn;
  TDialer& dialer = Dialer ? *Dialer : alwaysOn;
  const TDialResult result = dialer.Connect(connection);
  gen_.ConnectFailed = result.Failed;
  gen_.FirstConnectPending = false;
  if (result.CredentialsChanged) SetupFile().DownChanged = true;
}

void TLaunchers::OpenWebPage(const std::string& address) {
  // Cleared here because ConnectIfNeeded may return without setting it; a failure left from an
  // earlier call would then stop this page.
  gen_.ConnectFailed = false;
  ConnectIfNeeded();
  if (gen_.ConnectFailed) return;
  const std::optional<std::string> url = WebAddressToOpen(address);
  if (!url || !Desktop || !Desktop->OpenUrl(*url)) CannotOpenBrowser();
}

void TLaunchers::OpenManual(const std::string& fileName) {
  const std::string folder = ManualsPath();
  const std::string path = (std::filesystem::path(folder) / DiscNameOf(fileName)).string();
  std::error_code error;
  std::string hint;
  // The hint is filled only when the file exists but did not open; for a missing file it stays
  // empty and the message ends with the folder.
  if (std::filesystem::exists(path, error)) {
    if (Desktop && Desktop->OpenFile(path)) return;
    hint =
        "\r\rA PDF reader must be installed to view pdf files.\r"
        "This may be the reason that you cannot open this manual.";
  }
  TaskMsgDlg("Cannot Open Manual",
             "Cannot find this manual: \r" + kIndent + fileName + "\r\r" +
                 "The file should be in this folder:" + "\r" + kIndent + ShownDiscName(folder) +
                 hint,
             false, MsgKind::Warning, mbOK);
}

void TLaunchers::ShowCalculator() {
  // CalculatorStarted stays set when the user closes the calculator, so the process is asked about
  // too; once it has ended, a new one is started.
  if (!Desktop) return;
  // A calculator is another application: its window is the desktop's to
  // raise, so the running one is simply left to the user.
  if (gen_.CalculatorStarted && Desktop->OwnProcessRunning()) return;
  const std::vector<std::string> candidates = CalculatorCandidates(std::getenv("TW6_CALCULATOR"));
  // getenv gives null for a variable that is not set, and a std::string must not be made from
  // null.
  const char* path = std::getenv("PATH");
  for (const std::string& name : candidates) {
    const std::string program = FindProgram(name, path ? path : "");
    if (program.empty()) continue;
    std::string why;
    // The first candidate found decides. If it does not start, the user is told why and the later
    // candidates are not tried; only names that were not found are passed over.
    if (Desktop->StartOwnProcess(program, why)) {
      gen_.CalculatorStarted = true;
      return;
    }
    TaskMsgDlg("Cannot Start Calculator",
               "The calculator " + ShownDiscName(program) + " did not start: " + why + ".", false,
               MsgKind::Warning, mbOK);
    return;
  }
  TaskMsgDlg("Cannot Start Calculator",
             "No calculator was found. These were tried:\r" + kIndent +
                 ShownDiscName(JoinNames(candidates)) + "\r\r" +
                 "Name the calculator to use in the environment variable TW6_CALCULATOR.",
             false, MsgKind::Warning, mbOK);
}

void TLaunchers::CloseCalculator() {
  if (!gen_.CalculatorStarted) return;
  if (Desktop) Desktop->CloseOwnProcess();
  gen_.CalculatorStarted = false;
}

void TLaunchers::OpenInNotepad(const std::string& path) {
  // The old title goes first, so a file that fails to open does not leave the previous file's
  // title behind.
  CloseNotepad();
  if (!ShellOpen(path)) return;
  gen_.NotepadTitle =
      ShownDiscName(std::filesystem::path(path).filename().string()) + " - " + "NotePad";
}

void TLaunchers::CloseNotepad() { gen_.NotepadTitle.clear(); }

bool TLaunchers::ShellOpen(const std::string& path) { return Desktop && Desktop->OpenFile(path); }

}  // namespace tw
