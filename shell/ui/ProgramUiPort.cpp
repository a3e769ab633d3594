/*
 * Sends the Open question to the program's own dialog and leaves the other questions to the Qt
 * port.
 */
#include "shell/ui/ProgramUiPort.h"

#include <QApplication>

#include "controls/ui/NewOpenFileDlg.h"

namespace tw {

bool AskOpenFile(const FileNameRequest& request, FileNameAnswer& answer) {
  TNewOpenFileDlg dialog(QApplication::activeWindow());
  dialog.KindCaption = request.title;
  dialog.Filter = request.filter;
  dialog.FileKind = request.kind;
  dialog.Folder = request.folder;
  dialog.KindExtension = request.defaultExtension;
  dialog.HelpContext = request.helpContext;
  // Accepting with an empty name counts as a cancel, and the caller's answer is then left
  // untouched. It is filled only on success.
  if (dialog.exec() != mrOk || dialog.FileName.empty()) return false;
  answer = {dialog.FileName, dialog.ChosenDescription};
  return true;
}

bool TProgramUiPort::AskFileName(const FileNameRequest& request, FileNameAnswer& answer) {
  if (request.question == FileQuestion::Open) return AskOpenFile(request, answer);
  return QtUiPort::AskFileName(request, answer);
}

}  // namespace tw
