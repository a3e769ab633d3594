/*
 * Puts the model's questions to the user in modal Qt dialogs. ShowMessage turns request bits into
 * message box buttons and the clicked button back into a result, both through kButtons.
 * AskFileName picks a helper by the kind of question; the helpers write to answer just when they
 * return true, so a cancelled question leaves it as it was. The dialogs take the active window as
 * parent and run their own event loop until answered.
 */
#include "services/ui/QtUiPort.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

#include "base/ui/Cp1252.h"
#include "base/ui/DialogHelp.h"
#include "base/ui/DialogNameFilters.h"
#include "base/ui/PathText.h"
#include "services/ui/ConfirmDownloadDlg.h"
#include "services/ui/FileDescriptionDlg.h"
#include "services/ui/NewFileDlg.h"
#include "services/ui/RenameFileDlg.h"

namespace tw {

namespace {

// Custom leaves the switch and gets no icon, as would a value outside the listed kinds.
QMessageBox::Icon IconOf(MsgKind kind) {
  switch (kind) {
    case MsgKind::Warning:
      return QMessageBox::Warning;
    case MsgKind::Error:
      return QMessageBox::Critical;
    case MsgKind::Information:
      return QMessageBox::Information;
    case MsgKind::Confirmation:
      return QMessageBox::Question;
    case MsgKind::Custom:
      break;
  }
  return QMessageBox::NoIcon;
}

// Paragraphs arrive separated by carriage returns.
QString Paragraphs(const std::string& text) {
  QString shown = FromCp1252(text);
  // Pairs must be replaced first: with the steps swapped, one CR LF would become two line feeds
  // and show an empty line.
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

// One row ties a request bit to a Qt button and to the result reported for it. ShowMessage reads
// the rows both ways, so a new button needs just a new row.
struct ButtonMap {
  unsigned bit;
  QMessageBox::StandardButton button;
  int result;
};

// Abort is offered as "Close", as the message box has always shown it.
constexpr ButtonMap kButtons[] = {
    {mbYes, QMessageBox::Yes, mrYes},       {mbNo, QMessageBox::No, mrNo},
    {mbOK, QMessageBox::Ok, mrOk},          {mbCancel, QMessageBox::Cancel, mrCancel},
    {mbAbort, QMessageBox::Close, mrAbort}, {mbRetry, QMessageBox::Retry, mrRetry},
};

// The standard Open or Save As dialog until an answer is accepted.
bool AskPath(const FileNameRequest& request, FileNameAnswer& answer) {
  const bool saving = request.question == FileQuestion::SaveAs;
  QFileDialog dialog(QApplication::activeWindow(), FromCp1252(request.title),
                     PathText(request.folder));
  dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // The overwrite question is the model's own.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  const QStringList filters = DialogNameFilters(request.filter);
  dialog.setNameFilters(filters);
  dialog.setDefaultSuffix(FromCp1252(request.defaultExtension));
  // The type shown is the one a bare name gets, and choosing another type
  // gives a bare name that type's extension.
  const QString shown = FilterOfExtension(filters, dialog.defaultSuffix());
  // With no filter for the default extension the dialog keeps its own initial choice.
  if (!shown.isEmpty()) dialog.selectNameFilter(shown);
  // A filter without an extension of its own leaves the last suffix in force.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& f) {
    const QString extension = FilterExtension(f);
    if (!extension.isEmpty()) dialog.setDefaultSuffix(extension);
  });
  // Qt's own dialog has a button row to take the Help button; the desktop's
  // native dialog has none, and goes without.
  if (request.helpContext != 0)
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
      AddHelpButton(buttons, &request.helpContext);
  if (!request.fileName.empty()) dialog.selectFile(PathText(request.fileName));
  // A path that request.accept refuses brings the same dialog back, so the user can correct the
  // choice; without an accept function the first path is taken. Cancelling or an empty selection
  // ends the loop.
  while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    FileNameAnswer given{PathBytes(dialog.selectedFiles().first()), {}};
    if (!request.accept || request.accept(given)) {
      answer = std::move(given);
      return true;
    }
  }
  return false;
}

bool AskNewFile(const FileNameRequest& request, FileNameAnswer& answer) {
  TNewFileDlg dialog(QApplication::activeWindow());
  // Set before exec(), because the dialog reads FileKind when it is shown.
  dialog.FileKind = request.kind;
  dialog.HelpContext = request.helpContext;
  if (dialog.exec() != mrOk) return false;
  answer = {dialog.NewFileName, dialog.FileDescription};
  return true;
}

bool AskRename(const FileNameRequest& request, FileNameAnswer& answer) {
  TRenameFileDlg dialog(QApplication::activeWindow());
  dialog.Setup(request.kind);
  if (dialog.exec() != mrOk) return false;
  // A rename gives a new name alone, so the description in the answer is empty.
  answer = {dialog.NewName, {}};
  return true;
}

// The dialog sets the kind's description itself at its OK, and reports OK
// only when the description changed.
bool AskDescription(const FileNameRequest& request, FileNameAnswer& answer) {
  TFileDescriptionDlg dialog(QApplication::activeWindow());
  dialog.Setup(request.kind);
  if (dialog.exec() != mrOk) return false;
  // The file name goes back as it came. The edit can still be read after exec(), as the dialog
  // lives until the function returns, and an emptied description reads "-" by now.
  answer = {request.fileName, ToCp1252(dialog.DescriptionEdit()->text())};
  return true;
}

}  // namespace

int QtUiPort::ShowMessage(const MessageRequest& request) {
  // The heading is the box's main text, and the request's text goes below it as informative text.
  QMessageBox box(IconOf(request.kind), FromCp1252(request.title), FromCp1252(request.heading),
                  QMessageBox::NoButton, QApplication::activeWindow());
  box.setInformativeText(Paragraphs(request.text));
  // For example mbYes | mbNo adds two buttons, and a click on No matches the second row below and
  // returns mrNo.
  for (const ButtonMap& map : kButtons)
    if (request.buttons & map.bit) box.addButton(map.button);
  // A request with no known bit still gets a button to close it, and a click on that returns mrOk.
  if (box.buttons().isEmpty()) box.addButton(QMessageBox::Ok);
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  for (const ButtonMap& map : kButtons)
    if (clicked && box.standardButton(clicked) == map.button) return map.result;
  // Reached when the box ended without a clicked button that a row knows.
  return SafeAnswer(request.buttons);
}

void QtUiPort::Beep() { QApplication::beep(); }

// Pending events are handled before this returns, so slots and timers may run inside the call and
// callers must allow for re-entry.
void QtUiPort::ProcessEvents() { QApplication::processEvents(); }

bool QtUiPort::AskFileName(const FileNameRequest& request, FileNameAnswer& answer) {
  switch (request.question) {
    case FileQuestion::Open:
    case FileQuestion::SaveAs:
      return AskPath(request, answer);
    case FileQuestion::NewFile:
      return AskNewFile(request, answer);
    case FileQuestion::Rename:
      return AskRename(request, answer);
    case FileQuestion::Description:
      return AskDescription(request, answer);
  }
  // Reached just for a value outside the listed questions, which counts as cancelled.
  return false;
}

int QtUiPort::ConfirmDownload(const ConfirmDownloadRequest& request, bool& dontAskAgain) {
  TConfirmDownloadDlg dialog(QApplication::activeWindow());
  dialog.Title = request.title;
  dialog.Body = request.text;
  dialog.AskAgainHint = request.askAgainHint;
  dialog.AskAgain = request.offerAskAgain;
  // A result other than mrYes counts as No.
  const int answer = dialog.exec() == mrYes ? mrYes : mrNo;
  // The dialog returns AskAgain as false for a ticked box, so offered and ticked gives true,
  // whichever button was pressed. When the box was not offered the answer is false.
  dontAskAgain = request.offerAskAgain && !dialog.AskAgain;
  return answer;
}

}  // namespace tw
