/*
 * Edits the description of a kind's current file. Setup loads the file name and the old
 * description and must run before exec(); OkClicked passes the old and the new text to
 * ApplyDescriptionEdit, whose return value becomes the dialog's result. An empty field becomes "-"
 * when it is left, on Enter and at OK.
 */
#include "services/ui/FileDescriptionDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/DiscNames.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/NewFileRules.h"
#include "base/ui/Cp1252.h"
#include "base/ui/EnterKey.h"
#include "base/ui/FileTextValidator.h"
#include "base/ui/PathText.h"
#include "services/CurrentFileEdits.h"

namespace tw {

TFileDescriptionDlg::TFileDescriptionDlg(QWidget* parent) : TOkCancelDialog(parent) {
  setWindowTitle(QStringLiteral("File description"));
  auto* group = new QGroupBox(QStringLiteral(" Edit description "));
  auto* grid = new QGridLayout(group);
  fileName_ = new QLabel;
  descriptionEdit_ = new QLineEdit;
  KeepToFileText(descriptionEdit_);
  descriptionEdit_->setMaxLength(static_cast<int>(kDescriptionLength));
  // Room for a full description at the system font.
  descriptionEdit_->setMinimumWidth(
      descriptionEdit_->fontMetrics().horizontalAdvance(QString(kDescriptionLength + 2, 'M')));
  grid->addWidget(new QLabel(QStringLiteral("File name: ")), 0, 0);
  grid->addWidget(fileName_, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Description:")), 1, 0);
  grid->addWidget(descriptionEdit_, 1, 1);
  Body()->addWidget(group);

  connect(descriptionEdit_, &QLineEdit::editingFinished, this,
          &TFileDescriptionDlg::DescriptionEditLeft);
  // Enter completes the text and moves the focus to OK without pressing it.
  OnEnterKey(descriptionEdit_, [this] {
    DescriptionEditLeft();
    OkButton()->setFocus();
  });
}

void TFileDescriptionDlg::Setup(int kind) {
  FileKind = kind;
  HelpContext = DescriptionHelpContext(kind);
  // Current() is called just for a kind that IsFileKind accepts; otherwise the name and the old
  // description are empty.
  const bool fileKind = IsFileKind(kind);
  OldDescription = fileKind ? Current(kind).Description : std::string();
  setWindowTitle(FromCp1252("Edit " + std::string(FolderKindName(kind)) + " File Description"));
  fileName_->setText(
      PathText(fileKind ? DiscSpelledName(Current(kind).Path, Current(kind).Name) : std::string()));
  descriptionEdit_->setText(FromCp1252(OldDescription));
}

// Setting the text from code does not emit editingFinished, so this does not call itself again.
void TFileDescriptionDlg::DescriptionEditLeft() {
  if (descriptionEdit_->text().isEmpty()) descriptionEdit_->setText(QStringLiteral("-"));
}

void TFileDescriptionDlg::OkClicked() {
  // Repeated here so that an empty text is passed on as "-" even if the field has not lost the
  // focus.
  DescriptionEditLeft();
  done(ApplyDescriptionEdit(FileKind, OldDescription, ToCp1252(descriptionEdit_->text())));
}

}  // namespace tw
