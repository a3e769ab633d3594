/*
 * Collects the user's choice of files to update and, where the mode shows it, the source and date
 * of the prices. SetupForMode lays the dialog out from setup_ and starts choice_ with that mode's
 * folder; Browse may then move to another folder. The file list and the "All files" box exclude
 * each other, each clearing the other. OkClicked completes choice_ and closes only if it passes
 * the check, so Choice() is meant to be read after mrOk.
 */
#include "companies/ui/DownloadDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/FileFilters.h"
#include "base/FileKinds.h"
#include "base/MessageBox.h"
#include "base/ShortenPath.h"
#include "base/UiPort.h"
#include "base/ui/Cp1252.h"
#include "base/ui/DialogFonts.h"
#include "base/ui/DialogNameFilters.h"
#include "base/ui/PathText.h"
#include "controls/OpenFileList.h"

namespace tw {

// The members are built in the order the header declares them, so each group box exists before the
// controls that take it as their parent. Moving a control above its box in the class would hand it
// an unset pointer.
TDownloadDlg::TDownloadDlg(QWidget* parent)
    : TOkCancelDialog(parent),
      copyTo_(new QGroupBox(" Copy to ", this)),
      path_(new QLabel(copyTo_)),
      files_(new QComboBox(copyTo_)),
      browse_(new QPushButton("&Browse...", copyTo_)),
      allFiles_(new QCheckBox("&All files", copyTo_)),
      copyFrom_(new QGroupBox(" Copy from ", this)),
      thisFile_(new QRadioButton("&This Companies file", copyFrom_)),
      allCompanies_(new QRadioButton("All C&ompanies files", copyFrom_)),
      copyFor_(new QGroupBox(" Copy prices for ", this)),
      dates_(new QComboBox(copyFor_)) {
  SetDialogFont(this);
  files_->setToolTip("Select file");
  files_->setMinimumWidth(220);
  browse_->setToolTip("Select file from any directory");
  auto* fileLabel = new QLabel("&File", copyTo_);
  fileLabel->setBuddy(files_);
  auto* to = new QGridLayout(copyTo_);
  to->addWidget(path_, 0, 0, 1, 3);
  to->addWidget(fileLabel, 1, 0);
  to->addWidget(files_, 1, 1);
  to->addWidget(browse_, 1, 2);
  to->addWidget(allFiles_, 2, 1);
  Body()->addWidget(copyTo_);

  thisFile_->setChecked(true);
  auto* from = new QVBoxLayout(copyFrom_);
  from->addWidget(thisFile_);
  from->addWidget(allCompanies_);
  Body()->addWidget(copyFrom_);

  auto* dateLabel = new QLabel("&Date", copyFor_);
  dateLabel->setBuddy(dates_);
  auto* forDates = new QGridLayout(copyFor_);
  forDates->addWidget(dateLabel, 0, 0);
  forDates->addWidget(dates_, 0, 1);
  forDates->setColumnStretch(2, 1);
  Body()->addWidget(copyFor_);

  // The activated signal comes from the user's choice and not from setCurrentIndex, so filling the
  // list does not run FileChosen.
  connect(files_, &QComboBox::activated, this, [this] { FileChosen(); });
  connect(dates_, &QComboBox::activated, this, [this] { allFiles_->setChecked(false); });
  connect(allFiles_, &QCheckBox::toggled, this, [this](bool on) {
    // An index of -1 shows no file. It sends no activated signal, so FileChosen does not untick
    // the box again.
    if (on) files_->setCurrentIndex(-1);
  });
  connect(browse_, &QPushButton::clicked, this, [this] { Browse(); });
}

// Mode and FileName must be set before this call, as the layout, the folder and the preselected
// file follow from them.
void TDownloadDlg::SetupForMode(const TDatePrices* dates) {
  setup_ = DownloadDlgSetupFor(Mode);
  setWindowTitle(FromCp1252(setup_.Caption));
  HelpContext = setup_.HelpContext;
  choice_.Folder = setup_.Folder;
  allFiles_->setText(FromCp1252(setup_.AllFilesText));
  copyFrom_->setVisible(setup_.ShowsCopyFrom);
  copyFor_->setVisible(setup_.ShowsCopyFrom);
  dates_->clear();
  if (setup_.ShowsCopyFrom && dates)
    for (const std::string& date : DatesNewestFirst(*dates)) dates_->addItem(FromCp1252(date));
  // The dates are listed newest first, so index 0 preselects the newest; -1 covers an empty list.
  dates_->setCurrentIndex(dates_->count() > 0 ? 0 : -1);
  ShowPath();
  FillFileList();
  adjustSize();
}

void TDownloadDlg::ShowPath() {
  const QFontMetrics metrics(path_->font());
  // The list may not have its final width yet, so its minimum of 220 is the floor: a width of 100
  // gives 220, one of 300 gives 300.
  const int width = std::max(files_->minimumWidth(), files_->width());
  path_->setText(PathText(ShortenPathToWidth(
      choice_.Folder,
      [&metrics](std::string_view text) {
        return metrics.horizontalAdvance(PathText(std::string(text)));
      },
      width)));
  path_->setToolTip(FromCp1252(setup_.PathHint));
}

void TDownloadDlg::FillFileList() {
  files_->clear();
  for (const std::string& name : FolderFiles(choice_.Folder, setup_.Mask))
    files_->addItem(PathText(name));
  // A name that is not in the folder gives -1 from findText, which leaves no file selected.
  files_->setCurrentIndex(files_->findText(PathText(FileName), Qt::MatchExactly));
}

void TDownloadDlg::FileChosen() {
  FileName = PathBytes(files_->currentText());
  allFiles_->setChecked(false);
}

void TDownloadDlg::Browse() {
  const int kind = Mode == TDownloadMode::Portfolio ? fkPortfolio : fkCompanies;
  QFileDialog dialog(this, "Select File", PathText(choice_.Folder));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(FromCp1252(std::string(FileExtension(kind))));
  dialog.setNameFilters(DialogNameFilters(FileKindFilter(kind) + "|" + AnyFileFilter()));
  // A cancelled file dialog leaves the folder and the chosen file as they were.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    files_->setFocus();
    return;
  }
  const QFileInfo chosen(dialog.selectedFiles().front());
  choice_.Folder = PathBytes(chosen.absolutePath());
  FileName = PathBytes(chosen.fileName());
  ShowPath();
  FillFileList();
  // The "any file" filter allows a file that the folder's mask leaves out. It is then added at the
  // end of the list and selected, so that OkClicked can read it from there.
  if (files_->currentIndex() < 0) {
    files_->addItem(chosen.fileName());
    files_->setCurrentIndex(files_->count() - 1);
  }
  // Called directly because selecting the entry in code sends no activated signal.
  FileChosen();
}

void TDownloadDlg::showEvent(QShowEvent* event) {
  TOkCancelDialog::showEvent(event);
  files_->setFocus();
}

void TDownloadDlg::OkClicked() {
  choice_.AllFiles = allFiles_->isChecked();
  // The name stays empty when the whole folder is chosen, whatever the list shows.
  choice_.FileName = choice_.AllFiles ? std::string() : PathBytes(files_->currentText());
  const TItemCheck check = CheckDownloadChoice(choice_);
  if (!check.Passed()) {
    files_->setFocus();
    ShowItemCheck(check);
    return;
  }
  // In a mode without the "Copy from" group the date is empty and AllCompanies false, even if the
  // hidden controls hold something.
  choice_.DateText = setup_.ShowsCopyFrom ? ToCp1252(dates_->currentText()) : std::string();
  choice_.AllCompanies = setup_.ShowsCopyFrom && allCompanies_->isChecked();
  done(mrOk);
}

std::optional<TDownloadChoice> RunDownloadDlg(QWidget* owner, TDownloadMode mode,
                                              const std::string& fileName,
                                              const TDatePrices* dates) {
  TDownloadDlg dialog(owner);
  dialog.Mode = mode;
  dialog.FileName = fileName;
  dialog.SetupForMode(dates);
  if (dialog.exec() != mrOk) return std::nullopt;
  return dialog.Choice();
}

}  // namespace tw
