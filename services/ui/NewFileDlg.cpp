/*
 * Asks for the name and description of a new file. The constructor builds the widgets once;
 * showEvent fills in the texts for FileKind and clears earlier input, so FileKind must be set
 * before exec(). TypedName puts the typed name through ShortFileName, and NameEditLeft writes the
 * result back into the field. The dialog ends with mrOk once AcceptNewFileName has agreed, with
 * the results in NewFileName and FileDescription.
 */
#include "services/ui/NewFileDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/NewFileRules.h"
#include "base/UiPort.h"
#include "base/ui/Cp1252.h"
#include "base/ui/EnterKey.h"
#include "base/ui/FileNameValidator.h"
#include "base/ui/FileTextValidator.h"

namespace tw {

namespace {

QString Text(std::string_view text) { return FromCp1252(std::string(text)); }

}  // namespace

TNewFileDlg::TNewFileDlg(QWidget* parent) : TOkCancelDialog(parent) {
  setWindowTitle(QStringLiteral("New File"));
  Body()->addWidget(BuildTextPanel());
  Body()->addWidget(BuildDetails());

  // Tests the text as typed, before NameEditLeft shortens it. Writing the shortened name back
  // emits textChanged too, so the warning is then judged anew.
  connect(nameEdit_, &QLineEdit::textChanged, this,
          [this](const QString& text) { lengthWarning_->setVisible(NameTooLong(ToCp1252(text))); });
  connect(nameEdit_, &QLineEdit::editingFinished, this, &TNewFileDlg::NameEditLeft);
  // NameEditLeft has just set NameGiven, so Enter moves on with a name and stays in the field
  // without one.
  OnEnterKey(nameEdit_, [this] {
    NameEditLeft();
    if (NameGiven)
      descriptionEdit_->setFocus();
    else
      nameEdit_->selectAll();
  });
  OnEnterKey(descriptionEdit_, [this] { OkButton()->setFocus(); });
}

QWidget* TNewFileDlg::BuildTextPanel() {
  auto* panel = new QWidget;
  auto* lines = new QVBoxLayout(panel);
  lines->setContentsMargins(8, 4, 8, 4);
  lines->setSpacing(0);
  // The gap before label 2 is a widget rather than plain spacing, because showEvent has to hide it
  // for one kind. The gaps scale with the screen: 4 and 8 pixels at 96 per inch, 6 and 12 at 144.
  for (std::size_t i = 0; i < textLines_.size(); ++i) {
    // A little room between the kind's first two lines and the rest, and
    // before the fixed lines.
    if (i == 2) {
      bankGap_ = new QWidget;
      bankGap_->setFixedHeight(logicalDpiY() * 4 / 96);
      lines->addWidget(bankGap_);
    }
    if (i == 5) lines->addSpacing(logicalDpiY() * 8 / 96);
    textLines_[i] = new QLabel;
    lines->addWidget(textLines_[i]);
  }
  return panel;
}

QWidget* TNewFileDlg::BuildDetails() {
  auto* group = new QGroupBox(QStringLiteral("Details"));
  auto* grid = new QGridLayout(group);
  nameEdit_ = new QLineEdit;
  // The validator's parent is the edit, which frees it.
  KeepToFileText(nameEdit_, new TFileNameValidator(false, nameEdit_));
  descriptionEdit_ = new QLineEdit;
  KeepToFileText(descriptionEdit_);
  descriptionEdit_->setMaxLength(static_cast<int>(kDescriptionLength));
  extensionLabel_ = new QLabel;
  lengthWarning_ = new QLabel(QStringLiteral("[8 characters only]"));
  QPalette red = lengthWarning_->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  lengthWarning_->setPalette(red);
  lengthWarning_->hide();

  auto* nameLabel = new QLabel(QStringLiteral("File &name:"));
  nameLabel->setBuddy(nameEdit_);
  auto* descriptionLabel = new QLabel(QStringLiteral("&Description:"));
  descriptionLabel->setBuddy(descriptionEdit_);
  grid->addWidget(nameLabel, 0, 0);
  grid->addWidget(nameEdit_, 0, 1);
  grid->addWidget(extensionLabel_, 0, 2);
  grid->addWidget(lengthWarning_, 0, 3);
  grid->addWidget(descriptionLabel, 1, 0);
  grid->addWidget(descriptionEdit_, 1, 1, 1, 3);
  grid->setColumnStretch(3, 1);
  // Room for the warning whether it shows or not, so nothing moves.
  grid->setColumnMinimumWidth(3, lengthWarning_->sizeHint().width());
  return group;
}

void TNewFileDlg::showEvent(QShowEvent* e) {
  const TNewFileTexts& texts = NewFileTexts(FileKind);
  setWindowTitle(Text(texts.caption));
  // Both loops fill the same eight labels, the kind's lines from 0 and the fixed lines from 5.
  // More than five of the former would be overwritten, and there is room for three of the latter.
  for (std::size_t i = 0; i < texts.lines.size(); ++i) textLines_[i]->setText(Text(texts.lines[i]));
  for (std::size_t i = 0; i < texts.fixedLines.size(); ++i)
    textLines_[i + 5]->setText(Text(texts.fixedLines[i]));
  // Bank files have one line fewer, so their lines close up.
  bankGap_->setVisible(FileKind != fkBank);
  extensionLabel_->setText(FromCp1252(ExtensionLabel(FileKind)));
  // Cleared on each show, so a cancelled dialog leaves no results from an earlier run.
  NewFileName.clear();
  FileDescription.clear();
  nameEdit_->clear();
  descriptionEdit_->clear();
  nameEdit_->setFocus();
  TOkCancelDialog::showEvent(e);
}

std::string TNewFileDlg::TypedName() const {
  return ShortFileName(ToCp1252(nameEdit_->text()), false);
}

// The field is rewritten just when the name differs, since setText moves the cursor to the end and
// drops the selection.
void TNewFileDlg::NameEditLeft() {
  const std::string name = TypedName();
  if (FromCp1252(name) != nameEdit_->text()) nameEdit_->setText(FromCp1252(name));
  NameGiven = !name.empty();
}

void TNewFileDlg::OkClicked() {
  // OK can be pressed by keyboard with the cursor still in the name, so the field is first brought
  // in line with the name about to be tested.
  NameEditLeft();
  const std::string name = TypedName();
  // An empty name gets the focus back but still goes to AcceptNewFileName, which decides. On a
  // refusal the dialog stays open with the input kept.
  if (name.empty()) nameEdit_->setFocus();
  if (!AcceptNewFileName(FileKind, name)) return;
  NewFileName = name;
  FileDescription = ToCp1252(descriptionEdit_->text());
  done(mrOk);
}

}  // namespace tw
