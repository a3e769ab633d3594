/*
 * Shows the data sources in a grid and turns buttons, popup entries, shortcuts and grid keys into
 * commands on the model. The model holds the order and the current row; the grid reports a newly
 * selected row to it, and most commands end in Next, which redraws from the model and moves the
 * highlight to the model's row. When the model needs a source edited, it calls back into
 * ShowSourceDialog, so control passes from page to model and back to the page's dialog. Buttons
 * and popup entries take their enabling from the same model tests.
 */
#include "download/ui/OptionsSources.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTimer>

#include "base/UiPort.h"
#include "controls/ui/DataGrid.h"
#include "download/ui/ExternalSourceDlg.h"

namespace tw {

namespace {

// The order is that of the columns on screen; kColumns is not a column but their number.
enum Column { kName, kExtension, kFolder, kListFile, kLayout, kColumns };
constexpr int kFolderMargin = 8;

}  // namespace

// The model is given a callback that uses dialog_, which is made further down, so the model must
// not ask for the dialog before this constructor is done.
TOptionsSources::TOptionsSources(TOptDownHost& host, TDownSwitch& down,
                                 std::function<void()> toInternet)
    : TOptionsPage("Options Data Sources", "Data Sources:"),
      model_(host, down, [this](TExternalSourceModel& model) { return ShowSourceDialog(model); }),
      toInternet_(std::move(toInternet)) {
  auto* bar = new QHBoxLayout;
  bar->addStretch(1);
  AddButton(bar, "AddBtn", "&Add", "Add new data source", &TOptionsSources::AddBtnClick);
  AddButton(bar, "EditBtn", "&Edit", "Edit highlighted data source",
            &TOptionsSources::EditBtnClick);
  AddButton(bar, "DeleteBtn", "&Delete", "Delete highlighted data source",
            &TOptionsSources::DeleteBtnClick);
  AddButton(bar, "SortBtn", "&Sort", "Sort entries alphabetically", &TOptionsSources::SortBtnClick);
  AddButton(bar, "UpBtn", "Up", "Move highlighted entry up one", &TOptionsSources::UpBtnClick);
  AddButton(bar, "DownBtn", "Down", "Move highlighted entry down one",
            &TOptionsSources::DownBtnClick);
  bar->addStretch(1);
  Body()->addLayout(bar);

  grid_ = new TDataGrid;
  grid_->setObjectName("MainGrid");
  grid_->SetColCount(kColumns);
  grid_->SetHeaderRows(1);
  grid_->AddStringColumn(kName, 16, 'L', "Reference name");
  grid_->SetColumnSortable(kName);
  grid_->AddStringColumn(kExtension, 4, 'L', "Ext");
  grid_->AddStringColumn(kFolder, 40, 'L', "Folder for download files");
  grid_->AddStringColumn(kListFile, 10, 'L', "Download file");
  grid_->AddStringColumn(kLayout, 7, 'L', "Layout");
  // Only the name can be sorted by, and Sorted relies on the same rule.
  for (int col = kExtension; col < kColumns; ++col) grid_->SetColumnUnsortable(col);
  auto* gridRow = new QHBoxLayout;
  gridRow->addWidget(grid_);
  gridRow->addStretch(1);
  Body()->addLayout(gridRow);

  auto* foot = new QHBoxLayout;
  count_ = new QLabel;
  count_->setObjectName("CountPanel");
  count_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  foot->addWidget(count_);
  foot->addStretch(1);
  foot->addWidget(new QLabel("Preset source:"));
  QPushButton* preset = AddButton(foot, "PresetBtn", "Close      ",
                                  "Preconfigured data source for Orvanite Data [Closing prices]",
                                  &TOptionsSources::PresetBtnClick);
  Body()->addLayout(foot);
  BuildPopup();

  // Pairs each button with the test that enables it. Button finds them by object name, so a name
  // here must match the one given to AddButton. The lookup also has to follow addLayout: widgets
  // in a layout not yet attached have no parent to be found under.
  enabling_ = {{Button("AddBtn"), [this] { return model_.AddEnabled(); }},
               {Button("EditBtn"), [this] { return model_.EditEnabled(); }},
               {Button("DeleteBtn"), [this] { return model_.EditEnabled(); }},
               {Button("SortBtn"), [this] { return model_.SortEnabled(); }},
               {Button("UpBtn"), [this] { return model_.UpEnabled(); }},
               {Button("DownBtn"), [this] { return model_.DownEnabled(); }},
               {preset, [this] { return model_.AddEnabled(); }}};

  // One dialog serves all sources; ShowSourceDialog loads it afresh before each run.
  dialog_ = new TExternalSourceDlg(this);
  RunDialog = [](TExternalSourceDlg& dialog) { return dialog.exec(); };

  grid_->OnLoadCells = [this] { LoadRows(); };
  // The model's commands work on its own current row, so a move in the grid must reach it before
  // the enabling is judged again.
  grid_->OnNewlySelectedCell = [this] {
    model_.SelectRow(grid_->CurrentRecord());
    RefreshEnabling();
  };
  grid_->OnDblClick = [this] { Next(model_.Open()); };
  grid_->OnSortTable = [this](int col) { Sorted(col); };
  // The filter sees the grid's keys before the grid does, which lets Enter and Space open a
  // source.
  grid_->installEventFilter(this);
}

TOptionsSources::~TOptionsSources() = default;

QPushButton* TOptionsSources::AddButton(QLayout* bar, const QString& name, const QString& caption,
                                        const QString& hint, void (TOptionsSources::*click)()) {
  auto* button = new QPushButton(caption);
  button->setObjectName(name);
  button->setToolTip(hint);
  // Push buttons in a QDialog are auto-default, so Enter could otherwise press one of these.
  button->setAutoDefault(false);
  bar->addWidget(button);
  connect(button, &QPushButton::clicked, this, [this, click] { (this->*click)(); });
  return button;
}

QAction* TOptionsSources::AddEntry(QMenu* menu, const QString& caption, const QString& shortcut,
                                   void (TOptionsSources::*click)()) {
  QAction* action = menu->addAction(caption);
  if (!shortcut.isEmpty()) {
    // The keys work on the page, not only while the popup is open.
    action->setShortcut(QKeySequence(shortcut));
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // Qt judges the shortcut's context by the widgets that hold the action, so the page has to
    // hold it as well as the menu.
    addAction(action);
  }
  if (click) connect(action, &QAction::triggered, this, [this, click] { (this->*click)(); });
  return action;
}

void TOptionsSources::BuildPopup() {
  popup_ = new QMenu(this);
  QMenu* entries = popup_->addMenu("&Add / Edit / Delete...");
  QAction* add = AddEntry(entries, "&Add", "Ctrl+Ins", &TOptionsSources::AddBtnClick);
  QAction* edit = AddEntry(entries, "&Edit", "F3", &TOptionsSources::EditBtnClick);
  QAction* remove = AddEntry(entries, "&Delete", "Ctrl+Del", &TOptionsSources::DeleteBtnClick);
  // A source is always deleted through its confirmation.
  QAction* confirm = entries->addAction("Confirm before deleting");
  confirm->setCheckable(true);
  confirm->setChecked(true);
  confirm->setEnabled(false);
  QMenu* sort = popup_->addMenu("S&ort entries...");
  sortAlpha_ = AddEntry(sort, "Sort &alphabetically", "Alt+F2", &TOptionsSources::SortBtnClick);
  sortManual_ = sort->addAction("Sort manually");
  // Disabled and left out of entryEnabling_: its tick only tells that the order is not
  // alphabetical.
  sortManual_->setEnabled(false);
  for (QAction* order : {sortAlpha_, sortManual_}) order->setCheckable(true);
  QAction* raise = AddEntry(popup_, "&Raise entry", "Alt+F7", &TOptionsSources::UpBtnClick);
  QAction* lower = AddEntry(popup_, "&Lower entry", "Alt+F8", &TOptionsSources::DownBtnClick);
  entryEnabling_ = {{add, [this] { return model_.AddEnabled(); }},
                    {edit, [this] { return model_.EditEnabled(); }},
                    {remove, [this] { return model_.EditEnabled(); }},
                    {sortAlpha_, [this] { return model_.SortEnabled(); }},
                    {raise, [this] { return model_.UpEnabled(); }},
                    {lower, [this] { return model_.DownEnabled(); }}};
}

QPushButton* TOptionsSources::Button(const QString& objectName) const {
  return findChild<QPushButton*>(objectName);
}

void TOptionsSources::Fill() {
  LayOutGrid();
  ShowCurrent();
}

// Makes room for the header and the full capacity of sources from the start, so the fixed size
// does not change as sources come and go.
void TOptionsSources::LayOutGrid() {
  const int rowHeight = QFontMetrics(grid_->font()).height() + 4;
  grid_->SetDefaultRowHeight(rowHeight);
  grid_->SetRowCount(TMasterFiles::kCapacity + 1);
  for (int row = 0; row < grid_->RowCount(); ++row) grid_->SetRowHeight(row, rowHeight);
  grid_->setFixedSize(grid_->sizeHint());
}

void TOptionsSources::LoadRows() {
  const std::vector<TSourceRow> rows = model_.Rows();
  // The folder text is shortened to the column's width less a margin, so it is measured after the
  // columns are laid out.
  const int folderWidth = grid_->ColWidth(kFolder) - kFolderMargin;
  for (int row = grid_->HeaderRows(); row < grid_->RowCount(); ++row) {
    const int record = grid_->RowToRecord(row);
    // Records count from 1 and the vector from 0. With three sources, record 3 reads rows[2],
    // while record 4 gets an empty row, which wipes text left from a longer list.
    const TSourceRow line =
        record >= 1 && record <= static_cast<int>(rows.size()) ? rows[record - 1] : TSourceRow{};
    grid_->SetTextCell(kName, row, line.Name);
    grid_->SetTextCell(kExtension, row, line.Extension);
    grid_->SetTextCell(kFolder, row, StdText(ShortFolder(line.Folder, grid_, folderWidth)));
    grid_->SetTextCell(kListFile, row, line.ListFile);
    grid_->SetTextCell(kLayout, row, line.Layout);
  }
  grid_->update();
}

// The grid shows the sources as they are now, the model's row highlighted.
void TOptionsSources::ShowCurrent() {
  // The count goes first, so that a source just added is within range when the highlight moves to
  // it.
  grid_->SetRecordCount(static_cast<int>(model_.Rows().size()));
  grid_->GoToRecord(model_.Row());
  LoadRows();
  RefreshEnabling();
}

// Must run after any change of row, order or number of sources. It matters for the keys as well as
// for looks, since a disabled action does not answer its shortcut.
void TOptionsSources::RefreshEnabling() {
  for (const auto& [widget, enabled] : enabling_) widget->setEnabled(enabled());
  for (const auto& [action, enabled] : entryEnabling_) action->setEnabled(enabled());
  // Clicking a checkable entry flips its tick by itself, so both ticks are set again from the
  // model.
  sortAlpha_->setChecked(model_.Alphabetical());
  sortManual_->setChecked(!model_.Alphabetical());
  count_->setText(Text(model_.PanelText()));
  count_->setToolTip(Text(model_.PanelHint()));
}

// Called by the model in the middle of a command; anything but OK returns false.
bool TOptionsSources::ShowSourceDialog(TExternalSourceModel& model) {
  dialog_->Load(model);
  return RunDialog(*dialog_) == mrOk;
}

// An Internet source may ask for the connection settings: the Internet
// tab replaces this page once its handler is done.
void TOptionsSources::Next(TSourcesNext next) {
  // Finishing a command also leaves the sort mode that SortBtnClick may have switched on.
  grid_->ShowSortButtons(false);
  ShowCurrent();
  grid_->setFocus();
  // A zero timer fires after the current event has been handled. The parent is its context, so the
  // call is dropped if the parent is gone by then, and the timer holds its own copy of the
  // function, which outlives this page.
  if (next == TSourcesNext::InternetPage && toInternet_)
    QTimer::singleShot(0, parentWidget(), toInternet_);
}

void TOptionsSources::AddBtnClick() { Next(model_.Add()); }
void TOptionsSources::EditBtnClick() { Next(model_.Edit()); }
void TOptionsSources::PresetBtnClick() { Next(model_.AddPreset()); }

// The page is redrawn whether or not a source was removed.
void TOptionsSources::DeleteBtnClick() {
  model_.Delete();
  Next(TSourcesNext::Stay);
}

// Sorts nothing itself: it switches the grid's sort buttons on or off, and the order changes when
// the grid reports a column to Sorted.
void TOptionsSources::SortBtnClick() { grid_->ShowSortButtons(!grid_->SortMode()); }

void TOptionsSources::Sorted(int col) {
  if (col != kName) return;
  model_.SortByName();
  Next(TSourcesNext::Stay);
}

// The model moves its current row along with the entry, and Next puts the highlight there, so
// repeated clicks keep moving the same source.
void TOptionsSources::UpBtnClick() {
  model_.Up();
  Next(TSourcesNext::Stay);
}

void TOptionsSources::DownBtnClick() {
  model_.Down();
  Next(TSourcesNext::Stay);
}

// These keys do the same as a double click. Returning true uses the key up, so neither the grid
// nor the dialog's default button acts on it too.
bool TOptionsSources::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
      Next(model_.Open());
      return true;
    }
  }
  return TOptionsPage::eventFilter(watched, event);
}

void TOptionsSources::contextMenuEvent(QContextMenuEvent* event) {
  // Brings the ticks up to date as well: sorting through the popup may have flipped one without a
  // redraw.
  RefreshEnabling();
  popup_->exec(event->globalPos());
}

}  // namespace tw
