/*
 * Asks for a new description through the UI port's file-name question and has the answer applied
 * by the request's accept callback. Success is judged by comparing the record before and after.
 */
#include "services/EditFileDescription.h"

#include <string>

#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/NewFileRules.h"
#include "base/UiPort.h"
#include "services/CurrentFileEdits.h"

namespace tw {

bool EditFileDescription(int kind) {
  if (!IsFileKind(kind) || !Current(kind).Loaded) return false;
  const std::string old = Current(kind).Description;
  FileNameRequest request;
  request.question = FileQuestion::Description;
  request.kind = kind;
  request.helpContext = DescriptionHelpContext(kind);
  request.title = "Edit " + std::string(FolderKindName(kind)) + " File Description";
  request.fileName = Current(kind).Name;
  // The old text is captured by value, so the edit is applied against the description as it stood
  // when the question opened.
  request.accept = [kind, old](const FileNameAnswer& answer) {
    ApplyDescriptionEdit(kind, old, answer.description);
    return true;
  };
  FileNameAnswer answer;
  // Confirming with the text unchanged gives false, so the caller does not mark the file modified
  // for nothing.
  return Ui().AskFileName(request, answer) && Current(kind).Description != old;
}

}  // namespace tw
