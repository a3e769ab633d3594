/*
 * Shows the files of one folder that match a mask and turns what the user picks, types or browses
 * to into a full path in FileName. SetMask leads to FillList, which refills list_ and the grid row
 * for row and starts a timer that reads the descriptions in short slices. Row clicks, the
 * drop-down, Browse and the name picker put their result into nameEdit_, and OkClicked resolves
 * that text. The caller's fields are read in showEvent, so they must be set before the dialog is
 * shown. Closing goes through done, which empties FileName unless the result is mrOk.
 */
#include "controls/ui/NewOpenFileDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "base/DiscNames.h"
#include "base/FileKinds.h"
#include "base/Folders.h"
#include "base/Globals.h"
#include "base/MessageBox.h"
#include "base/PathUtils.h"
#include "base/ShortenPath.h"
#include "base/Trash.h"
#include "base/TrashFailure.h"
#include "base/UiPort.h"
#include "base/ui/Cp1252.h"
#include "base/ui/DialogFonts.h"
#include "base/ui/DialogHelp.h"
#include "base/ui/DialogNameFilters.h"
#include "base/ui/EnterKey.h"
#include "base/ui/PathText.h"
#include "controls/FileDescriptionReader.h"
#include "controls/FileMask.h"
#include "controls/TypedFile.h"
#include "controls/ui/FileChooseList.h"

namespace tw {

namespace {

// Sets the fixed height of the grid; a longer list scrolls inside it.
constexpr int kVisibleRows = 10;
// In pixels at 96 dpi. BuildLayout scales it, so at 144 dpi the column is 100 * 144 / 96 = 150
// pixels wide.
constexpr int kNameColumnWidth = 100;
// A description step gives way after this long, so typing stays smooth.
constexpr qint64 kDescriptionSliceMs = 15;

// Returns a reference so that the constructor and destructor can assign the pointer. It does not
// own the dialog.
TNewOpenFileDlg*& CurrentDialog() {
  static TNewOpenFileDlg* dialog = nullptr;
  return dialog;
}

}  // namespace

// BuildLayout must run before Connect, which uses the widgets it creates.
TNewOpenFileDlg::TNewOpenFileDlg(QWidget* parent) : TPlacedDialog(parent) {
  setWindowTitle(QStringLiteral("Open File"));
  SetDialogFont(this);
  BuildLayout();
  Connect();
  CurrentDialog() = this;
}

// Another dialog may have registered since; its pointer is left alone.
TNewOpenFileDlg::~TNewOpenFileDlg() {
  if (CurrentDialog() == this) CurrentDialog() = nullptr;
}

TNewOpenFileDlg* TNewOpenFileDlg::Current() { return CurrentDialog(); }

// One picker shared by all dialogs. While it is unset, SelectNameClicked does nothing.
THook<std::optional<std::string>()>& TNewOpenFileDlg::NamePicker() {
  static THook<std::optional<std::string>()> picker;
  return picker;
}

void TNewOpenFileDlg::BuildLayout() {
  pathLabel_ = new QLabel;
  grid_ = new QTableWidget(0, 2);
  grid_->setHorizontalHeaderLabels({QStringLiteral("File name"), QStringLiteral("Description")});
  grid_->verticalHeader()->hide();
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setWordWrap(false);
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->setColumnWidth(0, kNameColumnWidth * logicalDpiX() / 96);
  const int rowHeight = fontMetrics().height() + 4;
  grid_->verticalHeader()->setDefaultSectionSize(rowHeight);
  // Room for the header, ten rows and the frame above and below. With a font height of 16 a row
  // takes 20 pixels and the rows together 200.
  grid_->setFixedHeight(grid_->horizontalHeader()->sizeHint().height() + kVisibleRows * rowHeight +
                        2 * grid_->frameWidth());
  grid_->setMinimumWidth(fontMetrics().horizontalAdvance(QString(48, 'x')));
  // Lets eventFilter take Enter and Delete before the table handles them.
  grid_->installEventFilter(this);

  filesFound_ = new QLabel;
  filesFound_->setAlignment(Qt::AlignRight);
  nameEdit_ = new QLineEdit;
  nameEdit_->installEventFilter(this);
  descLabel_ = new QLabel;
  filterBox_ = new QComboBox;

  auto* nameLabel = new QLabel(QStringLiteral("File &name:"));
  nameLabel->setBuddy(nameEdit_);
  auto* filterLabel = new QLabel(QStringLiteral("List files of &type:"));
  filterLabel->setBuddy(filterBox_);

  auto* buttons = new QDialogButtonBox(Qt::Vertical);
  ok_ = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  AddHelpButton(buttons, &HelpContext);
  auto* browse = new QPushButton(QStringLiteral("&Browse..."));
  browse->setToolTip(QStringLiteral("Select file from any folder"));
  selectName_ = new QPushButton(QStringLiteral("&Select name..."));
  selectName_->setToolTip(
      QStringLiteral("Identify file containing name selected from current download list"));
  auto* buttonColumn = new QVBoxLayout;
  buttonColumn->addWidget(buttons);
  buttonColumn->addSpacing(12);
  buttonColumn->addWidget(browse);
  buttonColumn->addWidget(selectName_);
  buttonColumn->addStretch();
  buttons->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  // Gathers the buttons inside the box together with the two outside it, so that the whole column
  // gets the width of its widest button.
  QList<QPushButton*> column = buttons->findChildren<QPushButton*>();
  column << browse << selectName_;
  int widest = 0;
  for (QPushButton* b : column) widest = std::max(widest, b->sizeHint().width());
  for (QPushButton* b : column) {
    // Push buttons in a QDialog are auto-default, so Enter could click one of them. Here the
    // grid's event filter and the edit's Enter handler decide what Enter does.
    b->setAutoDefault(false);
    b->setMinimumWidth(widest);
  }
  connect(ok_, &QPushButton::clicked, this, &TNewOpenFileDlg::OkClicked);
  connect(buttons, &QDialogButtonBox::rejected, this, &TNewOpenFileDlg::reject);
  connect(browse, &QPushButton::clicked, this, &TNewOpenFileDlg::BrowseClicked);
  connect(selectName_, &QPushButton::clicked, this, &TNewOpenFileDlg::SelectNameClicked);

  auto* layout = new QGridLayout(this);
  layout->addWidget(pathLabel_, 0, 0, 1, 2);
  layout->addWidget(grid_, 1, 0, 1, 2);
  layout->addWidget(filesFound_, 2, 0, 1, 2);
  layout->addWidget(nameLabel, 3, 0);
  layout->addWidget(nameEdit_, 3, 1);
  layout->addWidget(new QLabel(QStringLiteral("File description:")), 4, 0);
  layout->addWidget(descLabel_, 4, 1);
  layout->setRowMinimumHeight(5, 8);
  layout->addWidget(filterLabel, 6, 0, 1, 2);
  layout->addWidget(filterBox_, 7, 0, 1, 2);
  layout->addLayout(buttonColumn, 0, 2, 8, 1);

  dropDown_ = new TFileChooseList(this, nameEdit_);
  descriptionTimer_ = new QTimer(this);
  // A timer with interval 0 fires once the event loop has dealt with waiting events, so
  // descriptions are read between the user's actions. FillList starts it.
  descriptionTimer_->setInterval(0);
}

void TNewOpenFileDlg::Connect() {
  connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row) { RowSelected(row); });
  // The first row is current before any click, so a click on it changes
  // nothing current and must take its name itself.
  connect(grid_, &QTableWidget::cellClicked, this, [this](int row) { RowSelected(row); });
  connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { OkClicked(); });
  // textEdited comes from the user's typing, not from setText, so names written by the code do not
  // open the drop-down.
  connect(nameEdit_, &QLineEdit::textEdited, this, &TNewOpenFileDlg::NameTyped);
  OnEnterKey(nameEdit_, [this] { OkClicked(); });
  // activated is emitted for a choice by the user, not for setCurrentIndex. The code can therefore
  // move the box without filling the list a second time.
  connect(filterBox_, &QComboBox::activated, this, [this](int index) {
    const auto filters = ParseFilter(Filter);
    if (index >= 0 && index < static_cast<int>(filters.size())) SetMask(filters[index].mask);
  });
  dropDown_->OnChosen = [this](const QString& name) { nameEdit_->setText(name); };
  // Runs one slice per tick and stops after a full pass; the next FillList starts it again.
  connect(descriptionTimer_, &QTimer::timeout, this, [this] {
    if (FillDescriptions()) descriptionTimer_->stop();
  });
}

// Order matters: SetMask fills the list that SelectRowOfName searches, and the edit gets its text
// first because a name that is not listed leaves it unchanged.
void TNewOpenFileDlg::showEvent(QShowEvent* e) {
  setWindowTitle(FromCp1252((SelectMode ? "Select " : "Open ") + KindCaption));
  selectName_->setVisible(KindExtension == FileExtension(fkCompanies));
  // A folder that no longer exists is replaced by the one for miscellaneous data, so the list has
  // somewhere to read from.
  if (!FolderExists(Folder)) {
    Folder = DataPaths[fkMiscellaneous].empty() ? MiscDataPath() : DataPaths[fkMiscellaneous];
  }
  filterBox_->clear();
  for (const TFileFilter& f : ParseFilter(Filter)) filterBox_->addItem(FromCp1252(f.description));
  filterBox_->setCurrentIndex(0);
  // The first list follows KindExtension, not the filter shown in the box: "ac7" gives "*.ac7".
  SetMask("*." + KindExtension);
  nameEdit_->setText(PathText(FileName));
  descLabel_->clear();
  SelectRowOfName(FileName);
  nameEdit_->selectAll();
  nameEdit_->setFocus();
  TPlacedDialog::showEvent(e);
  // Shortening measures against the grid's width, so it comes after the base class has handled the
  // show.
  ShowPath();
}

std::string TNewOpenFileDlg::ListFolder() const { return StripBackslash(Folder); }

// Keeps mask_ and listExtension_ in step; NameTyped needs the extension to match typed beginnings.
void TNewOpenFileDlg::SetMask(const std::string& mask) {
  mask_ = mask;
  listExtension_ = MaskExtension(mask);
  FillList();
}

void TNewOpenFileDlg::FillList() {
  list_.Fill(ListFolder(), mask_);
  const auto& rows = list_.Rows();
  // Changing the row count can move the current cell, and the signal would overwrite the name in
  // the edit.
  suppressRowSelection_ = true;
  grid_->clearContents();
  // An empty folder still gets one blank row. It has no entry in list_, so RowSelected must check
  // the row against the list's size.
  grid_->setRowCount(std::max<int>(1, static_cast<int>(rows.size())));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    grid_->setItem(static_cast<int>(i), 0, new QTableWidgetItem(PathText(rows[i].Name)));
    grid_->setItem(static_cast<int>(i), 1, new QTableWidgetItem(QStringLiteral("-")));
  }
  suppressRowSelection_ = false;
  filesFound_->setText(QString::fromStdString(FilesFoundText(rows.size())));
  // The rows start with "-" as description; the timer replaces it as files are read.
  descriptionTimer_->start();
}

// The label has room for a limited width, so the tooltip carries the full path.
void TNewOpenFileDlg::ShowPath() {
  const QFontMetrics metrics = pathLabel_->fontMetrics();
  const std::string shortened = ShortenPathToWidth(
      ListFolder(),
      [&metrics](std::string_view text) {
        return metrics.horizontalAdvance(PathText(std::string(text)));
      },
      grid_->width());
  pathLabel_->setToolTip(PathText(ListFolder()));
  pathLabel_->setText(PathText(shortened));
}

// For a listed name, moving the current cell runs RowSelected, which fills the edit and the
// description. Qt sends no signal if that cell was current already, so callers set the edit's text
// themselves first.
void TNewOpenFileDlg::SelectRowOfName(const std::string& name) {
  const auto row = list_.RowOfName(name);
  // Without the name the first row is current, but the edit keeps its text.
  suppressRowSelection_ = !row.has_value();
  grid_->setCurrentCell(row ? static_cast<int>(*row) : 0, 0);
  suppressRowSelection_ = false;
}

void TNewOpenFileDlg::RowSelected(int row) {
  dropDown_->hide();
  // Row -1 means no current cell, and row 0 of an empty list is the blank row; neither names a
  // file.
  if (suppressRowSelection_ || row < 0 || row >= static_cast<int>(list_.Rows().size())) return;
  const TOpenFileRow& entry = list_.Rows()[static_cast<std::size_t>(row)];
  nameEdit_->setText(PathText(entry.Name));
  descLabel_->setText(FromCp1252(entry.Description));
}

// On the blank row of an empty list RowSelected returns early, so the edit stays empty and
// OkClicked then stops.
void TNewOpenFileDlg::TakeHighlightedRow() {
  const QModelIndexList highlighted = grid_->selectionModel()->selectedRows();
  if (!highlighted.isEmpty()) RowSelected(highlighted.first().row());
}

// Passes list_ three callbacks: one reads a description, one says when the slice has run over its
// time, and one shows a finished row.
bool TNewOpenFileDlg::FillDescriptions() {
  QElapsedTimer slice;
  slice.start();
  return list_.FillDescriptions(
      [this](const std::filesystem::path& path) { return ReadFileDescription(path, FileKind); },
      [&slice] { return slice.elapsed() > kDescriptionSliceMs; },
      [this](std::size_t row) {
        const TOpenFileRow& entry = list_.Rows()[row];
        const QString description = FromCp1252(entry.Description);
        if (QTableWidgetItem* item = grid_->item(static_cast<int>(row), 1))
          item->setText(description);
        // A description can arrive after its row was picked. The label takes it just when the edit
        // still names that file.
        if (PathText(entry.Name) == nameEdit_->text()) descLabel_->setText(description);
      });
}

std::string TNewOpenFileDlg::TypedName() const { return PathBytes(nameEdit_->text()); }

// Matches are looked up in the folder on each edit, not taken from list_. Empty text has nothing
// to match, so the drop-down closes.
void TNewOpenFileDlg::NameTyped(const QString& text) {
  if (text.isEmpty()) {
    dropDown_->hide();
    return;
  }
  dropDown_->ShowNames(FolderFiles(ListFolder(), TypedNameMask(PathBytes(text), listExtension_)));
}

// Moves the box without refilling the list; callers run SetMask themselves.
void TNewOpenFileDlg::SelectFilterOfMask(const std::string& mask) {
  filterBox_->setCurrentIndex(FilterIndexOfMask(ParseFilter(Filter), mask));
}

// Reached from the OK button, a double click, and Enter in the edit or the grid.
void TNewOpenFileDlg::OkClicked() {
  dropDown_->hide();
  // The grid shows its first row highlighted before anything is picked:
  // while no name is typed, the highlighted file is the choice.
  if (nameEdit_->text().isEmpty()) TakeHighlightedRow();
  // With no name there is nothing to look for: the dialog waits for one.
  if (nameEdit_->text().isEmpty()) return;
  const TTypedFile typed =
      ResolveTypedFile(TypedName(), ListFolder(), FileKind, Filter, KindExtension);
  // The resolved text goes back into the edit before any message, so the user sees what was looked
  // for.
  nameEdit_->setText(PathText(typed.Text));
  // Only Found goes on to close the dialog. A mask refills the list, and the other two results
  // warn; the dialog then stays open.
  switch (typed.Result) {
    case TTypedFile::Mask:
      SelectFilterOfMask(typed.Text);
      SetMask(typed.Text);
      return;
    case TTypedFile::Missing:
      TaskMsgDlg(ShownDiscName(typed.Text),
                 "This file cannot be found. Make sure that you have specified the correct path "
                 "and filename.",
                 true, MsgKind::Warning, mbOK);
      return;
    case TTypedFile::OtherKind:
      TaskMsgDlg(ShownDiscName(typed.Text), typed.Explanation, true, MsgKind::Warning, mbOK);
      return;
    case TTypedFile::Found:
      break;
  }
  const std::string path = AddBackslash(typed.Folder) + typed.Name;
  // A listed file's row tells its description (the label may still show
  // the row picked before the name was typed); any other file is read now.
  const auto row =
      typed.Folder == ListFolder() ? list_.RowOfName(typed.Name) : std::optional<std::size_t>();
  ChosenDescription = row ? list_.Rows()[*row].Description : ReadFileDescription(path, FileKind);
  FileName = path;
  // FileName must be set by now, since done keeps it for mrOk.
  done(mrOk);
}

void TNewOpenFileDlg::BrowseClicked() {
  const QString start = PathText(AddBackslash(ListFolder()) + TypedName());
  const QString chosen = QFileDialog::getOpenFileName(this, FromCp1252("Browse for " + KindCaption),
                                                      start, DialogNameFilters(Filter).join(";;"));
  std::string name = TypedName();
  if (!chosen.isEmpty()) {
    const QFileInfo info(chosen);
    Folder = PathBytes(info.absolutePath());
    name = PathBytes(info.fileName());
    const std::string extension = MaskExtension(name);
    // Keeps the dot and up to three characters, so ".ac7" gives "*.ac7". A name without an
    // extension lists everything through "*.*".
    mask_ = extension.empty() ? "*.*" : "*" + extension.substr(0, 4);
    SelectFilterOfMask(mask_);
    ShowPath();
    ok_->setFocus();
  }
  // Runs after a cancelled browse too, rereading the folder with the mask unchanged.
  SetMask(mask_);
  // Prefers the folder's own spelling of the name; a name not found there stays as typed.
  if (const auto listed = FindFileInFolder(ListFolder(), name)) name = *listed;
  nameEdit_->setText(PathText(name));
  SelectRowOfName(name);
}

// The picker gives a name without extension, so the disc name and the Companies extension are
// joined here. Folder stays as it is, and the list must be filled before the row is looked up.
void TNewOpenFileDlg::SelectNameClicked() {
  if (!NamePicker()) return;
  const auto file = NamePicker()();
  if (!file) return;
  const std::string name = DiscNameOf(*file) + "." + std::string(FileExtension(fkCompanies));
  SetMask("*." + std::string(FileExtension(fkCompanies)));
  SelectFilterOfMask(mask_);
  nameEdit_->setText(PathText(name));
  SelectRowOfName(name);
  ok_->setFocus();
}

void TNewOpenFileDlg::DeleteSelectedFile() {
  const std::string name = TypedName();
  // Delete acts on the name in the edit, not on the highlighted row. A mask or a half-typed name
  // matches no row and is ignored.
  if (name.empty() || name == mask_ || !list_.RowOfName(name)) return;
  const std::string path = AddBackslash(ListFolder()) + name;
  if (TaskMsgDlg("Delete File", "Do you want to move " + ShownDiscName(name) + " to the trash?",
                 true, MsgKind::Confirmation, mbYesNo) != mrYes)
    return;
  if (const TStatus status = MoveToTrash(path); !status.ok()) {
    TellTrashFailure(path, status);
    return;
  }
  // Taken before FillList, which can move the current cell.
  const int row = std::max(0, grid_->currentRow());
  FillList();
  const int rows = static_cast<int>(list_.Rows().size());
  // Clearing the current cell makes the next call a change even for the same row number, so
  // RowSelected runs for the file that moved up. Of five files, deleting row 2 selects the new row
  // 2; deleting row 4 selects min(4, 3) = 3.
  grid_->setCurrentCell(-1, 0);
  grid_->setCurrentCell(std::min(row, std::max(0, rows - 1)), 0);
  // The blank row fills in no name, so the deleted one is removed here.
  if (rows == 0) nameEdit_->clear();
}

void TNewOpenFileDlg::mousePressEvent(QMouseEvent* e) {
  dropDown_->hide();
  TPlacedDialog::mousePressEvent(e);
}

bool TNewOpenFileDlg::eventFilter(QObject* watched, QEvent* e) {
  if (watched == grid_ && e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    // Qt reports the main Enter key and the keypad's as different keys. Returning true keeps the
    // event from the table and from the dialog's own Enter handling.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      OkClicked();
      return true;
    }
    if (key == Qt::Key_Delete) {
      DeleteSelectedFile();
      return true;
    }
  }
  // The name list takes the focus while it shows; only a real move away
  // from the edit closes it.
  if (watched == nameEdit_ && e->type() == QEvent::FocusOut &&
      static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason)
    dropDown_->hide();
  return TPlacedDialog::eventFilter(watched, e);
}

// Stopping the timer ends the reading of files once the dialog closes. FileName may still hold the
// name the caller passed in, so it is cleared on anything but mrOk.
void TNewOpenFileDlg::done(int result) {
  descriptionTimer_->stop();
  if (result != mrOk) FileName.clear();
  TPlacedDialog::done(result);
}

// Qt also calls this for Escape and the window's close button, so they end like Cancel.
void TNewOpenFileDlg::reject() { done(mrCancel); }

}  // namespace tw
