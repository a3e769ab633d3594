/*
 * Ties the grid, toolbar and panels of a name-check page to model_, which holds the entries, the
 * filters, the sort order and the texts to show. The first paint queues LoadEntries, which takes a
 * kept list or reads a new one and ends in Refill. A change of filter, sort or list goes to the
 * model first; then the table is reset, the highlight set again and UpdateStates brings buttons
 * and panels in line with the model. Rows count the shown entries, so a row number holds only
 * until the next such change.
 */
#include "companies/ui/CheckNamesPage.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/ui/Cp1252.h"
#include "companies/NameCheckActions.h"
#include "companies/NameCheckReading.h"
#include "companies/ui/NameCheckGrid.h"
#include "controls/ui/CheckGauge.h"
#include "data/Companies.h"
#include "services/GenSwitch.h"

namespace tw {

// The grid's rows: the page's shown entries.
class TNameCheckTable : public QAbstractTableModel {
 public:
  TNameCheckTable(TNameCheckPage& page, QObject* parent)
      : QAbstractTableModel(parent), page_(page) {}
  int rowCount(const QModelIndex& parent) const override {
    // A valid parent is a cell, and cells of a flat table have no children; only the root has
    // rows.
    return parent.isValid() ? 0 : page_.ShownCount();
  }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : TNameCheckPage::kColumns;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    // An index from before a filter shortened the list may lie past the end; it gets an empty
    // value and no entry is looked up.
    if (!index.isValid() || index.row() >= page_.ShownCount()) return {};
    if (role == Qt::TextAlignmentRole)
      return index.column() == 3 ? int(Qt::AlignRight | Qt::AlignVCenter)
                                 : int(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole) return {};
    return FromCp1252(page_.CellText(index.row(), index.column()));
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return FromCp1252(page_.ColumnTitle(section));
  }
  // The entries live in the page's model, so nothing changes between the two calls. They make the
  // view drop its indexes, the current row included, which is why callers set the highlight again
  // afterwards.
  void Reset() {
    beginResetModel();
    endResetModel();
  }

 private:
  TNameCheckPage& page_;
};

// model_ is declared before table_ in the class, so the table gets a reference to a finished
// object.
TCheckNamesPage::TCheckNamesPage(TNameCheckKind kind, TSelectedList& lists, bool withReport,
                                 QWidget* parent)
    : QWidget(parent),
      model_(kind),
      lists_(lists),
      table_(new TNameCheckTable(model_, this)),
      grid_(new QTableView(this)),
      position_(new QLabel(this)),
      method_(new QLabel(this)),
      updateBy_(new QLabel(this)) {
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  layout->addLayout(bar);
  // Must come before the loop that lays out buttons_ and before UpdateStates, which uses the Sort
  // and Open buttons without a null test.
  BuildToolbar(withReport);
  for (auto& [name, button] : buttons_) bar->addWidget(button);
  bar->addStretch();

  grid_->setModel(table_);
  SetUpCheckGrid(grid_, {11, 24, 10, 11, 11, 4});
  const int charWidth = grid_->fontMetrics().averageCharWidth();
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          &TCheckNamesPage::SortByColumn);
  // Connected after setModel, because setting a model gives the view a new selection model and a
  // connection to the earlier one would be lost.
  connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this] { UpdateStates(); });
  connect(grid_, &QTableView::doubleClicked, this, [this] { OpenHighlighted(); });
  layout->addWidget(grid_, 1, Qt::AlignHCenter);

  auto* panels = new QHBoxLayout;
  for (QLabel* panel : {position_, method_, updateBy_}) {
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panels->addWidget(panel, panel == position_ ? 0 : 1);
  }
  position_->setMinimumWidth(12 * charWidth);
  layout->addLayout(panels);
  method_->setText(FromCp1252(TNameCheckPage::DownloadMethodText()));
  updateBy_->setText(FromCp1252(TNameCheckPage::UpdateByText()));
  UpdateStates();
}

TCheckNamesPage::~TCheckNamesPage() = default;

// The name is the key for Button and for the model's hint, while the text is what the user reads.
// The order of the calls is the order on the toolbar.
QToolButton* TCheckNamesPage::AddButton(const QString& name, const QString& text, bool checkable) {
  auto* button = new QToolButton(this);
  button->setText(text);
  button->setCheckable(checkable);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setMinimumWidth(48);
  button->setToolTip(FromCp1252(model_.ButtonHint(name.toStdString())));
  buttons_.emplace_back(name, button);
  return button;
}

void TCheckNamesPage::BuildToolbar(bool withReport) {
  const bool companies = model_.IsCompanies();
  auto filter = [this](const QString& name, int which) {
    // Two filters are labelled "Code"; the second has the key "Code2", since Button returns the
    // first match for a name.
    QToolButton* button = AddButton(name, name == "Code2" ? "Code" : name, true);
    // Uses clicked, not toggled: UpdateStates calls setChecked, which would otherwise switch the
    // filter again.
    connect(button, &QToolButton::clicked, this, [this, which] { ToggleFilter(which); });
  };
  filter("Code", ncfNoCode);
  if (companies) {
    filter("Name", ncfDuplicateNames);
    filter("Code2", ncfDuplicateCodes);
  } else {
    filter("Comp", ncfNoCompaniesFile);
  }
  filter("Down", ncfNotInList);
  filter("Price", ncfNoPrice);
  if (!companies) {
    connect(AddButton("Current", "Current", true), &QToolButton::clicked, this, [this] {
      model_.ToggleCurrent();
      Refill();
    });
  }
  connect(AddButton("Sort", "Sort", true), &QToolButton::toggled, this, [this](bool on) {
    grid_->horizontalHeader()->setSectionsClickable(on);
    grid_->horizontalHeader()->setSortIndicatorShown(on);
  });
  if (withReport)
    connect(AddButton("Report", "Report", false), &QToolButton::clicked, this, [this] {
      // Looked up at the click, so the host may set OnReport after the page is built.
      if (OnReport) OnReport();
    });
  connect(AddButton("Open", "Open", false), &QToolButton::clicked, this,
          [this] { OpenHighlighted(); });
  if (companies)
    connect(AddButton("Delete", "Delete", false), &QToolButton::clicked, this,
            [this] { DeleteHighlighted(); });
}

QToolButton* TCheckNamesPage::Button(const QString& name) const {
  for (const auto& [own, button] : buttons_)
    if (own == name) return button;
  return nullptr;
}

void TCheckNamesPage::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  // Queued so that the read and its progress window run after this paint event has ended. Several
  // paints may queue a call; LoadEntries lets just the first through.
  if (!loadTried_) QTimer::singleShot(0, this, &TCheckNamesPage::LoadEntries);
}

void TCheckNamesPage::LoadEntries() {
  if (loadTried_) return;
  // Set before the read, so a second call that arrives while it runs returns at once. A cancelled
  // read is therefore not tried again by later paints.
  loadTried_ = true;
  // No hook and a hook that returns nullptr both lead to a read.
  if (const TAllData* kept = KeptList ? KeptList() : nullptr) {
    model_.SetFullList(*kept);
    listKept_ = true;
    Refill();
    return;
  }
  std::unique_ptr<TCheckProgress> progress =
      MakeProgress ? MakeProgress(window()) : std::make_unique<TCheckGauge>(window());
  TAllData list;
  const bool complete = model_.IsCompanies()
                            ? ReadCompaniesEntries(Companies(), lists_, *progress, list)
                            : ReadPortfolioEntries(lists_, *progress, list);
  progress.reset();
  model_.SetFullList(list);
  // A cancelled read still shows what it found but is not handed to the host, so a partial list is
  // never kept as a full one.
  if (complete && KeepList) {
    KeepList(model_.FullList());
    listKept_ = true;
  }
  Refill();
}

void TCheckNamesPage::SetState(const TNameCheckState& state) {
  model_.SetState(state);
  // Before the load the model just stores the state; the Refill at the end of LoadEntries then
  // shows it.
  if (model_.Loaded()) Refill();
  UpdateStates();
}

int TCheckNamesPage::Highlighted() const {
  const QModelIndex current = grid_->currentIndex();
  return current.isValid() ? current.row() : -1;
}

void TCheckNamesPage::SetHighlighted(int row) {
  // Rows out of range are ignored, among them the -1 that Refill computes for an empty list.
  if (row < 0 || row >= model_.ShownCount()) return;
  grid_->setCurrentIndex(table_->index(row, 0));
  grid_->scrollTo(table_->index(row, 0));
}

void TCheckNamesPage::SortByColumn(int column) {
  // The highlighted row is read before Reset clears it; the model returns the row to highlight
  // after the sort.
  const int row = model_.SortByColumn(column, Highlighted());
  table_->Reset();
  const bool descending = model_.State().SortDescending;
  grid_->horizontalHeader()->setSortIndicator(
      column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
  SetHighlighted(row);
  UpdateStates();
}

void TCheckNamesPage::Refill(int highlighted) {
  table_->Reset();
  // With 10 entries shown and the last, row 9, deleted, min(9, 8) highlights row 8, the new last
  // one.
  SetHighlighted(std::min(highlighted, model_.ShownCount() - 1));
  if (OnCaption) OnCaption(FromCp1252(model_.Caption()));
  // Needed even after SetHighlighted: with no entries left no row becomes current, and the reset
  // itself sends no row change.
  UpdateStates();
}

void TCheckNamesPage::UpdateStates() {
  const int row = Highlighted();
  position_->setText(QString::fromStdString(model_.PositionText(row)));
  position_->setToolTip(QString::fromStdString(model_.PositionHint(row)));
  static constexpr std::pair<const char*, int> filters[] = {
      {"Code", ncfNoCode},          {"Name", ncfDuplicateNames}, {"Code2", ncfDuplicateCodes},
      {"Comp", ncfNoCompaniesFile}, {"Down", ncfNotInList},      {"Price", ncfNoPrice}};
  for (const auto& [name, filter] : filters)
    if (QToolButton* button = Button(name)) button->setChecked(model_.FilterOn(filter));
  if (QToolButton* current = Button("Current")) current->setChecked(model_.State().Current);
  Button("Sort")->setEnabled(model_.SortEnabled());
  if (QToolButton* report = Button("Report")) report->setEnabled(model_.ReportEnabled());
  Button("Open")->setEnabled(row >= 0);
  if (QToolButton* remove = Button("Delete")) {
    remove->setVisible(model_.DeleteShown());
    remove->setEnabled(model_.DeleteEnabled(row));
  }
}

void TCheckNamesPage::ToggleFilter(int filter) {
  model_.ToggleFilter(filter);
  Refill();
}

void TCheckNamesPage::OpenHighlighted() {
  const int row = Highlighted();
  if (row < 0 || !OnOpen) return;
  OnOpen(model_.Entry(row));
}

void TCheckNamesPage::DeleteHighlighted() {
  const int row = Highlighted();
  if (!model_.DeleteEnabled(row)) return;
  const TAllDataRec entry = model_.Entry(row);
  // The file comes first: if the entry is not deleted there, the list stays as it is.
  if (!DeleteCompaniesEntry(GenSwitch(), Companies(), entry)) return;
  model_.RemoveEntry(entry);
  // Only a list the host already holds is passed on again; one from a cancelled read stays with
  // the page.
  if (listKept_ && KeepList) KeepList(model_.FullList());
  Refill(row);
}

}  // namespace tw
