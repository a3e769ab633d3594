/*
 * Connects a grid of brokers' cost scales with the rules object that owns the list and its current
 * record. A button, menu entry or key asks the rules whether it may act, runs the rates dialog if
 * needed, changes the list through the rules and then calls ShowCurrent to bring grid, scroll bar
 * and enabling into line. The grid holds text for its visible rows only, so LoadRows runs again
 * after a scroll or a change. Fill must run before the buttons follow the rules, since it pairs
 * them with their conditions.
 */
#include "shell/ui/OptionsDeal.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QSignalBlocker>

#include "base/CurrentFile.h"
#include "base/DpiScale.h"
#include "base/UiPort.h"
#include "base/ui/ScrollBarSetup.h"
#include "controls/ui/DataGrid.h"
#include "data/Portfolio.h"
#include "shell/ui/DealCostRatesDlg.h"

namespace tw {

namespace {

// Grid columns from left to right; kColumns is their number and must stay last.
enum Column { kName, kUnit, kFlatFee, kMinComm, kRate1, kChange1, kRate2, kColumns };
// Data rows shown at once, without the header row; the scroll bar's page has the same size.
constexpr int kVisibleRows = 10;
constexpr int kMinButtonWidth = 57;

}  // namespace

// Builds the widgets and wires them up; nothing is read from the list until Fill.
TOptionsDeal::TOptionsDeal(TCostOptionsHost& host)
    : TOptionsPage("Options Dealing Costs", "Dealing Cost Rates:"), host_(host), rules_(host) {
  auto* bar = new QHBoxLayout;
  bar->addStretch(1);
  AddButton(bar, "AddBtn", "&Add", "Add new set of costs", &TOptionsDeal::AddBtnClick);
  AddButton(bar, "EditBtn", "&Edit", "Edit existing set of costs", &TOptionsDeal::EditBtnClick);
  AddButton(bar, "DeleteBtn", "&Delete", "Delete existing set of costs",
            &TOptionsDeal::DeleteBtnClick);
  AddButton(bar, "SortBtn", "&Sort", "Sort entries alphabetically", &TOptionsDeal::SortBtnClick);
  AddButton(bar, "UpBtn", "Up", "Move highlighted entry up one", &TOptionsDeal::UpBtnClick);
  AddButton(bar, "DownBtn", "Down", "Move highlighted entry down one", &TOptionsDeal::DownBtnClick);
  bar->addStretch(1);
  Body()->addSpacing(20);
  Body()->addLayout(bar);

  grid_ = new TDataGrid;
  grid_->setObjectName("MainGrid");
  grid_->SetColCount(kColumns);
  grid_->SetHeaderRows(1);
  grid_->AddStringColumn(kName, 24, 'L', "Broker's name");
  grid_->SetColumnSortable(kName);
  grid_->AddStringColumn(kUnit, 4, 'L', "?");
  grid_->AddRealColumn(kFlatFee, 10, 'R', "Flat Fee", 2);
  grid_->AddRealColumn(kMinComm, 10, 'R', "Min Comm", 2);
  grid_->SetNegativeAsDash(kMinComm);
  grid_->AddRealColumn(kRate1, 8, 'R', "Rate 1", 3);
  grid_->AddRealColumn(kChange1, 10, 'R', "Change at", 2);
  grid_->AddRealColumn(kRate2, 8, 'R', "Rate 2", 3);
  // Leaves the name as the one sortable column, which is what Sorted expects.
  for (int col = kUnit; col < kColumns; ++col) grid_->SetColumnUnsortable(col);
  scrollBar_ = new QScrollBar(Qt::Vertical);
  auto* gridRow = new QHBoxLayout;
  gridRow->setSpacing(0);
  gridRow->addWidget(grid_);
  gridRow->addWidget(scrollBar_);
  gridRow->addStretch(1);
  Body()->addLayout(gridRow);

  auto* foot = new QHBoxLayout;
  count_ = new QLabel;
  count_->setObjectName("CountPanel");
  count_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  compare_ = new QPushButton("&Compare...");
  compare_->setObjectName("CompareBtn");
  compare_->setToolTip("Compare dealing costs for different brokers");
  // Asked once, when the page is made. This button isn't among those RefreshEnabling updates.
  compare_->setEnabled(host.Services().OffersCompareDealingCosts());
  connect(compare_, &QPushButton::clicked, this,
          [this] { host_.Services().CompareDealingCosts(); });
  foot->addWidget(count_);
  foot->addStretch(1);
  foot->addWidget(compare_);
  Body()->addLayout(foot);

  popup_ = new QMenu(this);
  AddEntry("&Add", "Ctrl+Ins", &TOptionsDeal::AddBtnClick);
  AddEntry("&Edit", "F3", &TOptionsDeal::EditBtnClick);
  AddEntry("&Delete", "Ctrl+Del", &TOptionsDeal::DeleteBtnClick);
  confirm_ = AddEntry("Confirm before deleting", "", &TOptionsDeal::PopupConfirmDeleteClick);
  confirm_->setCheckable(true);
  popup_->addSeparator();
  sortAlpha_ = AddEntry("Sort &alphabetically", "Alt+F2", &TOptionsDeal::SortBtnClick);
  sortManual_ = popup_->addAction("Sort manually");
  for (QAction* sort : {sortAlpha_, sortManual_}) sort->setCheckable(true);
  popup_->addSeparator();
  AddEntry("&Raise entry", "Alt+F7", &TOptionsDeal::UpBtnClick);
  AddEntry("&Lower entry", "Alt+F8", &TOptionsDeal::DownBtnClick);
  // The indexes count the separators too: 0 to 3 are Add to Confirm, 4 a separator, 5 and 6 the
  // sort entries, 7 a separator, 8 Raise and 9 Lower. An entry inserted above shifts the ones
  // after it, and the conditions would then belong to the wrong actions.
  entryEnabling_ = {{popup_->actions()[0], [this] { return rules_.CanAdd(); }},
                    {popup_->actions()[1], [this] { return rules_.CanEdit(); }},
                    {popup_->actions()[2], [this] { return rules_.CanDelete(); }},
                    {sortAlpha_, [this] { return rules_.CanSort(); }},
                    {popup_->actions()[8], [this] { return rules_.CanRaise(); }},
                    {popup_->actions()[9], [this] { return rules_.CanLower(); }}};

  // One dialog serves adding, editing and deleting; ShowDialog sets its mode and values before
  // each run.
  dialog_ = new TDealCostRatesDlg(this);
  RunDialog = [](TDealCostRatesDlg& dialog) { return dialog.exec(); };

  grid_->OnLoadCells = [this] {
    LoadRows();
    // The grid has moved by itself here and the bar only follows. Without the blocker setValue
    // would call Scrolled, which sets the grid's top record and loads the rows again.
    const QSignalBlocker quiet(scrollBar_);
    scrollBar_->setValue(grid_->TopOffset());
  };
  // The rules' current record follows the grid's selection, and what may be done depends on it, so
  // the enabling is read again.
  grid_->OnNewlySelectedCell = [this] {
    rules_.SetCurrent(grid_->CurrentRecord());
    RefreshEnabling();
  };
  grid_->OnDblClick = [this] { AddOrEdit(); };
  grid_->OnSortTable = [this](int col) { Sorted(col); };
  // Lets eventFilter see the grid's keys before the grid does.
  grid_->installEventFilter(this);
  connect(scrollBar_, &QScrollBar::valueChanged, this, &TOptionsDeal::Scrolled);
}

TOptionsDeal::~TOptionsDeal() = default;

// Makes a button whose object name is also the key by which Fill finds it through Button.
QPushButton* TOptionsDeal::AddButton(QLayout* bar, const QString& name, const QString& caption,
                                     const QString& hint, void (TOptionsDeal::*click)()) {
  auto* button = new QPushButton(caption);
  button->setObjectName(name);
  button->setToolTip(hint);
  // Keeps Enter from pressing this button as the dialog's default.
  button->setAutoDefault(false);
  // Up and Down keep their natural, narrower width.
  if (name != "UpBtn" && name != "DownBtn")
    button->setMinimumWidth(ScaleToDpi(kMinButtonWidth, logicalDpiX()));
  bar->addWidget(button);
  connect(button, &QPushButton::clicked, this, [this, click] { (this->*click)(); });
  return button;
}

// Adds a popup entry that runs the same method as the matching button. With an empty shortcut the
// action belongs to the popup alone.
QAction* TOptionsDeal::AddEntry(const QString& caption, const QString& shortcut,
                                void (TOptionsDeal::*click)()) {
  QAction* action = popup_->addAction(caption);
  if (!shortcut.isEmpty()) {
    // The keys work on the page, not only while the popup is open.
    action->setShortcut(QKeySequence(shortcut));
    // This context covers the widget that holds the action and its children, so the action must be
    // added to the page as well. A disabled action's key does nothing, so RefreshEnabling governs
    // the keys too.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(action);
  }
  connect(action, &QAction::triggered, this, [this, click] { (this->*click)(); });
  return action;
}

// Null if no child button has that name.
QPushButton* TOptionsDeal::Button(const QString& objectName) const {
  return findChild<QPushButton*>(objectName);
}

// The rules are told first, because the record count, the current record and the enabling are all
// read from them afterwards.
void TOptionsDeal::Fill() {
  rules_.Shown();
  // Assigned, not appended, so that filling the page again leaves no doubled pairs.
  enabling_ = {{Button("AddBtn"), [this] { return rules_.CanAdd(); }},
               {Button("EditBtn"), [this] { return rules_.CanEdit(); }},
               {Button("DeleteBtn"), [this] { return rules_.CanDelete(); }},
               {Button("SortBtn"), [this] { return rules_.CanSort(); }},
               {Button("UpBtn"), [this] { return rules_.CanRaise(); }},
               {Button("DownBtn"), [this] { return rules_.CanLower(); }}};
  LayOutGrid();
  grid_->GoToRecord(rules_.Current());
  LoadRows();
  RefreshEnabling();
}

// Sizes the grid for the header and ten rows, whatever the length of the list. A font 16 pixels
// high, for instance, gives eleven rows of 20 pixels.
void TOptionsDeal::LayOutGrid() {
  const int rowHeight = QFontMetrics(grid_->font()).height() + 4;
  grid_->SetDefaultRowHeight(rowHeight);
  grid_->SetRowCount(kVisibleRows + 1);
  for (int row = 0; row < grid_->RowCount(); ++row) grid_->SetRowHeight(row, rowHeight);
  grid_->SetRecordCount(rules_.RecordCount());
  // Taken once the rows have their number and height; the scroll bar then gets the same height as
  // the grid.
  grid_->setFixedSize(grid_->sizeHint());
  scrollBar_->setFixedHeight(grid_->sizeHint().height());
  SetupScrollBar(scrollBar_, kVisibleRows, rules_.RecordCount(), true);
}

// The base currency's symbol comes from the portfolio, so it is empty while no portfolio file is
// loaded.
std::string TOptionsDeal::Symbol() const {
  return Current(fkPortfolio).Loaded ? Portfolio().Currencies.BaseSymbol() : std::string();
}

// Writes the visible rows from the rules, starting below the header.
void TOptionsDeal::LoadRows() {
  const std::string symbol = Symbol();
  for (int row = grid_->HeaderRows(); row < grid_->RowCount(); ++row) {
    const int record = grid_->RowToRecord(row);
    // Records count from 1. With three brokers, records 1 to 3 are written and any row beyond them
    // is cleared, the blank one for adding included; otherwise it would keep the text of an entry
    // scrolled away or deleted.
    if (record < 1 || record > rules_.Count()) {
      for (int col = 0; col < kColumns; ++col) grid_->SetCell(col, row, "");
      continue;
    }
    const TDealCostRow line = rules_.Row(record, symbol);
    grid_->SetTextCell(kName, row, line.Name);
    grid_->SetTextCell(kUnit, row, line.Unit);
    grid_->SetRealCell(kFlatFee, row, line.FlatFee);
    grid_->SetRealCell(kMinComm, row, line.MinComm);
    grid_->SetRealCell(kRate1, row, line.Rate1);
    grid_->SetRealCell(kChange1, row, line.Change1);
    grid_->SetRealCell(kRate2, row, line.Rate2);
  }
  grid_->update();
}

// The grid laid out again for the list's new length, the rules' current
// record shown.
void TOptionsDeal::ShowCurrent() {
  grid_->SetRecordCount(rules_.RecordCount());
  SetupScrollBar(scrollBar_, kVisibleRows, rules_.RecordCount(), true);
  grid_->GoToRecord(rules_.Current());
  LoadRows();
  RefreshEnabling();
  // The focus returns from the button or dialog to the grid, so the arrow keys and Enter work on
  // the entries again.
  grid_->setFocus();
}

// Evaluates the stored conditions anew and sets buttons, popup entries and check marks from the
// rules, which hold the real state. It must follow a change of the current record, the list or the
// confirm option.
void TOptionsDeal::RefreshEnabling() {
  for (const auto& [widget, enabled] : enabling_) widget->setEnabled(enabled());
  for (const auto& [action, enabled] : entryEnabling_) action->setEnabled(enabled());
  confirm_->setChecked(rules_.ConfirmDelete);
  sortAlpha_->setChecked(rules_.Alphabetical());
  sortManual_->setChecked(!rules_.Alphabetical());
  const QString text = Text(rules_.CountText());
  // The hint is renewed together with the text, and both are left alone while the text is the
  // same.
  if (count_->text() != text) {
    count_->setText(text);
    count_->setToolTip(Text(rules_.CountHint()));
  }
}

// Mode and broker go in before the dialog's Fill, which also overwrites what the last run left
// behind. The broker is a copy: the caller takes the result from dialog_->Rates.Broker, and only
// after mrOk.
int TOptionsDeal::ShowDialog(int mode, const TDealCostRec& broker) {
  dialog_->Rates.Mode = mode;
  dialog_->Rates.Broker = broker;
  dialog_->Fill(Symbol());
  return RunDialog(*dialog_);
}

void TOptionsDeal::AddBtnClick() {
  grid_->ShowSortButtons(false);
  // Checked here as well as on the button, because a double click or Enter in the grid gets here
  // through AddOrEdit.
  if (!rules_.CanAdd()) return;
  TDealCostRec blank;
  ClearBroker(blank);
  if (ShowDialog(imAdd, blank) == mrOk) rules_.Add(dialog_->Rates.Broker);
  // Runs after a cancel too, which gives the grid its focus back.
  ShowCurrent();
}

void TOptionsDeal::EditBtnClick() {
  grid_->ShowSortButtons(false);
  if (!rules_.CanEdit()) return;
  // The dialog works on its own copy, so a cancel leaves the list's entry untouched.
  if (ShowDialog(imEdit, rules_.Broker(rules_.Current())) == mrOk)
    rules_.Edit(dialog_->Rates.Broker);
  ShowCurrent();
}

void TOptionsDeal::DeleteBtnClick() {
  grid_->ShowSortButtons(false);
  if (!rules_.CanDelete()) return;
  // The rates dialog in delete mode is the confirmation. With ConfirmDelete off the condition
  // stops at its first half and the entry goes without a question.
  if (rules_.ConfirmDelete && ShowDialog(imDelete, rules_.Broker(rules_.Current())) != mrOk) {
    ShowCurrent();
    return;
  }
  rules_.Delete();
  ShowCurrent();
}

// The click has already toggled the entry's own mark; RefreshEnabling sets it again from the
// option, so the two can't drift apart.
void TOptionsDeal::PopupConfirmDeleteClick() {
  rules_.ConfirmDelete = !rules_.ConfirmDelete;
  RefreshEnabling();
}

// Sorts nothing yet: it shows or hides the grid's sort buttons, and the list is sorted in Sorted
// when the grid reports a column. The other commands hide these buttons first, which ends a sort
// that was begun but not chosen.
void TOptionsDeal::SortBtnClick() { grid_->ShowSortButtons(!grid_->SortMode()); }

// Called by the grid with the chosen column; a column other than the name is ignored and the sort
// buttons stay.
void TOptionsDeal::Sorted(int col) {
  if (col != kName) return;
  rules_.SortByName();
  grid_->ShowSortButtons(false);
  ShowCurrent();
}

// The rules move the entry, then ShowCurrent goes to the record they hold as current.
void TOptionsDeal::UpBtnClick() {
  grid_->ShowSortButtons(false);
  rules_.Raise();
  ShowCurrent();
}

void TOptionsDeal::DownBtnClick() {
  grid_->ShowSortButtons(false);
  rules_.Lower();
  ShowCurrent();
}

// Double click, Enter and Space share this: on a broker they edit it, on the blank row they add
// one.
void TOptionsDeal::AddOrEdit() {
  if (rules_.OnEntry())
    EditBtnClick();
  else
    AddBtnClick();
}

// The bar's value is clamped before the grid takes it as its top record; the rows are then written
// again because the cells belong to screen rows, not to records.
void TOptionsDeal::Scrolled(int top) {
  grid_->SetTopRecord(ClampScrollTop(scrollBar_, top));
  LoadRows();
  RefreshEnabling();
}

bool TOptionsDeal::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
      AddOrEdit();
      // The key ends here. Passed on, Enter could reach the dialog and press its default button.
      return true;
    }
  }
  return TOptionsPage::eventFilter(watched, event);
}

void TOptionsDeal::contextMenuEvent(QContextMenuEvent* event) {
  // Must come before exec, which returns only when the menu has closed.
  RefreshEnabling();
  popup_->exec(event->globalPos());
}

}  // namespace tw
