/*
 * Lets the user rename the current file of one kind through a small form. The constructor builds
 * and connects the controls. Setup then loads the kind, path, name and extension, and has to run
 * before the dialog is shown, because OkClicked works from the FileKind and OldPath it stored.
 * OkClicked normalises the typed name, hands the rename to RenameCurrentFile and lets the outcome
 * decide whether the dialog closes.
 */
#include "services/ui/RenameFileDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/NewFileRules.h"
#include "base/UiPort.h"
#include "base/ui/Cp1252.h"
#include "base/ui/EnterKey.h"
#include "base/ui/FileNameValidator.h"
#include "services/CurrentFileEdits.h"

namespace tw {

TRenameFileDlg::TRenameFileDlg(QWidget* parent) : TOkCancelDialog(parent) {
  setWindowTitle(QStringLiteral("Rename File"));
  auto* group = new QGroupBox(QStringLiteral(" Rename file "));
  auto* grid = new QGridLayout(group);
  currentName_ = new QLabel;
  nameEdit_ = new QLineEdit;
  KeepToFileText(nameEdit_, new TFileNameValidator(true, nameEdit_));
  nameEdit_->setToolTip(QStringLiteral("Type in new file name [up to 8 characters]"));
  currentExtension_ = new QLabel;
  newExtension_ = new QLabel;
  auto* nameLabel = new QLabel(QStringLiteral("New file &name:"));
  nameLabel->setBuddy(nameEdit_);
  grid->addWidget(new QLabel(QStringLiteral("Current file name: ")), 0, 0);
  grid->addWidget(currentName_, 0, 1);
  grid->addWidget(currentExtension_, 0, 2);
  grid->addWidget(nameLabel, 1, 0);
  grid->addWidget(nameEdit_, 1, 1);
  grid->addWidget(newExtension_, 1, 2);
  grid->setColumnStretch(1, 1);
  Body()->addWidget(group);

  connect(nameEdit_, &QLineEdit::editingFinished, this, &TRenameFileDlg::NameEditLeft);
  // NameGiven is refreshed first because the focus move depends on it; with an empty box the focus
  // is not sent to OK.
  OnEnterKey(nameEdit_, [this] {
    NameEditLeft();
    if (NameGiven) OkButton()->setFocus();
  });
}

void TRenameFileDlg::Setup(int kind) {
  FileKind = kind;
  HelpContext = RenameHelpContext(kind);
  // A kind that IsFileKind rejects starts with an empty name instead of being looked up through
  // Current.
  NewName = IsFileKind(kind) ? Current(kind).Name : std::string();
  OldPath = CurrentFilePathOf(kind);
  setWindowTitle(FromCp1252("Rename " + std::string(FolderKindName(kind)) + " File"));
  currentName_->setText(FromCp1252(NewName));
  nameEdit_->setText(FromCp1252(NewName));
  // The file keeps its extension, whatever the kind's current one is.
  const std::string extension = std::filesystem::path(OldPath).extension().string();
  const QString label = FromCp1252("[" + extension + "]");
  currentExtension_->setText(label);
  newExtension_->setText(label);
}

void TRenameFileDlg::NameEditLeft() { NameGiven = !nameEdit_->text().isEmpty(); }

void TRenameFileDlg::OkClicked() {
  NewName = ShortFileName(ToCp1252(nameEdit_->text()), true);
  // The box now shows the name that will really be tried, which may differ from what was typed.
  nameEdit_->setText(FromCp1252(NewName));
  if (NewName.empty()) nameEdit_->setFocus();
  NewPath = RenamedPath(OldPath, NewName);
  // An unchanged name closes the dialog just like a real rename. Other outcomes leave it open with
  // OldPath untouched, so another attempt starts from the same path.
  switch (RenameCurrentFile(FileKind, OldPath, NewName)) {
    case TRenameOutcome::Renamed:
    case TRenameOutcome::SameName:
      done(mrOk);
      break;
    default:
      break;
  }
}

}  // namespace tw
