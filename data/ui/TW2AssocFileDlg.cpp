/*
 * Asks for the name and description of one new Bank file and hands them back only after OK. The
 * caller sets Proposal before the dialog is shown, because showEvent fills the fields from it.
 * Edits are cleaned as they are typed, and the finished name is checked by NameEditExit, which
 * leaves its verdict in nameValid_. Enter in the name field and the OK button both run that check
 * again before they act on the verdict. AskNewBankFile wraps the whole exchange for the
 * conversion.
 */
#include "data/ui/TW2AssocFileDlg.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/MessageBox.h"
#include "base/ShortenPath.h"
#include "base/UiPort.h"
#include "base/ui/Cp1252.h"
#include "base/ui/DialogFonts.h"
#include "base/ui/DialogHelp.h"
#include "base/ui/EnterKey.h"
#include "base/ui/FileTextValidator.h"
#include "base/ui/PathText.h"

namespace tw {

namespace {

constexpr int kDuplicateName = 0;

const char* const kExplanation[] = {
    "You are loading a Tradewarden 2 style Accounts file.",
    "",
    "They have the bank accounts as part of the portfolio.",
    "",
    "Each bank account is now put into a separate file. ",
    "",
    "This means that one bank account (file) can be used by any number of ",
    "portfolios, which is much more versatile.",
    "",
    "The program will show you a sequentially numbered file name (eg. ",
    "bank0003) for each bank file at the top of this form. ",
    "",
    "Either accept that name or type in a different name (eg. mybank). ",
    "Then click OK.",
};

QString Extension() { return QString::fromLatin1(FileExtension(fkBank)); }
QString BankFolder() { return PathText(DataPaths[fkBank]); }

// The smallest size follows the font and the text: 74 widths of an x across, and down one line
// more than the 14 of the text, plus the frame at top and bottom and 8 pixels. A line added to
// kExplanation makes the box taller by itself.
QPlainTextEdit* Explanation() {
  auto* memo = new QPlainTextEdit;
  QStringList lines;
  for (const char* line : kExplanation) lines << QString::fromLatin1(line);
  memo->setPlainText(lines.join(QLatin1Char('\n')));
  memo->setReadOnly(true);
  const QFontMetrics metrics = memo->fontMetrics();
  memo->setMinimumWidth(metrics.horizontalAdvance(QLatin1Char('x')) * 74);
  memo->setMinimumHeight(metrics.lineSpacing() * (std::size(kExplanation) + 1) +
                         2 * memo->frameWidth() + 8);
  return memo;
}

}  // namespace

TTW2AssocFileDlg::TTW2AssocFileDlg(QWidget* parent) : TPlacedDialog(parent) {
  SetDialogFont(this);
  setWindowTitle(QStringLiteral("Create Separate Bank File"));

  auto* details = new QGroupBox(QStringLiteral("Details"));
  auto* grid = new QGridLayout(details);
  nameEdit_ = new QLineEdit;
  KeepToFileText(nameEdit_);
  // Both limits come from TBankFileProposal, so the fields cannot take more characters than the
  // proposal allows.
  nameEdit_->setMaxLength(static_cast<int>(TBankFileProposal::kNameChars));
  descEdit_ = new QLineEdit;
  KeepToFileText(descEdit_);
  descEdit_->setMaxLength(static_cast<int>(TBankFileProposal::kDescriptionChars));
  extension_ = new QLabel(QStringLiteral("[.") + Extension() + QStringLiteral("]"));
  auto* nameLabel = new QLabel(QStringLiteral("File &name:"));
  nameLabel->setBuddy(nameEdit_);
  auto* descLabel = new QLabel(QStringLiteral("&Description:"));
  descLabel->setBuddy(descEdit_);
  grid->addWidget(nameLabel, 0, 0);
  grid->addWidget(nameEdit_, 0, 1);
  grid->addWidget(extension_, 0, 2);
  grid->addWidget(descLabel, 1, 0);
  grid->addWidget(descEdit_, 1, 1, 1, 2);
  grid->setColumnStretch(1, 1);
  // The empty third row takes the spare height, which keeps the two fields together at the top.
  grid->setRowStretch(2, 1);

  auto* existing = new QGroupBox(QStringLiteral("Existing Bank Files"));
  auto* list = new QVBoxLayout(existing);
  path_ = new QLabel;
  fileList_ = new QListWidget;
  // The list is only for looking at. Without focus, a click in it does not leave the name field
  // and so does not set off the name check.
  fileList_->setFocusPolicy(Qt::NoFocus);
  list->addWidget(path_);
  list->addWidget(fileList_);

  auto* buttons = new QDialogButtonBox;
  ok_ = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  // The address is passed because HelpContext is still 0 here and may be set after construction.
  AddHelpButton(buttons, &HelpContext);

  auto* fields = new QHBoxLayout;
  fields->addWidget(details, 3);
  fields->addWidget(existing, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Explanation());
  layout->addLayout(fields);
  layout->addWidget(buttons);

  // textEdited comes only from the user's own edits, so the setText calls in NameEdited and
  // showEvent do not lead back here.
  connect(nameEdit_, &QLineEdit::textEdited, this, &TTW2AssocFileDlg::NameEdited);
  connect(nameEdit_, &QLineEdit::editingFinished, this, &TTW2AssocFileDlg::NameEditExit);
  // OK is tied to its click and not to the box's accepted signal, so OkClicked decides whether the
  // dialog closes.
  connect(ok_, &QPushButton::clicked, this, &TTW2AssocFileDlg::OkClicked);
  connect(buttons, &QDialogButtonBox::rejected, this, &TTW2AssocFileDlg::reject);
  OnEnterKey(nameEdit_, [this] { NameEnter(); });
  OnEnterKey(descEdit_, [this] { ok_->setFocus(); });
}

// Reads the fields as they stand. Proposal keeps what was offered, which NameEditExit needs for
// its comparison.
TBankFileProposal TTW2AssocFileDlg::Chosen() const {
  return {ToCp1252(nameEdit_->text()), ToCp1252(descEdit_->text())};
}

void TTW2AssocFileDlg::showEvent(QShowEvent* e) {
  const QFontMetrics metrics = path_->fontMetrics();
  // The floor of 200 pixels keeps a narrow list from shortening the path to almost nothing.
  const int width = std::max(fileList_->width(), 200);
  path_->setText(PathText(ShortenPathToWidth(
      DataPaths[fkBank],
      [&metrics](std::string_view text) {
        return metrics.horizontalAdvance(PathText(std::string(text)));
      },
      width)));
  FillFileList();
  nameEdit_->setText(FromCp1252(Proposal.Name));
  descEdit_->setText(FromCp1252(Proposal.Description));
  // Set by hand, since setText does not run the check. An offered name counts as valid without a
  // look at the folder, just as NameEditExit exempts it.
  nameValid_ = !Proposal.Name.empty();
  nameEdit_->setFocus();
  TPlacedDialog::showEvent(e);
}

void TTW2AssocFileDlg::hideEvent(QHideEvent* e) {
  fileList_->clear();
  TPlacedDialog::hideEvent(e);
}

void TTW2AssocFileDlg::FillFileList() {
  fileList_->clear();
  const QDir folder(BankFolder());
  fileList_->addItems(
      folder.entryList({QStringLiteral("*.") + Extension()}, QDir::Files, QDir::Name));
}

// Typed capitals become small letters and refused characters never arrive.
void TTW2AssocFileDlg::NameEdited(const QString& text) {
  const QString cleaned = FromCp1252(CleanBankFileName(ToCp1252(text)));
  if (cleaned == text) return;
  const int dropped = static_cast<int>(text.size() - cleaned.size());
  // setText puts the cursor at the end, so its place is worked out first. If cleaning cuts 7
  // characters to 6 with the cursor at 4, it goes to 3; if only capitals changed, nothing is
  // dropped and it stays.
  const int cursor = nameEdit_->cursorPosition() - dropped;
  nameEdit_->setText(cleaned);
  nameEdit_->setCursorPosition(std::max(cursor, 0));
}

// An empty name is invalid but brings no warning. A taken one is warned about and replaced by the
// proposal, yet nameValid_ is false, so that NameEnter and OkClicked stop and let the user see the
// name put back. The next check then passes, because the text equals Proposal.Name.
void TTW2AssocFileDlg::NameEditExit() {
  const std::string name = ToCp1252(nameEdit_->text());
  if (!name.empty() && name != Proposal.Name && !IsFreeBankFileName(name)) {
    ShowStandardWarning(kDuplicateName);
    nameEdit_->setText(FromCp1252(Proposal.Name));
    nameValid_ = false;
    return;
  }
  nameValid_ = !name.empty();
}

void TTW2AssocFileDlg::NameEnter() {
  NameEditExit();
  if (nameValid_) {
    descEdit_->setFocus();
  } else {
    nameEdit_->selectAll();
  }
}

void TTW2AssocFileDlg::OkClicked() {
  // OK can be pressed from the keyboard with the cursor still in the name field, when nameValid_
  // may belong to an earlier text.
  NameEditExit();
  if (nameEdit_->text().isEmpty() || !nameValid_) {
    nameEdit_->setFocus();
    return;
  }
  done(mrOk);
}

// Escape and the window's close button come through here as well as Cancel, so each of them makes
// exec return mrCancel.
void TTW2AssocFileDlg::reject() { done(mrCancel); }

// On anything but OK the result is false and answer is left untouched. Each question gets a fresh
// dialog, so no text carries over from the account before.
bool TDialogBankConversionAsk::AskNewBankFile(const TBankFileProposal& proposal,
                                              TBankFileProposal& answer) {
  TTW2AssocFileDlg dialog(parent_);
  dialog.Proposal = proposal;
  if (dialog.exec() != mrOk) return false;
  answer = dialog.Chosen();
  return true;
}

}  // namespace tw
