#pragma once
// The one seam through which model code talks to the user. The program
// installs a Qt implementation at start; tests install a ScriptedUiPort;
// command-line tools fall back to ConsoleUiPort. Model code never includes Qt.
#include <functional>
#include <string>

namespace tw {

// Message kinds, in the order the message box's callers number them.
enum class MsgKind : int { Warning = 0, Error = 1, Information = 2, Confirmation = 3, Custom = 4 };

// Button set: bit 0 Yes, bit 1 No, bit 2 OK, bit 3 Cancel, bit 4 Abort,
// bit 5 Retry, bit 6 Ignore.
enum MsgButton : unsigned {
  mbYes = 1u << 0,
  mbNo = 1u << 1,
  mbOK = 1u << 2,
  mbCancel = 1u << 3,
  mbAbort = 1u << 4,
  mbRetry = 1u << 5,
  mbIgnore = 1u << 6,
};
constexpr unsigned mbYesNo = mbYes | mbNo;
constexpr unsigned mbYesNoCancel = mbYes | mbNo | mbCancel;
constexpr unsigned mbOKCancel = mbOK | mbCancel;

// Modal results returned for the pressed button.
enum ModalResult : int {
  mrNone = 0,
  mrOk = 1,
  mrCancel = 2,
  mrAbort = 3,
  mrRetry = 4,
  mrIgnore = 5,
  mrYes = 6,
  mrNo = 7,
};

// One message as the user sees it: window title, heading (main
// instruction), text (paragraphs separated by two CRs), kind and buttons.
// Texts are single-byte (cp1252) as everywhere in the model.
struct MessageRequest {
  std::string title;
  std::string heading;
  std::string text;
  MsgKind kind = MsgKind::Information;
  unsigned buttons = mbOK;
};

// The file-name questions: the Open and Save As dialogs, and the
// program's New File (name and description), Rename File and File
// Description dialogs.
enum class FileQuestion { Open, SaveAs, NewFile, Rename, Description };

// What the user gave: a full path (in the disc's spelling) for Open and
// SaveAs, a bare file name (without folder and extension, as text of the
// model: Windows-1252) for NewFile and Rename, the description for NewFile
// and Description.
struct FileNameAnswer {
  std::string name;
  std::string description{};
};

struct FileNameRequest {
  FileQuestion question = FileQuestion::Open;
  int kind = 0;  // the file kind asked about
  int helpContext = 0;
  std::string title;
  // Pairs of text and pattern separated by "|", as in "Bank file  (*.ba3)|*.ba3".
  std::string filter;
  std::string defaultExtension;  // without the dot
  std::string folder;            // where the dialog starts (a path)
  std::string fileName;          // the name offered at first, spelt as the answer's
  // Called when the user confirms an answer; false keeps the question open
  // because the answer was refused (and the user told why). Empty: every
  // answer is taken.
  std::function<bool(const FileNameAnswer&)> accept;
};

// The start-up question before a price or names download: Yes or No, with
// a "Don't ask again" box when offerAskAgain is set.
struct ConfirmDownloadRequest {
  std::string title;
  std::string text;  // paragraphs separated by two CRs
  bool offerAskAgain = true;
  std::string askAgainHint;
};

class UiPort {
 public:
  virtual ~UiPort() = default;
  // Shows the message modally and returns the modal result of the button
  // pressed (or of the safest button when the user closes the box).
  virtual int ShowMessage(const MessageRequest& request) = 0;
  // The default system beep.
  virtual void Beep() = 0;
  // Lets a long loop keep the windows responsive and its Cancel button alive.
  virtual void ProcessEvents() {}
  // Asks for a file name; true with the accepted answer, false when the
  // user cancelled. A port that cannot ask answers false.
  virtual bool AskFileName(const FileNameRequest& request, FileNameAnswer& answer) { return false; }
  // Asks the download question; mrYes or mrNo. dontAskAgain tells whether
  // the user ticked the box. A port that cannot ask answers No, unticked.
  virtual int ConfirmDownload(const ConfirmDownloadRequest& request, bool& dontAskAgain) {
    dontAskAgain = false;
    return mrNo;
  }
};

// The answer given when nobody can be asked: Cancel if offered, else No,
// else OK. It never agrees to anything on the user's behalf.
int SafeAnswer(unsigned buttons);

// The installed port; a ConsoleUiPort when none has been installed.
UiPort& Ui();
// Installs a port (not owned; nullptr restores the console port).
void InstallUiPort(UiPort* port);
bool UiPortInstalled();

// Prints each message to standard error and gives the safe answer.
class ConsoleUiPort : public UiPort {
 public:
  int ShowMessage(const MessageRequest& request) override;
  void Beep() override {}
};

}  // namespace tw
