/*
 * Shows the names in a grid and, on Open or a double-click, records the highlighted entry as a
 * request and closes. TListCompNames holds the rows and their order, a table model adapts it to
 * the grid, and the grid's current row is the highlight that the panels, sorting and Open go by.
 * The constructor fills the list, attaches it to the grid, connects the signals and then sets the
 * first highlight. The request stays empty if the dialog is closed any other way.
 */
#include "companies/ui/ListCompaniesDlg.h"

#include <QAbstractTableModel>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/FileKinds.h"
#include "base/ui/Cp1252.h"
#include "base/ui/DialogHelp.h"
#include "companies/ui/NameCheckGrid.h"

namespace tw {

// Keeps a reference to the dialog's list and no rows of its own, so a change of order there must
// be followed by Reset.
class TListCompNamesTable : public QAbstractTableModel {
 public:
  TListCompNamesTable(TListCompNames& list, QObject* parent)
      : QAbstractTableModel(parent), list_(list) {}
  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : list_.Count();
  }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : TListCompNames::kColumns;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= list_.Count()) return {};
    // The fifth column is set to the right, the others to the left.
    if (role == Qt::TextAlignmentRole)
      return index.column() == 4 ? int(Qt::AlignRight | Qt::AlignVCenter)
                                 : int(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole) return {};
    return FromCp1252(list_.CellText(index.row(), index.column()));
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return FromCp1252(list_.ColumnTitle(section));
  }
  // Clears the grid's current row as well, so the caller has to set the highlight again.
  void Reset() {
    beginResetModel();
    endResetModel();
  }

 private:
  TListCompNames& list_;
};

namespace {

QLabel* Panel(QWidget* parent) {
  auto* panel = new QLabel(parent);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);
  return panel;
}

}  // namespace

// model_ is declared before table_, so it already exists when the table takes its reference.
TListCompaniesDlg::TListCompaniesDlg(const TPriceDataList& index, const std::string& latestDate,
                                     QWidget* owner)
    : TPlacedDialog(owner),
      table_(new TListCompNamesTable(model_, this)),
      grid_(new QTableView(this)),
      latest_(new QLabel(this)),
      sort_(new QToolButton(this)),
      open_(new QPushButton(tr("&Open"), this)),
      position_(Panel(this)),
      method_(Panel(this)),
      prefix_(Panel(this)) {
  setWindowTitle(tr("List of Companies"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* tabs = new QTabWidget(this);
  auto* page = new QWidget(tabs);
  auto* pageLayout = new QVBoxLayout(page);
  tabs->addTab(page, tr("Companies"));
  layout->addWidget(tabs, 1);

  // Scaled from 96 dpi in whole numbers: 57 becomes 85 at 144 dpi.
  const int minimumButton = 57 * logicalDpiX() / 96;
  auto* bar = new QHBoxLayout;
  latest_->setText(FromCp1252(TListCompNames::LatestDateText(latestDate)));
  bar->addWidget(latest_);
  sort_->setText(tr("Sort"));
  sort_->setCheckable(true);
  sort_->setMinimumWidth(minimumButton);
  sort_->setToolTip(tr("Sort entries [click here, then column heading]"));
  open_->setMinimumWidth(minimumButton);
  open_->setToolTip(tr("Close list; Open highlighted Companies file at Enter Names"));
  bar->addWidget(sort_);
  bar->addWidget(open_);
  bar->addStretch();
  pageLayout->addLayout(bar);

  // Runs before the grid gets the table, because no reset is sent here to announce the rows. The
  // row it returns is highlighted at the end.
  const int highlighted = model_.Start(index);
  grid_->setModel(table_);
  // Widths in characters, one for each column. The table must be set by now, as the column titles
  // are read through the grid.
  SetUpCheckGrid(grid_, {11, 10, 24, 10, 11});
  const int charWidth = grid_->fontMetrics().averageCharWidth();
  pageLayout->addWidget(grid_, 1, Qt::AlignHCenter);

  auto* panels = new QHBoxLayout;
  panels->addWidget(position_);
  panels->addWidget(method_, 1);
  panels->addWidget(prefix_, 1);
  position_->setMinimumWidth(12 * charWidth);
  method_->setText(FromCp1252(TListCompNames::DownloadMethodText()));
  prefix_->setText(FromCp1252(TListCompNames::FilePrefixText()));
  pageLayout->addLayout(panels);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  AddHelpButton(buttons, &helpContext_);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  // SetUpCheckGrid leaves the headings unclickable, so clicks on them sort only while this button
  // is down.
  connect(sort_, &QToolButton::toggled, this, [this](bool on) {
    grid_->horizontalHeader()->setSectionsClickable(on);
    grid_->horizontalHeader()->setSortIndicatorShown(on);
  });
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          &TListCompaniesDlg::SortByColumn);
  // Connected after setModel, which gives the grid a new selection model; a connection made
  // earlier would watch the wrong one.
  connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this] { UpdatePanels(); });
  connect(grid_, &QTableView::doubleClicked, this, [this] { OpenHighlighted(); });
  connect(open_, &QPushButton::clicked, this, [this] { OpenHighlighted(); });
  sort_->setEnabled(model_.SortEnabled());
  SetHighlighted(highlighted);
  // Called directly too, because with no row to highlight no change signal comes, and Open must
  // still be disabled.
  UpdatePanels();
  resize(720, 480);
}

int TListCompaniesDlg::Highlighted() const {
  const QModelIndex current = grid_->currentIndex();
  return current.isValid() ? current.row() : -1;
}

void TListCompaniesDlg::SetHighlighted(int row) {
  // A row outside the list, such as the -1 for no highlight, leaves the grid as it is.
  if (row < 0 || row >= model_.Count()) return;
  grid_->setCurrentIndex(table_->index(row, 0));
  grid_->scrollTo(table_->index(row, 0));
}

void TListCompaniesDlg::SortByColumn(int column) {
  if (!model_.IsSortable(column)) return;
  // The highlight is read before the reset clears it. The model gets the old row and returns the
  // one to highlight in the new order.
  const int row = model_.SortByColumn(column, Highlighted());
  table_->Reset();
  grid_->horizontalHeader()->setSortIndicator(column, Qt::AscendingOrder);
  SetHighlighted(row);
  UpdatePanels();
}

void TListCompaniesDlg::UpdatePanels() {
  const int row = Highlighted();
  const QString text = QString::fromStdString(model_.PositionText(row));
  if (position_->text() != text) {
    position_->setText(text);
    position_->setToolTip(QString::fromStdString(model_.PositionHint(row)));
  }
  // Open is available just while a row is highlighted; OpenHighlighted checks again because a
  // double-click also leads there.
  open_->setEnabled(row >= 0);
}

void TListCompaniesDlg::OpenHighlighted() {
  const int row = Highlighted();
  if (row < 0) return;
  const TPriceDataRec& entry = model_.Entry(row);
  // The strings are copied into the request, so it stays valid after the caller has taken it and
  // the dialog and its list are gone.
  request_ = TNameCheckOpenRequest{fkCompanies, entry.File, entry.Name, entry.Code};
  accept();
}

}  // namespace tw
