/*
 * Lets the user name a next or previous file by picking from an editable box, typing or browsing.
 * SetFileKind fixes the kind and mask, and FillList uses them to fill the box when the dialog
 * shows and after a browse. Each change of the text passes through NameChosen into ChosenFileName,
 * so that field follows the typing before OK is pressed. FillList blocks the box's signals and
 * calls NameChosen itself at the end.
 */
#include "controls/ui/NextPrevFileDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>
#include <optional>

#include "base/DiscNames.h"
#include "base/FileFilters.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/MessageBox.h"
#include "base/PathUtils.h"
#include "base/ShortenPath.h"
#include "base/UiPort.h"
#include "base/ui/Cp1252.h"
#include "base/ui/DialogFonts.h"
#include "base/ui/DialogHelp.h"
#include "base/ui/EnterKey.h"
#include "base/ui/FileTextValidator.h"
#include "base/ui/PathText.h"
#include "controls/NextPrevFileChoice.h"
#include "controls/ui/NewOpenFileDlg.h"

namespace tw {

namespace {

// Number of the standard warning shown when OK is pressed without a name.
constexpr int kIncompleteInformation = 2;
constexpr int kBrowseHelpContext = 2100;

}  // namespace

TNextPrevFileDlg::TNextPrevFileDlg(QWidget* parent) : TPlacedDialog(parent) {
  SetDialogFont(this);
  auto* group = new QGroupBox(QStringLiteral(" Select name "));
  auto* grid = new QGridLayout(group);
  pathLabel_ = new QLabel;
  fileBox_ = new QComboBox;
  fileBox_->setEditable(true);
  KeepToFileText(fileBox_);
  // Otherwise Enter would add the typed text to the box as a new item.
  fileBox_->setInsertPolicy(QComboBox::NoInsert);
  fileBox_->setToolTip(QStringLiteral("Select next file"));
  // The same limit as the cut in NameChosen, so typed text is not shortened unseen.
  fileBox_->lineEdit()->setMaxLength(static_cast<int>(kChosenFileNameLength));
  fileBox_->setMinimumContentsLength(static_cast<int>(kChosenFileNameLength) + 4);
  auto* fileLabel = new QLabel(QStringLiteral("&File"));
  fileLabel->setBuddy(fileBox_);
  auto* browse = new QPushButton(QStringLiteral("&Browse..."));
  browse->setToolTip(QStringLiteral("Select file from any directory"));
  browse->setAutoDefault(false);
  grid->addWidget(fileLabel, 0, 0);
  grid->addWidget(pathLabel_, 0, 1);
  grid->addWidget(fileBox_, 1, 1);
  grid->addWidget(browse, 1, 2);
  grid->setColumnStretch(1, 1);

  auto* buttons = new QDialogButtonBox;
  ok_ = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  AddHelpButton(buttons, &HelpContext);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addWidget(buttons);

  connect(ok_, &QPushButton::clicked, this, &TNextPrevFileDlg::OkClicked);
  connect(buttons, &QDialogButtonBox::rejected, this, &TNextPrevFileDlg::reject);
  connect(browse, &QPushButton::clicked, this, &TNextPrevFileDlg::BrowseClicked);
  connect(fileBox_, &QComboBox::currentTextChanged, this, &TNextPrevFileDlg::NameChosen);
  // Enter in the box moves on to OK instead of closing the dialog, and does nothing while the box
  // is empty.
  OnEnterKey(fileBox_->lineEdit(), [this] {
    if (!fileBox_->currentText().isEmpty()) ok_->setFocus();
  });
  // Gives the dialog a valid kind, mask and title until the caller sets its own.
  SetFileKind(fkCompanies);
}

// The title depends on both the direction and the kind, so SetFileKind calls this again.
void TNextPrevFileDlg::SetNext(bool next) {
  next_ = next;
  setWindowTitle(QString::fromStdString(NextPrevTitle(next_, kind_)));
}

void TNextPrevFileDlg::SetFileKind(int kind) {
  // NextPrevKind may return another kind than the one asked for; mask, title and folder follow
  // kind_.
  kind_ = NextPrevKind(kind);
  mask_ = KindFileMask(kind_);
  SetNext(next_);
}

void TNextPrevFileDlg::showEvent(QShowEvent* e) {
  if (Folder.empty()) Folder = DataPaths[kind_];
  FillList(ChosenFileName);
  TPlacedDialog::showEvent(e);
  FocusOkOrBox();
}

// In showEvent, select refers to ChosenFileName itself, so that field must not change until the
// loop has finished comparing.
void TNextPrevFileDlg::FillList(const std::string& select) {
  const std::string folder = StripBackslash(Folder);
  const QFontMetrics metrics = pathLabel_->fontMetrics();
  pathLabel_->setText(PathText(ShortenPathToWidth(
      folder,
      [&metrics](std::string_view text) {
        return metrics.horizontalAdvance(PathText(std::string(text)));
      },
      fileBox_->width())));
  pathLabel_->setToolTip(PathText(folder));
  // Without this, clear() would signal an empty text and NameChosen would wipe the name being
  // searched for.
  const QSignalBlocker quiet(fileBox_);
  fileBox_->clear();
  int selected = -1;
  for (const std::string& name : NextPrevChoices(folder, mask_, DiscNameOf(CurrentFileName))) {
    if (ShownDiscName(name) == select) selected = fileBox_->count();
    fileBox_->addItem(PathText(name));
  }
  // Qt makes the first item current when it enters an empty box. Setting -1 undoes that, so a name
  // that is not listed leaves nothing chosen.
  fileBox_->setCurrentIndex(selected);
  if (selected < 0) fileBox_->setEditText(QString());
  // The signals were blocked, so ChosenFileName is brought up to date here. It becomes empty if
  // the name was not found.
  NameChosen(fileBox_->currentText());
}

void TNextPrevFileDlg::NameChosen(const QString& text) {
  // Windows-1252 has one byte per character, so the cut cannot split a letter.
  ChosenFileName = ToCp1252(text).substr(0, kChosenFileNameLength);
}

// With a name already in the box, the user can confirm at once.
void TNextPrevFileDlg::FocusOkOrBox() {
  if (fileBox_->currentText().isEmpty())
    fileBox_->setFocus();
  else
    ok_->setFocus();
}

void TNextPrevFileDlg::OkClicked() {
  if (fileBox_->currentText().isEmpty()) {
    fileBox_->setFocus();
    ShowStandardWarning(kIncompleteInformation);
    return;
  }
  done(mrOk);
}

void TNextPrevFileDlg::BrowseClicked() {
  TNewOpenFileDlg open(this);
  open.KindCaption = std::string(FolderKindName(kind_)) + " File";
  open.SelectMode = true;
  open.Filter = FileKindFilter(kind_) + "|" + AnyFileFilter();
  open.HelpContext = kBrowseHelpContext;
  open.FileKind = kind_;
  open.KindExtension = std::string(FileExtension(kind_));
  open.Folder = Folder;
  // A cancelled dialog leaves Folder and the box as they were.
  if (open.exec() != mrOk || open.FileName.empty()) {
    fileBox_->setFocus();
    return;
  }
  const std::filesystem::path chosen(open.FileName);
  // Checked before Folder changes, so a refused file leaves the list and the chosen name
  // untouched.
  const std::optional<std::string> spelt = DataFileNameOf(chosen.filename().string());
  if (!spelt) {
    TaskMsgDlg("Cannot Choose File",
               ShownDiscName(chosen.filename().string()) + "\r\r" +
                   "The file's name has letters that a data file cannot keep, so it cannot be "
                   "named as the next or previous file. Rename the file first.",
               false, MsgKind::Warning, mbOK);
    fileBox_->setFocus();
    return;
  }
  // Kept for the list and as the starting folder of the next browse.
  Folder = chosen.parent_path().string();
  const std::string name = spelt->substr(0, kChosenFileNameLength);
  FillList(name);
  // The any-file filter allows a file that the kind's mask does not list. Its name is then put in
  // as text, and the change signal passes it to NameChosen.
  if (fileBox_->currentText().isEmpty()) fileBox_->setEditText(FromCp1252(name));
  ok_->setFocus();
}

void TNextPrevFileDlg::reject() { done(mrCancel); }

}  // namespace tw
