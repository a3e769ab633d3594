/*
 * Lets the user choose kinds of file, two folders and the files to copy, then runs the copy and
 * reports on it. A change of type, filter or From folder ends in FillFileList, which lists again
 * from from_ and the ticked boxes. The edits only propose a folder: from_ and to_ hold the
 * accepted ones, and an empty string there means no folder. OkClicked checks both folders and the
 * selection before RunCopy hands the files to copier_. Row n of the list box stands for files_[n],
 * which the counts and the copy both rely on.
 */
#include "shell/ui/BackupDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <filesystem>

#include "base/Globals.h"
#include "base/MessageBox.h"
#include "base/PathUtils.h"
#include "base/ui/BrowseForFolder.h"
#include "base/ui/Cp1252.h"
#include "base/ui/DialogFonts.h"
#include "base/ui/ListItemHeight.h"
#include "base/ui/PathText.h"
#include "shell/BackupFolders.h"
#include "shell/RestoredFiles.h"

namespace tw {

namespace {

// Stands in from_ when two or more types are ticked. It is no folder: it only makes from_
// non-empty, so that FillFileList and OkClicked go on, and each type is then listed from its own
// folder.
constexpr char kNormalPaths[] = "< Normal data paths >";
// The order of the type boxes on the form.
constexpr const char* kBoxCaptions[kBackupTypeCount] = {"&Portfolio", "&Bank", "&Companies",
                                                        "&Download", "&Options"};

// A folder that is gone becomes the empty string, for which FillFileList lists nothing and
// OkClicked does not start a copy.
std::string ExistingOrEmpty(const std::string& folder) {
  return FolderExists(folder) ? folder : std::string();
}

// "text|mask|text|mask|" as pairs.
std::vector<std::pair<std::string, std::string>> FilterEntries(const std::string& filter) {
  // For "Old|*.a|New|*.b|" the first pass finds bars at 3 and 7, gives ("Old", "*.a") and goes on
  // at 8; the second finds 11 and 15, gives ("New", "*.b") and ends at 16, the length of the
  // string.
  std::vector<std::pair<std::string, std::string>> entries;
  std::size_t at = 0;
  while (at < filter.size()) {
    const std::size_t bar = filter.find('|', at);
    // A last text with no bar after it has no mask and is dropped.
    if (bar == std::string::npos) break;
    std::size_t end = filter.find('|', bar + 1);
    // The last mask may lack its closing bar; it then runs to the end of the string, and at moves
    // past the end, which stops the loop.
    if (end == std::string::npos) end = filter.size();
    entries.emplace_back(filter.substr(at, bar - at), filter.substr(bar + 1, end - bar - 1));
    at = end + 1;
  }
  return entries;
}

// The paths are compared as strings, so two spellings of one folder count as different folders.
bool DataFoldersShared() {
  const std::string& companies = DataPaths[fkCompanies];
  return DataPaths[fkPortfolio] == companies && DataPaths[fkBank] == companies &&
         DataPaths[fkScreen] == companies;
}

}  // namespace

// The widgets are made first and placed afterwards: BuildLists has to run before its boxes and
// labels go into the layouts.
TBackupDlg::TBackupDlg(TMode mode, TGenSwitch& gen, QWidget* parent)
    : TOkCancelDialog(parent), mode_(mode), gen_(gen) {
  const bool restore = mode_ == TMode::Restore;
  const QString word = restore ? "Restore" : "Backup";
  setWindowTitle(word + " files");
  HelpContext = restore ? 1056 : 1055;
  typeGroup_ = new QGroupBox(" File type ", this);
  BuildTypeGroup(typeGroup_);
  auto* top = new QHBoxLayout;
  top->addWidget(typeGroup_);
  auto* listColumn = new QVBoxLayout;
  top->addLayout(listColumn, 1);
  Body()->addLayout(top);
  BuildLists();
  listColumn->addWidget(fileBox_, 1);
  auto* counts = new QHBoxLayout;
  counts->addWidget(allFiles_);
  counts->addStretch();
  counts->addWidget(selectionLabel_);
  listColumn->addLayout(counts);
  auto* sizes = new QHBoxLayout;
  sizes->addWidget(copyingLabel_);
  sizes->addWidget(counterLabel_);
  sizes->addStretch();
  sizes->addWidget(sizesLabel_);
  listColumn->addLayout(sizes);
  fromGroup_ = BuildFolderGroup(true);
  toGroup_ = BuildFolderGroup(false);
  fromGroup_->setTitle(" " + word + " files from ");
  toGroup_->setTitle(" " + word + " files to ");
  Body()->addWidget(fromGroup_);
  Body()->addWidget(toGroup_);
  SetDialogFont(this);
  SetListItemHeight(fileBox_);
  // The start comes after all building, because it fills the edits, the file list and the counts,
  // and so needs every one of those widgets.
  if (restore)
    StartRestore();
  else
    StartBackup();
  OkButton()->setFocus();
}

// A restore takes one type, so it gets radio buttons, which exclude each other within the group; a
// backup takes several and gets check boxes. filterBox_ and filterLabel_ exist only in a restore
// and allTypes_ only in a backup; in the other mode they stay null, so code that uses them must
// know the mode.
void TBackupDlg::BuildTypeGroup(QWidget* group) {
  auto* layout = new QVBoxLayout(group);
  layout->setSpacing(2);
  const bool restore = mode_ == TMode::Restore;
  for (int type = 0; type < kBackupTypeCount; ++type) {
    QAbstractButton* box = restore
                               ? static_cast<QAbstractButton*>(new QRadioButton(kBoxCaptions[type]))
                               : new QCheckBox(kBoxCaptions[type]);
    typeBoxes_[type] = box;
    layout->addWidget(box);
    // The clicked signal comes from the user's clicks and not from setChecked, so the dialog can
    // set the boxes itself without coming back through TypeClicked.
    connect(box, &QAbstractButton::clicked, this, [this, type] { TypeClicked(type); });
  }
  if (restore) {
    filterLabel_ = new QLabel("&List files of type:");
    filterBox_ = new QComboBox;
    filterLabel_->setBuddy(filterBox_);
    layout->addSpacing(8);
    layout->addWidget(filterLabel_);
    layout->addWidget(filterBox_);
    connect(filterBox_, &QComboBox::activated, this, [this] { FilterChosen(); });
  } else {
    allTypes_ = new QCheckBox("All typ&es");
    layout->addSpacing(8);
    layout->addWidget(allTypes_);
    connect(allTypes_, &QCheckBox::clicked, this, &TBackupDlg::AllTypesClicked);
  }
  layout->addStretch();
}

void TBackupDlg::BuildLists() {
  fileBox_ = new QListWidget;
  fileBox_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  fileBox_->setMinimumSize(260, 150);
  allFiles_ = new QCheckBox("All &files");
  selectionLabel_ = new QLabel;
  sizesLabel_ = new QLabel;
  copyingLabel_ = new QLabel;
  counterLabel_ = new QLabel;
  // Pressing a single item means the user is choosing by hand, so the All files tick goes.
  connect(fileBox_, &QListWidget::itemPressed, this, [this] { allFiles_->setChecked(false); });
  connect(fileBox_, &QListWidget::itemSelectionChanged, this, &TBackupDlg::ShowCounts);
  // Clearing the box leaves the selection as it is; only ticking it changes the list.
  connect(allFiles_, &QCheckBox::clicked, this, [this](bool on) {
    if (on) SelectAll();
  });
}

// Makes the edit and Browse row for either side and stores the widgets in the members of that
// side. The From group is finished at the early return; only the To group goes on to get the two
// overwrite boxes.
QGroupBox* TBackupDlg::BuildFolderGroup(bool from) {
  auto* group = new QGroupBox(this);
  auto* layout = new QVBoxLayout(group);
  auto* row = new QHBoxLayout;
  auto* edit = new QLineEdit;
  auto* browse = new QPushButton(from ? "B&rowse..." : "Bro&wse...");
  row->addWidget(edit, 1);
  row->addWidget(browse);
  layout->addLayout(row);
  const bool restore = mode_ == TMode::Restore;
  if (from) {
    fromEdit_ = edit;
    fromBrowse_ = browse;
    edit->setToolTip(restore ? "Copy files from this path (eg: a:\\)"
                             : "Copy files from this path");
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::editingFinished, this, &TBackupDlg::FromEdited);
    connect(browse, &QPushButton::clicked, this, &TBackupDlg::BrowseFrom);
    return group;
  }
  toEdit_ = edit;
  edit->setToolTip(restore ? "Copy files to this path" : "Copy files to this path (eg: a:\\)");
  edit->installEventFilter(this);
  connect(edit, &QLineEdit::editingFinished, this, &TBackupDlg::ToEdited);
  connect(browse, &QPushButton::clicked, this, &TBackupDlg::BrowseTo);
  overwrite_ = new QCheckBox("O&verwrite existing files");
  askFirst_ = new QCheckBox("A&sk before overwriting");
  overwrite_->setChecked(true);
  askFirst_->setChecked(true);
  auto* boxes = new QHBoxLayout;
  boxes->addWidget(overwrite_);
  boxes->addWidget(askFirst_);
  boxes->addStretch();
  layout->addLayout(boxes);
  // Asking first has a meaning only when overwriting is allowed, so the second box is greyed while
  // the first is clear.
  connect(overwrite_, &QCheckBox::toggled, askFirst_, &QWidget::setEnabled);
  return group;
}

// When all data folders are one and the same, every type starts ticked; otherwise only the
// portfolio does. TicksChanged at the end settles from_ by the number of ticks and fills the list.
void TBackupDlg::StartBackup() {
  changing_ = true;
  const bool all = DataFoldersShared();
  for (int type = 0; type < kBackupTypeCount; ++type)
    typeBoxes_[type]->setChecked(all || type == btPortfolio);
  allTypes_->setChecked(all);
  for (int type = 0; type < kBackupTypeCount; ++type)
    remembered_[type] = typeBoxes_[type]->isChecked();
  changing_ = false;
  from_ = ExistingOrEmpty(BackupTypeFolder(btPortfolio));
  to_ = BackupFolder;
  toEdit_->setText(PathText(to_));
  TicksChanged();
}

void TBackupDlg::StartRestore() {
  // from_ must be set before RestoreTypeChosen, which lists the files found there.
  from_ = ExistingOrEmpty(BackupFolder);
  fromEdit_->setText(PathText(from_));
  typeBoxes_[btPortfolio]->setChecked(true);
  RestoreTypeChosen(btPortfolio);
}

void TBackupDlg::TypeClicked(int type) {
  if (mode_ == TMode::Restore) {
    RestoreTypeChosen(type);
    return;
  }
  if (changing_) return;
  // While All types is ticked, a click leaves remembered_ alone, so it is not overwritten by ticks
  // that All types made.
  if (!allTypes_->isChecked()) remembered_[type] = typeBoxes_[type]->isChecked();
  allTypes_->setChecked(TickedCount() == kBackupTypeCount);
  TicksChanged();
}

// With Portfolio and Bank ticked, turning All types on remembers those two and ticks the rest;
// turning it off brings back just the two. The remembering has to come before the ticking, or
// every type would be remembered as ticked.
void TBackupDlg::AllTypesClicked(bool on) {
  changing_ = true;
  if (on)
    for (int type = 0; type < kBackupTypeCount; ++type)
      remembered_[type] = typeBoxes_[type]->isChecked();
  for (int type = 0; type < kBackupTypeCount; ++type)
    typeBoxes_[type]->setChecked(on || remembered_[type]);
  changing_ = false;
  TicksChanged();
}

void TBackupDlg::TicksChanged() {
  const int ticked = TickedCount();
  // A single ticked type sets its own folder again, so a From folder the user typed earlier is
  // replaced at each change of ticks.
  if (ticked == 1) from_ = ExistingOrEmpty(BackupTypeFolder(ChosenType()));
  if (ticked >= 2) from_ = kNormalPaths;
  fromEdit_->setText(ticked >= 2 ? QString(kNormalPaths) : PathText(from_));
  // With two or more types the From edit has no say in the listing, so its whole group is
  // disabled.
  fromGroup_->setEnabled(ticked < 2);
  FillFileList();
}

// The chosen type decides the target folder and the filters. Each filter shows its text and
// carries its mask as item data, which FillFileList reads back.
void TBackupDlg::RestoreTypeChosen(int type) {
  to_ = ExistingOrEmpty(BackupTypeFolder(type));
  toEdit_->setText(PathText(to_));
  filterBox_->clear();
  for (const auto& [text, mask] : FilterEntries(RestoreFilter(type)))
    filterBox_->addItem(FromCp1252(text), QString::fromStdString(mask));
  // A type without filters leaves the box empty and disabled. FillFileList takes the disabled
  // state as the sign to use the type's general mask, so this must be set before it is called.
  const bool hasFilter = filterBox_->count() > 0;
  filterBox_->setEnabled(hasFilter);
  filterLabel_->setEnabled(hasFilter);
  FillFileList();
}

void TBackupDlg::FilterChosen() {
  FillFileList();
  if (allFiles_->isChecked()) SelectAll();
}

int TBackupDlg::TickedCount() const {
  int ticked = 0;
  for (QAbstractButton* box : typeBoxes_) ticked += box->isChecked() ? 1 : 0;
  return ticked;
}

// Gives the first ticked type, which is the only one in a restore or with a single tick; with none
// ticked it falls back to the portfolio.
int TBackupDlg::ChosenType() const {
  for (int type = 0; type < kBackupTypeCount; ++type)
    if (typeBoxes_[type]->isChecked()) return type;
  return btPortfolio;
}

void TBackupDlg::FillFileList() {
  files_.clear();
  if (!from_.empty()) {
    if (mode_ == TMode::Restore) {
      const std::string mask = filterBox_->isEnabled()
                                   ? filterBox_->currentData().toString().toStdString()
                                   : BackupTypeMask(ChosenType());
      files_ = ListBackupFiles(from_, mask);
    } else {
      // One ticked kind lists the From folder, which the user may have
      // changed; several list each kind's own folder.
      const bool one = TickedCount() == 1;
      for (int type = 0; type < kBackupTypeCount; ++type) {
        if (!typeBoxes_[type]->isChecked()) continue;
        const std::vector<TBackupFile> listed =
            ListBackupFiles(one ? from_ : BackupTypeFolder(type), BackupTypeMask(type));
        files_.insert(files_.end(), listed.begin(), listed.end());
      }
    }
  }
  // files_ already holds the new files while the box still has the old rows. A selection signal at
  // this point could run ShowCounts with more rows than files and index past the end of selected,
  // so signals are held back and ShowCounts is called once at the end.
  const QSignalBlocker blocker(fileBox_);
  fileBox_->clear();
  for (const TBackupFile& file : files_) fileBox_->addItem(PathText(file.Shown));
  const bool backup = mode_ == TMode::Backup;
  // A backup starts with every file selected, a restore with none, so that files to be brought
  // back are picked on purpose.
  allFiles_->setChecked(backup);
  if (backup) fileBox_->selectAll();
  ShowCounts();
}

void TBackupDlg::ShowCounts() {
  // Runs parallel to files_, so that SizesText can match each file with its selected state.
  std::vector<bool> selected(files_.size());
  int count = 0;
  for (int row = 0; row < fileBox_->count(); ++row) {
    selected[row] = fileBox_->item(row)->isSelected();
    count += selected[row] ? 1 : 0;
  }
  selectionLabel_->setText(
      QString::fromStdString(SelectionText(count, static_cast<int>(files_.size()))));
  sizesLabel_->setText(QString::fromStdString(SizesText(files_, selected)));
}

void TBackupDlg::SelectAll() { fileBox_->selectAll(); }

// An emptied or refused folder shows the previous one again.
void TBackupDlg::FromEdited() {
  // A disabled edit may show the placeholder for several types, which must not be checked as if it
  // were a folder.
  if (!fromEdit_->isEnabled()) return;
  const std::string text = StripBackslash(PathBytes(fromEdit_->text().trimmed()));
  // A message shown on the way takes the release of a press on OK.
  const bool okPressed = LeftForOk() && AskedAbout(text);
  // okPressed is settled before this call, because a message shown by it can move the focus away
  // from OK.
  const std::string accepted = AcceptFromFolder(text);
  // An unchanged folder is not listed again, so the user's selection survives merely passing
  // through the edit.
  if (!accepted.empty() && accepted != from_) {
    from_ = accepted;
    FillFileList();
  }
  fromEdit_->setText(PathText(from_));
  if (okPressed) GoOnWithOk(!accepted.empty());
}

void TBackupDlg::ToEdited() {
  const std::string text = StripBackslash(PathBytes(toEdit_->text().trimmed()));
  const bool okPressed = LeftForOk() && AskedAbout(text);
  const std::string accepted = AcceptToFolder(text);
  // A refused folder leaves to_ as it was. The file list does not depend on to_, so nothing is
  // listed again here.
  if (!accepted.empty()) to_ = accepted;
  toEdit_->setText(PathText(to_));
  if (okPressed) GoOnWithOk(!accepted.empty());
}

bool TBackupDlg::eventFilter(QObject* watched, QEvent* event) {
  // An event filter sees the loss of focus before the edit does, so leftBy_ is already up to date
  // when the edit sends editingFinished and LeftForOk reads it.
  if (event->type() == QEvent::FocusOut && (watched == fromEdit_ || watched == toEdit_))
    leftBy_ = static_cast<QFocusEvent*>(event)->reason();
  return TOkCancelDialog::eventFilter(watched, event);
}

bool TBackupDlg::LeftForOk() const {
  // Tab can also move the focus to OK, but then no mouse press is waiting to be completed, so the
  // reason is checked too.
  return OkButton()->hasFocus() && leftBy_ == Qt::MouseFocusReason;
}

bool TBackupDlg::AskedAbout(const std::string& folder) {
  return !folder.empty() && !FolderExists(folder);
}

// The edit was left by pressing OK and a message was shown on the way: its
// window took the button's release, so the press would come to nothing
// and leave OK held down. Once the event that pressed it is done, OK is
// let go and, when the folder was taken, goes on. A release that still
// reaches the button clicks it first, and this then does nothing.
void TBackupDlg::GoOnWithOk(bool folderTaken) {
  okPending_ = true;
  // Passing this as the context drops the call if the dialog is destroyed before the timer fires.
  QTimer::singleShot(0, this, [this, folderTaken] {
    if (!okPending_) return;
    okPending_ = false;
    OkButton()->setDown(false);
    if (folderTaken) OkClicked();
  });
}

// A browsed folder is put in the edit and then goes through the same acceptance as a typed one.
void TBackupDlg::BrowseFrom() {
  std::string folder = from_;
  if (!BrowseForFolder(folder, "Select the folder to backup files from", HelpContext, this)) return;
  fromEdit_->setText(PathText(folder));
  FromEdited();
}

void TBackupDlg::BrowseTo() {
  std::string folder = to_;
  if (!BrowseForFolder(folder, "Select the folder to backup files to", HelpContext, this)) return;
  toEdit_->setText(PathText(folder));
  ToEdited();
}

void TBackupDlg::OkClicked() {
  // Tells a waiting GoOnWithOk that the click has arrived, so that one press does not run OK
  // twice.
  okPending_ = false;
  if (from_.empty()) {
    fromEdit_->setFocus();
    return;
  }
  if (to_.empty()) {
    if (mode_ == TMode::Restore) TellNoFolderToRestoreTo(ChosenType());
    toEdit_->setFocus();
    return;
  }
  const bool restore = mode_ == TMode::Restore;
  // With several types ticked from_ is the placeholder and equals no target folder; files already
  // in the target are then named in the final message from report.SameFiles.
  if (from_ == to_) {
    const std::string word = restore ? "Restore" : "Backup";
    const std::string verb = restore ? "restore" : "backup";
    TaskMsgDlg("Same Folders",
               "'" + word + " files from' and '" + word + " files to' are the same.\r\rCannot " +
                   verb + " files to same folder as they came from.",
               true, MsgKind::Warning, mbOK);
    toEdit_->setFocus();
    return;
  }
  if (SelectedFiles().empty()) {
    TaskMsgDlg("No Files Selected", "No files have been selected (highlighted)", true,
               MsgKind::Warning, mbOK);
    return;
  }
  // The backup folder is the source of a restore and the target of a backup. It is remembered
  // before the copy, so a cancelled run keeps it too.
  RememberBackupFolder(restore ? from_ : to_);
  RunCopy();
}

std::vector<TBackupFile> TBackupDlg::SelectedFiles() const {
  std::vector<TBackupFile> chosen;
  for (int row = 0; row < fileBox_->count(); ++row)
    if (fileBox_->item(row)->isSelected()) chosen.push_back(files_[row]);
  return chosen;
}

void TBackupDlg::RunCopy() {
  const std::vector<TBackupFile> chosen = SelectedFiles();
  // The callbacks given to copier_ hold references to this local object, while copier_ outlives
  // it. They are valid only until RunCopy returns, so each run sets them anew.
  TRestoredFiles restored(gen_);
  copier_.Overwrite = overwrite_->isChecked();
  copier_.AskFirst = askFirst_->isChecked();
  copier_.AskReplaceLoaded = [&restored](const std::string& target) {
    return restored.AskReplace(target);
  };
  if (mode_ == TMode::Restore)
    copier_.CheckReplacement = [&restored](const std::string& source, const std::string& target) {
      return restored.CheckReplacement(source, target);
    };
  copier_.OnProgress = [this](const std::string& shown, int n, int count) {
    copyingLabel_->setText("Copying: " + PathText(shown));
    counterLabel_->setText(QString("(%1 of %2)").arg(n).arg(count));
    // The copy runs in the dialog's own thread; handling events here repaints the labels and lets
    // a click on Cancel reach reject.
    QApplication::processEvents();
  };
  // The controls are disabled before the run, since events handled during it could otherwise
  // change the list or start a second copy.
  EnableWhileCopying(false);
  copying_ = true;
  const TBackupRunReport report = copier_.Run(chosen, to_);
  copying_ = false;
  // Done before the cancel check, so files copied before a cancel are taken up as well.
  restored.TakeRestored(report.Targets);
  EnableWhileCopying(true);
  if (report.Cancelled) {
    TOkCancelDialog::reject();
    return;
  }
  TellSuccess(report);
  accept();
}

// Cancel is not among the controls switched here, so it stays usable during the copy. Afterwards
// the From group of a backup comes back only with fewer than two types ticked, the same rule as in
// TicksChanged.
void TBackupDlg::EnableWhileCopying(bool on) {
  fromGroup_->setEnabled(on && TickedCount() < 2);
  if (mode_ == TMode::Restore) fromGroup_->setEnabled(on);
  typeGroup_->setEnabled(on);
  toGroup_->setEnabled(on);
  OkButton()->setEnabled(on);
  copyingLabel_->setText(on ? QString() : QString("Copying: "));
  counterLabel_->clear();
}

void TBackupDlg::TellSuccess(const TBackupRunReport& report) {
  const std::string word = mode_ == TMode::Restore ? "Restore" : "Backup";
  // Only files that did not load make the run incomplete. With two files in SameFiles and none in
  // LeftOut, the title still says Successful and the two are listed below.
  const bool whole = report.LeftOut.empty();
  std::string text =
      word + (whole ? " completed successfully" : " completed, but not for every file");
  if (!report.SameFiles.empty()) {
    text +=
        "\r\rThese files were not copied, because they are already in the folder they would "
        "be copied to:";
    for (const std::string& path : report.SameFiles) text += "\r" + path;
  }
  if (!whole) {
    text +=
        "\r\rThese files were not copied, because they do not load; the files they would have "
        "replaced are kept:";
    for (const TLeftOutFile& file : report.LeftOut)
      text += "\r" + file.Source + "\r      " + file.Why.Sentence();
  }
  TaskMsgDlg(word + (whole ? " Successful" : " Incomplete"), text, true,
             whole ? MsgKind::Information : MsgKind::Warning, mbOK);
}

void TBackupDlg::reject() {
  // During a copy this only raises the flag and the dialog stays open, because RunCopy is still at
  // work further up the stack; it closes the dialog once Run has returned with Cancelled set.
  copier_.CancelRequested = true;
  if (!copying_) TOkCancelDialog::reject();
}

}  // namespace tw
