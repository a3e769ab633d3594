/*
 * Shows the chart-name model in widgets and passes the user's clicks and typing back to it. The
 * model holds the choice; each action changes the model first and then calls the Show functions
 * for the parts that may differ. ShowList leads to ShowSelection and that to ShowStatus, so a
 * caller needs only the outermost one. The shared flag filling_ is set while code changes the file
 * box or the list, so that their signals are not taken for the user's choices. ShowModal prepares
 * the model before it shows anything.
 */
#include "chartwin/ui/ChartNameDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include "base/DpiScale.h"
#include "base/FileFilters.h"
#include "base/FileKinds.h"
#include "base/MessageBox.h"
#include "base/TextCompare.h"
#include "base/ui/Cp1252.h"
#include "base/ui/DialogPlacement.h"
#include "base/ui/EnterKey.h"
#include "chartwin/ui/ChartNameRowsView.h"
#include "chartwin/ui/LetterBar.h"
#include "controls/ui/NewOpenFileDlg.h"
#include "settings/OptPresentation.h"

namespace tw {

namespace {

// Widths before scaling: ShowTitles scales the list and column widths to the screen's DPI, while
// the caller offset is used as plain pixels.
constexpr int kListWidth = 340;
constexpr int kNameColumn = 180;
constexpr int kCodeColumn = 60;
constexpr int kListRows = 12;
constexpr int kCallerOffset = 100;
constexpr int kBrowseHelpContext = 2100;

int Dpi(const QWidget* widget) { return widget->logicalDpiX(); }

}  // namespace

// The three Build functions must run before Connect, which uses the widgets they create.
TChartNameDlg::TChartNameDlg(TChartNameModel& model, QWidget* parent)
    : TOkCancelDialog(parent), model_(model) {
  setObjectName(QStringLiteral("ChartNameDlg"));
  auto* top = new QHBoxLayout;
  top->setSpacing(8);
  top->addWidget(BuildSource());
  top->addWidget(BuildFile(), 1);
  Body()->addLayout(top);
  Body()->setSpacing(8);
  Body()->addWidget(BuildNames());
  Connect();
  model_.View = this;
}

// The model outlives the dialog, so its pointer is cleared, but only if no other view has taken
// its place.
TChartNameDlg::~TChartNameDlg() {
  if (model_.View == this) model_.View = nullptr;
}

QWidget* TChartNameDlg::BuildSource() {
  auto* box = new QGroupBox(QStringLiteral("Source"), this);
  auto* layout = new QVBoxLayout(box);
  portBtn_ = new QRadioButton(QStringLiteral("&Portfolio file"), box);
  compBtn_ = new QRadioButton(QStringLiteral("&Companies file"), box);
  tipsBtn_ = new QRadioButton(QStringLiteral("&Tips file"), box);
  fullBtn_ = new QRadioButton(QStringLiteral("&All Companies"), box);
  for (QRadioButton* button : {portBtn_, compBtn_, tipsBtn_, fullBtn_}) layout->addWidget(button);
  // This edition keeps no Tips files; the buttons below close the gap.
  tipsBtn_->hide();
  fullBtn_->setChecked(true);
  layout->addStretch();
  return box;
}

QWidget* TChartNameDlg::BuildFile() {
  auto* box = new QGroupBox(QStringLiteral("File"), this);
  auto* layout = new QVBoxLayout(box);
  auto* row = new QHBoxLayout;
  fileBox_ = new QComboBox(box);
  fileBox_->setToolTip(QStringLiteral("Select file from which to choose name"));
  fileBox_->setMinimumContentsLength(20);
  auto* browse = new QPushButton(QStringLiteral("&Browse..."), box);
  browse->setToolTip(QStringLiteral("Select file from any directory"));
  connect(browse, &QPushButton::clicked, this, &TChartNameDlg::Browse);
  row->addWidget(fileBox_, 1);
  row->addWidget(browse);
  layout->addLayout(row);
  pathLabel_ = new QLabel(box);
  layout->addWidget(pathLabel_);
  allNames_ = new QCheckBox(QStringLiteral("All Names"), box);
  allNames_->setToolTip(
      QStringLiteral("Include/exclude securities whose current shareholding is zero"));
  layout->addWidget(allNames_);
  layout->addStretch();
  return box;
}

QWidget* TChartNameDlg::BuildNames() {
  auto* box = new QGroupBox(QStringLiteral("Name"), this);
  auto* layout = new QVBoxLayout(box);
  // A table view does not own its model, so the rows get the dialog as parent to be deleted with
  // it.
  rows_ = new TChartNameRowsView(model_, this);
  nameBox_ = new QTableView(box);
  nameBox_->setObjectName(QStringLiteral("NameBox"));
  nameBox_->setModel(rows_);
  nameBox_->setSelectionBehavior(QAbstractItemView::SelectRows);
  nameBox_->setSelectionMode(QAbstractItemView::SingleSelection);
  nameBox_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  nameBox_->setShowGrid(false);
  nameBox_->setWordWrap(false);
  nameBox_->verticalHeader()->hide();
  // ShowTitles works out the list's height from the default row height, which holds only while
  // rows cannot be resized.
  nameBox_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  nameBox_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 2);
  nameBox_->horizontalHeader()->setSectionsClickable(true);
  nameBox_->horizontalHeader()->setHighlightSections(false);
  nameBox_->horizontalHeader()->setStretchLastSection(false);
  nameBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  layout->addWidget(nameBox_);
  auto* codeRow = new QHBoxLayout;
  auto* codeLabel = new QLabel(QStringLiteral("C&ode:"), box);
  codeEdit_ = new QLineEdit(box);
  codeEdit_->setObjectName(QStringLiteral("CodeEdit"));
  codeEdit_->setToolTip(
      QStringLiteral("Type in code (or click 'Select...' to select from master list"));
  codeLabel->setBuddy(codeEdit_);
  number_ = new QLabel(box);
  number_->setFrameShape(QFrame::Panel);
  number_->setFrameShadow(QFrame::Sunken);
  compFile_ = new QLabel(box);
  compFile_->setFrameShape(QFrame::Panel);
  compFile_->setFrameShadow(QFrame::Sunken);
  // Wide enough for any row count and file name, so that the code field
  // keeps its width as they change.
  number_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000:000")) + 8);
  compFile_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWWWWW.pr7")) + 8);
  codeRow->addWidget(codeLabel);
  codeRow->addWidget(codeEdit_, 1);
  codeRow->addWidget(number_);
  codeRow->addWidget(compFile_);
  layout->addLayout(codeRow);
  auto* letterBox = new QGroupBox(QStringLiteral("&Letter"), box);
  auto* letterLayout = new QHBoxLayout(letterBox);
  letters_ = new TLetterBar(letterBox);
  letterLayout->addWidget(letters_);
  letterLayout->addStretch();
  layout->addWidget(letterBox);
  auto* history = new QPushButton(QStringLiteral("Hi&story..."), box);
  history->hide();
  historyBtn_ = history;
  return box;
}

void TChartNameDlg::Connect() {
  const std::array<std::pair<QRadioButton*, int>, 4> sources = {{{portBtn_, kSourcePortfolio},
                                                                 {compBtn_, kSourceCompanies},
                                                                 {tipsBtn_, kSourceTips},
                                                                 {fullBtn_, kSourceAllNames}}};
  // The signal clicked comes from the user alone, so setChecked in ShowSourceState does not lead
  // back here. The init capture is needed because C++17 does not let a lambda capture a structured
  // binding by its plain name.
  for (const auto& [button, source] : sources)
    connect(button, &QRadioButton::clicked, this,
            [this, source = source] { SourceClicked(source); });
  // This signal also comes when code changes the current item, hence the test of filling_.
  connect(fileBox_, &QComboBox::currentTextChanged, this, [this] {
    if (!filling_) FileChosen();
  });
  OnEnterKey(fileBox_, [this] {
    if (!fileBox_->currentText().isEmpty()) nameBox_->setFocus();
  });
  // A row the user selects is chosen; the list taking the focus only
  // marks its current row.
  connect(nameBox_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    // A cleared selection arrives here too, with no rows, and must not count as a choice.
    const QModelIndexList rows = nameBox_->selectionModel()->selectedRows();
    if (!filling_ && !rows.isEmpty()) RowClicked(rows.first().row());
  });
  // The first click of the pair has already selected the row through selectionChanged.
  connect(nameBox_, &QTableView::doubleClicked, this, [this] { OkClicked(); });
  // Enter in the list takes the row and moves to the OK button without closing, unlike Enter in
  // the code field.
  OnEnterKey(nameBox_, [this] {
    TakeShownRow();
    model_.TakeSelectedRow();
    if (model_.Selected() >= 0) OkButton()->setFocus();
  });
  connect(nameBox_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          &TChartNameDlg::TitleClicked);
  // Unlike textChanged, textEdited is not sent for setText or clear, so CodeTyped can rewrite the
  // field without calling itself.
  connect(codeEdit_, &QLineEdit::textEdited, this, &TChartNameDlg::CodeTyped);
  OnEnterKey(codeEdit_, [this] {
    model_.TakeSelectedRow();
    if (model_.Selected() >= 0)
      OkClicked();
    else
      OkButton()->setFocus();
  });
  connect(letters_, &TLetterBar::LetterChosen, this, [this](int letter) {
    model_.ChooseLetter(letter);
    ShowList();
  });
  connect(allNames_, &QCheckBox::clicked, this, [this](bool on) {
    model_.SetAllNames(on);
    ShowList();
  });
  connect(historyBtn_, &QAbstractButton::clicked, this, [this] {
    model_.HistoryRequested = true;
    OkClicked();
  });
}

// A source without a case of its own gives the All Companies button.
QRadioButton* TChartNameDlg::SourceButton(int source) const {
  switch (source) {
    case kSourcePortfolio:
      return portBtn_;
    case kSourceCompanies:
      return compBtn_;
    case kSourceTips:
      return tipsBtn_;
    default:
      return fullBtn_;
  }
}

// Prepare comes first because the caption, the lists and the focus depend on the state it leaves.
// ShowFiles must precede ShowList, whose status step looks up the selected name's file in the file
// box. Clearing the code field sends no textEdited, so the selection just shown stays.
// CallerDialog serves one showing only and has to be set again before the next.
bool TChartNameDlg::ShowModal() {
  const TNameFocus focus = model_.Prepare();
  setWindowTitle(FromCp1252(model_.Caption()));
  HelpContext = model_.HelpContext;
  ShowTitles();
  ShowSourceState();
  ShowFiles();
  ShowList();
  codeEdit_->clear();
  Focus(focus);
  const bool ok = exec() == mrOk;
  CallerDialog = nullptr;
  return ok;
}

// Without a caller the base class places the dialog. Beside a caller it goes 100 pixels right and
// down, which can pass the screen's edge, so it is then brought back.
void TChartNameDlg::Place() {
  if (CallerDialog == nullptr) return TOkCancelDialog::Place();
  move(CallerDialog->pos() + QPoint(kCallerOffset, kCallerOffset));
  KeepOnScreen(this);
}

// --- Showing the model ---

void TChartNameDlg::ShowTitles() {
  // The first column gets the width of what it holds and the second the rest, less 5 pixels.
  // Unscaled, names first gives 180 and 340 - 180 - 5 = 155; codes first gives 60 and 275. The
  // frame and the vertical scroll bar are added to the outer width so that they do not cover the
  // columns, as there is no horizontal scroll bar.
  const int dpi = Dpi(this);
  const int width = ScaleToDpi(kListWidth, dpi);
  const int first = ScaleToDpi(model_.NameFirst() ? kNameColumn : kCodeColumn, dpi);
  nameBox_->setFixedWidth(width + 2 * nameBox_->frameWidth() +
                          nameBox_->verticalScrollBar()->sizeHint().width());
  nameBox_->setColumnWidth(0, first);
  nameBox_->setColumnWidth(1, width - first - 5);
  const int rowHeight = nameBox_->verticalHeader()->defaultSectionSize();
  nameBox_->setFixedHeight(kListRows * rowHeight +
                           nameBox_->horizontalHeader()->sizeHint().height() +
                           2 * nameBox_->frameWidth());
  letters_->LayOut(width);
}

// Letters apply only to the All Companies list, and the All Names box only to a portfolio.
void TChartNameDlg::ShowSourceState() {
  const int source = model_.Choice().Source;
  SourceButton(source)->setChecked(true);
  letters_->setEnabled(source == kSourceAllNames);
  letters_->SetLetter(model_.Choice().Letter);
  allNames_->setVisible(source == kSourcePortfolio);
  allNames_->setChecked(model_.Choice().AllNames);
}

// Clearing and filling the box changes its current text, which would call FileChosen for files the
// user did not pick.
void TChartNameDlg::ShowFiles() {
  filling_ = true;
  fileBox_->clear();
  const std::string& current = model_.Choice().KindFile[model_.FileKind()];
  int selected = -1;
  for (const std::string& file : model_.KindFiles()) {
    if (selected < 0 && SameText(file, current)) selected = fileBox_->count();
    fileBox_->addItem(FromCp1252(file));
  }
  // Qt makes the first item added to an empty box current by itself, so this call is needed even
  // with -1, which shows no file when the remembered one is not in the list.
  fileBox_->setCurrentIndex(selected);
  const QString folder = QString::fromStdString(model_.Folder());
  pathLabel_->setToolTip(folder);
  // The path is shortened in the middle to the file box's width, so a deep folder does not widen
  // the dialog; the tool tip keeps it whole.
  pathLabel_->setText(
      pathLabel_->fontMetrics().elidedText(folder, Qt::ElideMiddle, fileBox_->sizeHint().width()));
  filling_ = false;
}

// The reset drops the table's selection, so ShowSelection has to restore it from the model. The
// flag filling_ is a plain bool and not a counter: functions that set it must not be nested, or
// the inner one would end the outer one's protection.
void TChartNameDlg::ShowList() {
  filling_ = true;
  rows_->Reload();
  filling_ = false;
  ShowSelection();
}

void TChartNameDlg::ShowSelection() {
  filling_ = true;
  const int row = model_.Selected();
  if (row >= 0) {
    const QModelIndex index = rows_->index(row, 0);
    nameBox_->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    nameBox_->scrollTo(index, QAbstractItemView::PositionAtCenter);
  } else {
    // This drops the current row as well as the selection, so TakeShownRow finds no leftover row
    // to take.
    nameBox_->selectionModel()->clear();
  }
  filling_ = false;
  ShowStatus();
}

void TChartNameDlg::ShowStatus() {
  // The All Companies list shows the selected name's file in the file box.
  if (model_.Choice().Source == kSourceAllNames && model_.Selected() >= 0) {
    filling_ = true;
    const std::string file =
        model_.Row(model_.Selected()).File + "." + std::string(FileExtension(fkCompanies));
    // The match ignores case, and a file that is not in the box gives -1, which leaves the box
    // without a current item. With filling_ set, the change does not count as the user choosing a
    // file.
    fileBox_->setCurrentIndex(fileBox_->findText(FromCp1252(file), Qt::MatchFixedString));
    filling_ = false;
  }
  number_->setText(QString::fromStdString(model_.NumberText()));
  number_->setToolTip(QString::fromStdString(model_.NumberHint()));
  compFile_->setText(FromCp1252(model_.CompFileText()));
}

void TChartNameDlg::Focus(TNameFocus focus) {
  switch (focus) {
    case TNameFocus::FileBox:
      fileBox_->setFocus();
      break;
    case TNameFocus::NameBox:
      nameBox_->setFocus();
      break;
    case TNameFocus::OkButton:
      OkButton()->setFocus();
      break;
  }
}

// --- The user's actions ---

void TChartNameDlg::SourceClicked(int source) {
  // The files are shown before the list for the same reason as in ShowModal. The All Companies
  // list needs no file chosen, so the focus goes straight to the names; the other sources start at
  // the file box.
  model_.ChooseSource(source);
  ShowSourceState();
  ShowFiles();
  ShowList();
  if (source == kSourceAllNames)
    nameBox_->setFocus();
  else
    fileBox_->setFocus();
}

void TChartNameDlg::FileChosen() {
  model_.ChooseFile(ToCp1252(fileBox_->currentText()));
  ShowList();
}

void TChartNameDlg::Browse() {
  const int kind = model_.FileKind();
  TNewOpenFileDlg open(this);
  open.KindCaption = std::string(FolderKindName(kind)) + " File";
  open.SelectMode = true;
  open.Filter = FileKindFilter(kind) + "|" + AnyFileFilter();
  open.HelpContext = kBrowseHelpContext;
  open.FileKind = kind;
  open.KindExtension = std::string(FileExtension(kind));
  open.Folder = model_.Folder();
  open.setWindowTitle(QStringLiteral("Select ") + FromCp1252(std::string(FolderKindName(kind))) +
                      QStringLiteral(" File"));
  // A cancelled or empty choice leaves the model as it was.
  if (open.exec() != mrOk || open.FileName.empty()) {
    fileBox_->setFocus();
    return;
  }
  model_.BrowsedFile(open.FileName);
  ShowFiles();
  ShowList();
}

// Only the status is shown again: the table already has the selection, and ShowSelection would
// scroll the clicked row to the centre under the user's mouse.
void TChartNameDlg::RowClicked(int row) {
  model_.ClickRow(row);
  ShowStatus();
}

void TChartNameDlg::CodeTyped(const QString& text) {
  const QString upper = UpperWithinCp1252(text);
  if (upper != text) {
    // setText moves the cursor to the end. Typing b between A and C gives AbC with the cursor at
    // 2; without restoring it, the next letter would land after the C.
    const int cursor = codeEdit_->cursorPosition();
    codeEdit_->setText(upper);
    codeEdit_->setCursorPosition(cursor);
  }
  model_.TypeCode(ToCp1252(upper));
  ShowSelection();
}

void TChartNameDlg::TitleClicked(int section) {
  // Only the second column's title acts, and it brings that column to the front. The widths follow
  // the new order before the rows are read again.
  if (section != 1) return;
  model_.ToggleNameFirst();
  ShowTitles();
  ShowList();
}

// The list draws a current row as soon as it takes the focus, before any
// row is selected, and the user reads that row as the one chosen.
void TChartNameDlg::TakeShownRow() {
  // A row the model already has selected wins over the one the table draws as current.
  const QModelIndex shown = nameBox_->currentIndex();
  if (model_.Selected() >= 0 || !shown.isValid()) return;
  model_.ClickRow(shown.row());
  ShowSelection();
}

// The OK button, a double click and Enter in the code field with a row selected end here. The
// model decides whether the choice stands; if not, the dialog stays open and the focus goes where
// the model says.
void TChartNameDlg::OkClicked() {
  TakeShownRow();
  bool accepted = false;
  const TNameFocus focus = model_.Ok(accepted);
  if (accepted) return done(mrOk);
  Focus(focus);
}

}  // namespace tw
