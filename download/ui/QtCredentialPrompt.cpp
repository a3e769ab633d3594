/*
 * Builds a dialog for each question, runs it modally and reads the answer after exec() returns.
 */
#include "download/ui/QtCredentialPrompt.h"

#include <QApplication>

#include "download/ui/RasPasswordDlg.h"

namespace tw {

TPromptAnswer TQtCredentialPrompt::Ask(const TPromptRequest& request) {
  TRasPasswordDlg dialog(request, QApplication::activeModalWidget());
  dialog.exec();
  return dialog.Answer();
}

}  // namespace tw
