// Starting a practice Portfolio, which first makes sure the user means
// another one when one exists already.
#include <filesystem>

#include "base/FileKinds.h"
#include "base/MessageBox.h"
#include "base/NewFileRules.h"
#include "portfolio/PortSwitch.h"

namespace tw {

namespace {

// The base name without its extension. The path that is tested and the name shown in the questions
// both come from it, so they stand for the same file.
constexpr char kPracticeName[] = "virt01";

}  // namespace

// True lets the wizard run. When the file exists and the user declines another one, the second
// question may open the existing file, and the answer is still false.
bool TPortSwitch::ConfirmNewPracticePortfolio() {
  const std::string path = NewFilePath(fkPortfolio, kPracticeName);
  std::error_code error;
  // With the error_code overload a failed look-up does not throw; it reads as no file, and the
  // wizard goes ahead without a question.
  if (!std::filesystem::exists(path, error)) return true;
  const std::string fileName = kPracticeName + DottedExtension(fkPortfolio);
  if (TaskMsgDlg("Virtual Portfolio Exists",
                 std::string("There is already at least one virtual Portfolio.") + "\r\r" +
                     "    [One Portfolio is called " + fileName + "]" + "\r\r" +
                     "If you continue you will create another virtual Portfolio." + "\r\r" +
                     "Do you want to continue?",
                 false, MsgKind::Confirmation, mbYesNo) == mrYes)
    return true;
  if (TaskMsgDlg("Open Virtual Portfolio",
                 "Do you want to open the virtual Portfolio [" + fileName + "] now?", false,
                 MsgKind::Confirmation, mbYesNo) == mrYes)
    gen_.Files.OpenFile(fkPortfolio, path);
  return false;
}

void TPortSwitch::StartPracticePortfolio() {
  // The wizard is tested first, so that no question is asked while none is bound.
  if (Services.PracticeWizard && ConfirmNewPracticePortfolio()) Services.PracticeWizard->Execute();
}

}  // namespace tw
