/*
 * Shows and edits a portfolio's prices, PE ratios and yields in a grid, with a strip of change
 * marks on its left and a total line below. The model holds the rows, the position and the sort.
 * Commands and finished edits go to the model, whose hooks come back here to refill the grid, the
 * totals and the command states. Two views share the same grid, so a switch saves the old
 * position, redefines the columns and lays the window out again. The tool bars have to exist
 * before the first refresh, because UpdateCommands uses their buttons without a check.
 */
#include "portfolio/ui/EnterPortPrices.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/MessageBox.h"
#include "base/WindowCaption.h"
#include "base/WindowTags.h"
#include "base/ui/Cp1252.h"
#include "base/ui/DialogFonts.h"
#include "controls/ui/CoverPanel.h"
#include "controls/ui/DataGrid.h"
#include "controls/ui/DataGridRows.h"
#include "controls/ui/GridFit.h"
#include "controls/ui/GridScrollBar.h"
#include "controls/ui/MdiChildFrame.h"
#include "controls/ui/TitleLabel.h"
#include "controls/ui/WindowCommands.h"
#include "data/Portfolio.h"
#include "services/GenSwitch.h"
#include "settings/OptPresentation.h"

namespace tw {
namespace {

// In the prices view this column is the price; in the ratios view it is the PE ratio, with the
// yield in the next column.
constexpr int kPriceCol = 2;
constexpr int kHelpPrices = 3020;
constexpr int kHelpRatios = 3030;

// The change marks of the rows, painted beside the grid's rows, and the
// total line's beside the total grid.
class TMarkStrip : public QWidget {
 public:
  TMarkStrip(QWidget* parent, TPortPrices& model, TDataGrid& grid, TDataGrid& totals)
      : QWidget(parent), model_(model), grid_(grid), totals_(totals) {}

 protected:
  // Draws marks only in the prices view. Each visible grid row is turned into a record position
  // first, so a scrolled grid gets the marks of the records it shows, and rows past the end of the
  // list get none.
  void paintEvent(QPaintEvent*) override {
    if (model_.View != 0) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int row = grid_.HeaderRows(); row < grid_.RowCount(); ++row) {
      const int pos = grid_.RowToRecord(row);
      if (pos < 1 || pos > model_.Count()) continue;
      Draw(painter, model_.Row(pos).Mark, Rect(grid_, row));
    }
    // The total grid has no header rows, so its single line is row 0.
    if (totals_.isVisible()) Draw(painter, model_.Totals().Mark, Rect(totals_, 0));
  }

 private:
  // The strip and the grids are separate widgets, so the cell's top goes through global
  // coordinates to find the same height in the strip. Only the vertical place and the height come
  // from the cell; the sides are the strip's own, less 2 pixels each.
  QRect Rect(const TDataGrid& grid, int row) const {
    const QRect cell = grid.CellRect(0, row);
    const QPoint top = mapFromGlobal(grid.mapToGlobal(cell.topLeft()));
    return QRect(2, top.y(), width() - 4, cell.height());
  }
  // Centres a square in the rectangle, 6 pixels smaller than its shorter side, and draws nothing
  // once that leaves no size. A 26 by 30 rectangle gives a square of 20.
  static void Draw(QPainter& painter, TPriceMark mark, const QRect& rect) {
    const int size = std::min(rect.width(), rect.height()) - 6;
    if (size <= 0 || mark == TPriceMark::None) return;
    const QRectF box(rect.center().x() - size / 2.0, rect.center().y() - size / 2.0, size, size);
    if (mark == TPriceMark::Same) {
      // Two bars form an equals sign: with a size of 20 the first covers 5 to 8 from the top and
      // the second 12 to 15.
      painter.fillRect(box.adjusted(0, size * 0.25, 0, -size * 0.6), QColor(0, 0, 160));
      painter.fillRect(box.adjusted(0, size * 0.6, 0, -size * 0.25), QColor(0, 0, 160));
      return;
    }
    QPainterPath path;
    const bool up = mark == TPriceMark::Up;
    // One path serves both triangles: the flat side lies at the bottom for a rise and at the top
    // for a fall, and the point faces the other way.
    path.moveTo(box.left(), up ? box.bottom() : box.top());
    path.lineTo(box.right(), up ? box.bottom() : box.top());
    path.lineTo(box.center().x(), up ? box.top() : box.bottom());
    path.closeSubpath();
    painter.fillPath(path, up ? QColor(0, 150, 0) : QColor(200, 0, 0));
  }

  // The strip keeps no copy of the marks but reads them from the model on each paint, so whoever
  // changes rows or totals has to call update() on it.
  TPortPrices& model_;
  TDataGrid& grid_;
  TDataGrid& totals_;
};

}  // namespace

TEnterPortPrices::TEnterPortPrices(TPortfolio& portfolio, TUpdateThesePrices& update,
                                   QWidget* parent)
    : QWidget(parent),
      portfolio_(portfolio),
      update_(update),
      model_(portfolio),
      frame_(new TMdiChildFrame(*this, wtPortfolioUpdate)),
      label_(new TTitleLabel(*this, TTitleLook::WindowUpright)),
      panel_(new QWidget(this)),
      toolBar_(new QToolBar(panel_)),
      viewBar_(new QToolBar(this)),
      date_(new QLineEdit(this)),
      grid_(new TDataGrid(this)),
      totals_(new TDataGrid(this)),
      scrollBar_(new TGridScrollBar(*grid_, this)),
      cover_(new TCoverPanel(*this)),
      popup_(new QMenu(this)),
      commands_(new TWindowCommands(*this)),
      rows_(std::make_unique<TDataGridRows>(*grid_)) {
  frame_->OnActivated = [this] { SetActive(true); };
  frame_->OnDeactivated = [this] { SetActive(false); };
  SetSystemDialogFont(this);
  // Made here, after both grids exist, and before anything can call FillRows, which uses the strip
  // unchecked.
  marks_ = new TMarkStrip(this, model_, *grid_, *totals_);

  // The hooks are set before the list is first built, so that changes the model reports from then
  // on reach the window. A changed row refills all visible rows, not just its own.
  model_.SetRows(rows_.get());
  model_.ShowAll = MiscPres.AllSecurities;
  model_.Hooks.FileModified = [](int kind) { GenSwitch().FileModified(kind); };
  model_.Hooks.UpdateCaption = [this] { UpdateCaption(); };
  model_.Hooks.RefreshWindow = [this] { RefreshFromPortfolio(); };
  model_.Hooks.RowChanged = [this](int) { Refill(); };
  model_.Hooks.RowsChanged = [this] { Refill(); };
  model_.Hooks.TotalsChanged = [this] { ShowTotals(); };
  model_.Hooks.CommandsChanged = [this] { UpdateCommands(); };

  grid_->SetFixedCols(2);
  grid_->installEventFilter(this);
  // Enter reaches the cell editor while a price is typed.
  for (QWidget* child : grid_->findChildren<QWidget*>()) child->installEventFilter(this);
  // The grid has rows only for what fits in the window. When it asks for its cells, they are
  // filled for the records now in view and the scroll bar is brought into line.
  grid_->OnLoadCells = [this] {
    FillRows();
    scrollBar_->SyncToGrid();
  };
  grid_->OnNewlySelectedCell = [this] { RowChanged(); };
  grid_->OnEditOver = [this](int col, int row) { EditOver(col, row); };
  // Keeps the cursor on the cells that can be typed into: column 2 in both views, and column 3
  // only in the ratios view.
  grid_->OnSelectCell = [this](int col, int) {
    return col == kPriceCol || (model_.View == 1 && col == kPriceCol + 1);
  };
  // A click on a title sorts by name (A) or code (C). The sort buttons are then hidden again, so
  // one press of Sort serves one choice of column.
  grid_->OnSortTable = [this](int col) {
    if (col == 0 || col == 1) model_.SortBy(col == 0 ? 'A' : 'C');
    grid_->ShowSortButtons(false);
    UpdateCommands();
  };
  totals_->SetHeaderRows(0);
  // All five columns are fixed and the grid takes no focus, so the total line is for display only.
  totals_->SetFixedCols(5);
  totals_->setFocusPolicy(Qt::NoFocus);
  // The totals stand under the prices they add up, however far those
  // have scrolled.
  grid_->LeadSideways(*totals_, 1);

  // The order matters: SetView ends in UpdateCommands, which needs the buttons and view actions
  // made here. The window then stays covered until FinishRaise hides the cover.
  BuildToolBars();
  BuildPopup();
  model_.BuildDisplayList();
  model_.GoTo(1);
  ShowDate();
  SetView(0);
  PrepareRaise();
}

TEnterPortPrices::~TEnterPortPrices() {
  // Only the active window writes its security to the status bar, so an inactive one leaves the
  // bar to whoever is using it.
  if (active_) GenSwitch().ClearStatusBar();
}

// Publishes each outside call under the owner's name plus a dot and the member name, which is how
// the program finds it to bind it.
void TEnterPortPrices::RegisterPoints(TWiring& wiring, const std::string& owner) {
  wiring.Replace(owner + ".OnUpdateCompanies", OnUpdateCompanies);
  wiring.Replace(owner + ".OnReport", OnReport);
  wiring.Replace(owner + ".OnChart", OnChart);
  wiring.Replace(owner + ".OnPlotTotal", OnPlotTotal);
  wiring.Replace(owner + ".OnFileOptions", OnFileOptions);
}

// --- Commands and tool bars.

void TEnterPortPrices::BuildToolBars() {
  toolBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  auto* dateLabel = new QLabel(" Date:", toolBar_);
  toolBar_->addWidget(dateLabel);
  date_->setParent(toolBar_);
  // The width follows the screen's resolution: 64 pixels at 96 dpi, 96 pixels at 144 dpi.
  date_->setFixedWidth(64 * logicalDpiX() / 96);
  date_->setToolTip("Enter date of prices");
  toolBar_->addWidget(date_);
  connect(date_, &QLineEdit::returnPressed, this, [this] { EnterTypedDate(); });
  for (TWindowCommand& row : ButtonRows()) commands_->AddButton(*toolBar_, std::move(row));
  connect(Button("Sort"), &QToolButton::toggled, this,
          [this](bool on) { grid_->ShowSortButtons(on); });
  // Kept as a pointer because UpdateCommands changes this button's text, so its first caption does
  // not stay a dependable way to find it.
  showAllButton_ = Button("Current");
  FitToolBarPanel(*toolBar_, *panel_, QSize(2, 2));

  viewBar_->setOrientation(Qt::Vertical);
  viewBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  pricesView_ = viewBar_->addAction("Prices         ", this, [this] { SetView(0); });
  pricesView_->setToolTip("Current security prices");
  ratiosView_ = viewBar_->addAction("PE/Yields    ", this, [this] { SetView(1); });
  ratiosView_->setToolTip("Current PE ratios and Yields");
  pricesView_->setCheckable(true);
  ratiosView_->setCheckable(true);
  viewBar_->adjustSize();
}

// Describes the buttons in tool-bar order. The captions also serve as keys for Button(), so
// renaming Sort, Current or Next here means changing those lookups too. The conditions capture
// only this window or copies of each other, so they stay usable after the method returns.
std::vector<TWindowCommand> TEnterPortPrices::ButtonRows() {
  const auto pricesView = [this] { return model_.View == 0; };
  const auto haveRows = [this] { return model_.View == 0 && model_.Count() > 0; };
  return {
      {.Caption = "Enter",
       .Hint = "Enter date of prices",
       .Call = [this] { EnterTypedDate(); },
       .Enabled = pricesView},
      {.Caption = "Next", .Call = [this] { model_.NextDate(); }, .Enabled = pricesView},
      // A switch: its toggles show the titles' sort buttons.
      {.Caption = "Sort",
       .Hint = "Sort entries [click here, then column heading]",
       .Enabled = [this] { return model_.Count() > 1; },
       .Checkable = true},
      {.Caption = "Up",
       .Hint = "Move highlighted entry up one",
       .Call = [this] { model_.Raise(); },
       .Enabled = [this] { return model_.CurrentPos() >= 2; }},
      {.Caption = "Down",
       .Hint = "Move highlighted entry down one",
       .Call = [this] { model_.Lower(); },
       .Enabled = [this] { return CanLower(); }},
      {.Caption = "Current", .Hint = "Show all securities", .Call = [this] { ToggleShowAll(); }},
      {.Caption = "Upload",
       .Hint = "Update these prices from data download list/Companies files",
       .Call = [this] { UpdatePrices(); },
       .Enabled = haveRows},
      {.Caption = "Download",
       .Hint = "Update Companies files with these prices",
       .Call = [this] { UpdateCompanies(); },
       .Enabled = [this, haveRows] { return haveRows() && bool(OnUpdateCompanies); }},
      {.Caption = "Total",
       .Call = [this] { OnPlotTotal(); },
       .Enabled = [this] { return OnPlotTotal && portfolio_.HasTotalsFile(); }},
      {.Caption = "Report",
       .Hint = "Show Current Summary",
       .Call = [this] { OnReport(true); },
       .Enabled = [this] { return bool(OnReport); }},
      {.Caption = "Chart",
       .Hint = "Plot chart for highlighted security",
       .Call = [this] { OnChart(); },
       .Enabled = [this] { return OnChart && model_.CurrentPos() >= 1; }},
  };
}

// An entry can move down only if there is one below it: with 5 rows, positions 1 to 4 qualify,
// while 0 (no row) and 5 do not.
bool TEnterPortPrices::CanLower() const {
  return model_.CurrentPos() >= 1 && model_.CurrentPos() < model_.Count();
}

QToolButton* TEnterPortPrices::Button(const QString& caption) const {
  return commands_->Button(caption);
}

// The keys of the main window's Edit menu (Alt+F...) reach the window
// through it (Run below); the window takes the others itself.
void TEnterPortPrices::BuildPopup() {
  const auto item = [this](TWindowCommand row) {
    return commands_->AddItem(*popup_, std::move(row));
  };
  // The price updates need the prices view and at least one row; the Companies item also needs its
  // outside call to be bound.
  const auto haveRows = [this] { return model_.View == 0 && model_.Count() > 0; };
  item({.Caption = "&Next date",
        .Shortcut = "Ctrl+N",
        .WindowKey = true,
        .Call = [this] { model_.NextDate(); },
        .Enabled = [this] { return model_.View == 0; }});
  popup_->addSeparator();
  for (TWindowCommand& sort : NameSortItems([this](char letter) { model_.SortBy(letter); },
                                            [this] { return model_.SortLetter(); }))
    item(std::move(sort));
  item({.Caption = "&Raise entry",
        .Shortcut = "Alt+F7",
        .Call = [this] { model_.Raise(); },
        .Enabled = [this] { return model_.CurrentPos() >= 2; }});
  item({.Caption = "&Lower entry",
        .Shortcut = "Alt+F8",
        .Call = [this] { model_.Lower(); },
        .Enabled = [this] { return CanLower(); }});
  item({.Caption = "Sh&ow all securities",
        .Shortcut = "Ctrl+A",
        .WindowKey = true,
        .Call = [this] { ToggleShowAll(); },
        .Checkable = true,
        .Checked = [this] { return model_.ShowAll; }});
  popup_->addSeparator();
  item({.Caption = "&Update these prices...",
        .Shortcut = "F7",
        .WindowKey = true,
        .Call = [this] { UpdatePrices(); },
        .Enabled = haveRows});
  item({.Caption = "Update C&ompanies files...",
        .Shortcut = "F9",
        .WindowKey = true,
        .Call = [this] { UpdateCompanies(); },
        .Enabled = [this, haveRows] { return haveRows() && bool(OnUpdateCompanies); }});
  item({.Caption = "Update &Total Value file...", .Call = [this] { UpdateTotalValueFile(); }});
  popup_->addSeparator();
  item(LockFileItem(fkPortfolio));
  // The file items follow.
  popup_->addSeparator();
}

// Brings the buttons, the date box and the view switches into line with the model. It has to
// follow whatever changes the view, the position, the row count or the sort, since the enabling
// conditions read those.
void TEnterPortPrices::UpdateCommands() {
  commands_->Refresh();
  const bool prices = model_.View == 0;
  date_->setEnabled(prices);
  showAllButton_->setText(model_.ShowAll ? "All names" : "Current");
  if (QToolButton* next = Button("Next")) next->setToolTip(FromCp1252(model_.NextHint()));
  pricesView_->setChecked(prices);
  ratiosView_->setChecked(!prices);
}

// --- Columns, rows and layout.

QString TEnterPortPrices::Title() const { return label_->text(); }

// Sets up both grids for the current view. The price headings contain the two price dates, so this
// has to run again after a date change as well as after a change of view.
void TEnterPortPrices::DefineColumns() {
  const bool prices = model_.View == 0;
  grid_->SetHeaderRows(2);
  grid_->SetColCount(prices ? 6 : 4);
  grid_->AddStringColumn(0, 24, 'L', std::string("\bSecurity"));
  grid_->AddStringColumn(1, 6, 'L', std::string("\bCode"));
  grid_->SetColumnSortable(0);
  grid_->SetColumnSortable(1);
  rows_->Aligns = {'L', 'L'};
  if (prices) {
    grid_->AddRealColumn(2, 12, 'C', "      " + portfolio_.PriceDate + "\b       Current", 3);
    grid_->AddStringColumn(3, 12, 'C',
                           "      " + portfolio_.PreviousPriceDate + "\b      Previous");
    grid_->AddStringColumn(4, 11, 'C', "\b     Change");
    grid_->AddStringColumn(5, 8, 'C', "     (%)\b Change");
  } else {
    grid_->AddRealColumn(2, 12, 'C', "\bPE ratio", 3);
    grid_->AddRealColumn(3, 12, 'C', "(%)\bYield", 3);
  }
  for (int col = 2; col < grid_->ColCount(); ++col) grid_->SetColumnUnsortable(col);
  // Covers just the number columns that are typed into: column 2 for prices, columns 2 and 3 for
  // ratios. The previous price and the changes are plain text cells.
  for (int col = 2; col < (prices ? 3 : 4); ++col) {
    grid_->SetTrimDecimalZeros(col);
    grid_->SetFractionsAllowed(col);
  }
  // The total line sits under the name and code, and under the prices.
  totals_->SetColCount(5);
  totals_->SetRowCount(1);
  // The total caption spans two grid columns and the line between them: widths of 170 and 50 with
  // a 1-pixel line give 221. From there, total column n takes the width of grid column n + 1.
  const int nameWidth = grid_->ColWidth(0) + grid_->ColWidth(1) + grid_->GridLineWidth();
  totals_->AddStringColumn(0, 30, 'L', "");
  totals_->SetColWidth(0, nameWidth);
  for (int col = 1; col < 5 && prices; ++col) {
    totals_->AddStringColumn(col, 10, 'L', "");
    totals_->SetColWidth(col, grid_->ColWidth(col + 1));
  }
}

void TEnterPortPrices::FillRow(int row) {
  const int pos = grid_->RowToRecord(row);
  // Rows below the last record are blanked, as they may still hold text from a longer list or
  // another scroll position.
  if (pos < 1 || pos > model_.Count()) {
    for (int col = 0; col < grid_->ColCount(); ++col) grid_->SetTextCell(col, row, "");
    return;
  }
  const TPriceRow r = model_.Row(pos);
  grid_->SetTextCell(0, row, r.Name);
  grid_->SetCellMarks(0, row, r.TargetMark, r.StopMark);
  grid_->SetTextCell(1, row, r.Code);
  if (model_.View == 0) {
    grid_->SetRealCell(2, row, r.Price);
    grid_->SetTextCell(3, row, FormatNumber(r.Previous, 12, 3, false, false, false));
    grid_->SetTextCell(4, row, FormatNumber(r.Change, 11, 3, false, false, false));
    grid_->SetTextCell(5, row, FormatNumber(r.Percent, 6, 1, false, true, true));
  } else {
    grid_->SetRealCell(2, row, r.PERatio);
    grid_->SetRealCell(3, row, r.Yield);
  }
}

void TEnterPortPrices::FillRows() {
  for (int row = grid_->HeaderRows(); row < grid_->RowCount(); ++row) FillRow(row);
  marks_->update();
}

// Not while the grid paints: the arrow's cells are repainted at once.
void TEnterPortPrices::Refill() {
  grid_->SetSortColumn(model_.SortColumn());
  FillRows();
  grid_->update();
  ShowTotals();
  UpdateCommands();
}

void TEnterPortPrices::ShowTotals() {
  // The total needs both the prices view and the user's option. LayOut tests the same pair when it
  // shares out the height, so the two conditions have to stay alike.
  const bool shown = model_.View == 0 && MiscPres.Total;
  totals_->setVisible(shown);
  if (!shown) return;
  const TPriceTotals t = model_.Totals();
  totals_->SetTextCell(0, 0, "Total portfolio value:");
  totals_->SetTextCell(1, 0, FormatNumber(t.Value, 11, 2, false, true, true));
  totals_->SetTextCell(2, 0, FormatNumber(t.Previous, 11, 2, false, true, true));
  totals_->SetTextCell(3, 0, FormatNumber(t.Change, 10, 2, false, false, true));
  totals_->SetTextCell(4, 0, FormatNumber(t.Percent, 6, 1, false, true, true));
  totals_->update();
  // The total's own mark is drawn by the strip, which has to repaint along with the figures.
  marks_->update();
}

// Places everything from the font height and the window size. Columns come first because the fit
// depends on their widths, and the positions follow from the fitted grid.
void TEnterPortPrices::LayOut() {
  DefineColumns();
  label_->RenewFont();
  label_->adjustSize();
  const int rowHeight = QFontMetrics(grid_->font()).height() + 4;
  const int headerHeight = 2 * rowHeight;
  const bool total = model_.View == 0 && MiscPres.Total;
  const int panelTop = label_->y() + label_->height() + 6;
  const int gridTop = panelTop + panel_->height() + 8;
  const int markWidth = rowHeight;
  const int barWidth = rowHeight;
  const int viewWidth = viewBar_->sizeHint().width() + 10;
  // The total line's room below the grid; without it the grid takes one
  // more row there.
  const int totalRoom = rowHeight + 8;
  // Applies one trial height to the grid. With a row height of 20 and 460 pixels, 420 remain below
  // the header; at 21 a row, with its line, that makes 20 body rows. Without the total line one
  // more is added, and its 21 pixels fit in the 28 kept free below. The body count is held between
  // 2 and the model's maximum before that extra row.
  const auto setRows = [&](int rowsHeight) {
    const int room = rowsHeight - headerHeight;
    const int bodyRows = std::clamp(room / (rowHeight + 1), 2, TPortPrices::kMaxRows);
    grid_->SetDefaultRowHeight(rowHeight);
    grid_->SetRowCount(bodyRows + 2 + (total ? 0 : 1));
    for (int row = 0; row < 2; ++row) grid_->SetRowHeight(row, rowHeight);
    grid_->SetRecordCount(model_.Count());
    FillRows();
    scrollBar_->SyncToGrid();
  };
  // The marks stand left of the grid and the view bar right of the block.
  const QSize room(width() - markWidth - viewWidth, height() - gridTop - totalRoom);
  const TGridFit fit = FitGrid(*grid_, *scrollBar_, barWidth, room, setRows);
  totals_->SetDefaultRowHeight(rowHeight);
  totals_->resize(fit.Width, totals_->sizeHint().height());

  const int blockWidth = markWidth + fit.Width + fit.BarWidth;
  // The tool bar is centred over the grid block and may be the wider, as
  // far as the window leaves room.
  const int overhang = std::max((panel_->width() - blockWidth + 1) / 2, 0);
  const int free = std::max(width() - viewWidth - blockWidth, 0);
  // Centres the block but shifts it right if the wider tool bar would stick out on the left,
  // though never beyond the free width. With a block of 600, a panel of 701 and 60 free, the
  // overhang is 51, so the block starts at 51 and the panel at 1.
  const int left = std::min(std::max(free / 2, overhang), free);
  const int totalTop = gridTop + fit.Height + 4;
  // The mark strip reaches down past the grid to the total line when that is shown, so that its
  // mark has room.
  const int blockBottom = total ? totalTop + totals_->height() : gridTop + fit.Height;
  marks_->setGeometry(left, gridTop, markWidth, blockBottom - gridTop);
  grid_->move(left + markWidth, gridTop);
  scrollBar_->setGeometry(left + markWidth + fit.Width, gridTop, barWidth, fit.RowsHeight);
  totals_->move(left + markWidth, totalTop);
  panel_->move(std::max(left + (blockWidth - panel_->width()) / 2, 0), panelTop);
  viewBar_->move(left + blockWidth + 10, gridTop);
  viewBar_->resize(viewBar_->sizeHint());
  // The client area keeps the grid's fewest room with the total line and
  // the view bar; more rows only fill what the window has. In width the
  // marks, the record bar and the view bar stand beside a sliver of grid:
  // the grid scrolls sideways in what the tiling or the user leaves it, and
  // a wider tool bar is cut at the right.
  const int bottom = gridTop + std::max(fit.Fewest.height() + totalRoom, viewBar_->height());
  setMinimumSize(markWidth + fit.Fewest.width() + viewWidth, bottom + 8);
  cover_->KeepOnTop();
  grid_->SetSortColumn(model_.SortColumn());
  ShowTotals();
  marks_->update();
}

void TEnterPortPrices::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (GenSwitch().Closing) return;
  // Read before LayOut, which sets the grid's row and record counts anew, and restored afterwards.
  // Position 0 means there is no row to return to.
  const int pos = model_.CurrentPos();
  LayOut();
  if (pos > 0) model_.GoTo(pos);
}

// --- Views and refreshing.

void TEnterPortPrices::SetView(int view) {
  // Any value but 1 becomes 0, which also keeps the index within the two-element place arrays.
  view = view == 1 ? 1 : 0;
  placeRecord_[model_.View] = model_.CurrentPos();
  placeTop_[model_.View] = grid_->TopOffset();
  // Saved only when leaving the ratios view, since the prices view has a single selectable column
  // and would overwrite the choice between PE ratio and yield.
  if (model_.View == 1) ratioCol_ = grid_->Col();
  // Has to come before the view changes: EditOver picks the field by the current view, so a price
  // finished after the switch would be taken for a PE ratio.
  grid_->EndCellEdit();
  model_.View = view;
  label_->setText(view == 0 ? "Portfolio Update: Current prices"
                            : "Portfolio Update: PE ratios / Yields");
  setProperty("twHelpContext", view == 0 ? kHelpPrices : kHelpRatios);
  LayOut();
  grid_->SetCellEditing(true);
  grid_->SetTopRecord(placeTop_[view]);
  // A view not visited yet, or reset by a full reload, has place 0 and starts at the first record.
  model_.GoTo(std::max(placeRecord_[view], 1));
  // The yield column is reached by sending the grid a Right key, which it handles before sendEvent
  // returns.
  if (view == 1 && ratioCol_ == kPriceCol + 1) {
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(grid_, &right);
  }
  UpdateCaption();
  UpdateCommands();
}

void TEnterPortPrices::PrepareRaise() { cover_->Cover(); }

void TEnterPortPrices::FinishRaise() {
  // The totals are brought up to date while the cover still hides the contents.
  ShowTotals();
  cover_->hide();
  UpdateCommands();
  RowChanged();
  grid_->setFocus();
}

void TEnterPortPrices::RefreshFromPortfolio() {
  label_->RenewFont();
  if (ReloadAll) {
    // The position is given up before the list is rebuilt, and the saved places are cleared
    // because they refer to records of the old list.
    model_.GoTo(0);
    model_.BuildDisplayList();
    placeRecord_[0] = placeRecord_[1] = 0;
    LayOut();
    model_.GoTo(1);
  } else {
    model_.BuildDisplayList();
    // Without a full reload the layout and saved places stay, but the headings are renewed for the
    // price dates.
    DefineColumns();
  }
  ShowDate();
  Refill();
  scrollBar_->SyncToGrid();
}

void TEnterPortPrices::ApplyShowAllSecurities() {
  // Takes the setting from the options again, replacing whatever ToggleShowAll chose for this
  // window alone.
  model_.ShowAll = MiscPres.AllSecurities;
  model_.BuildDisplayList();
  LayOut();
  Refill();
}

void TEnterPortPrices::UpdateCaption() {
  frame_->SetCaption(WindowCaption(fkPortfolio, "Portfolio Update"));
}

void TEnterPortPrices::ShowDate() { date_->setText(FromCp1252("  " + portfolio_.PriceDate)); }

// --- Editing.

void TEnterPortPrices::EditOver(int col, int row) {
  const int pos = grid_->RowToRecord(row);
  const double value = grid_->GetRealCell(col, row);
  // The same column number means a different field in each view, so both are needed to choose
  // where the value goes.
  if (model_.View == 0 && col == kPriceCol)
    model_.EditPrice(pos, value);
  else if (model_.View == 1 && col == kPriceCol)
    model_.EditPERatio(pos, value);
  else if (model_.View == 1 && col == kPriceCol + 1)
    model_.EditYield(pos, value);
  // One typed value can alter the row's change and percentage as well as the total, so everything
  // is shown afresh.
  Refill();
}

void TEnterPortPrices::EnterTypedDate() {
  const bool taken = model_.EnterDate(ToCp1252(date_->text()));
  // Runs whether or not the date was taken, so a refused entry is replaced by the portfolio's
  // present date.
  ShowDate();
  if (taken) {
    DefineColumns();
    Refill();
  }
}

void TEnterPortPrices::ToggleShowAll() {
  // Changes this window's model only and leaves the stored option as it is. The number of records
  // may change, hence the new layout.
  model_.ShowAll = !model_.ShowAll;
  model_.BuildDisplayList();
  LayOut();
  Refill();
}

void TEnterPortPrices::UpdatePrices() {
  if (model_.WarnLocked()) return;
  // A false result ends the command with the display untouched; otherwise the date, the headings
  // and the rows may all be new.
  if (!update_.Run(model_, AskSource)) return;
  ShowDate();
  DefineColumns();
  Refill();
}

void TEnterPortPrices::UpdateCompanies() {
  if (!OnUpdateCompanies) return;
  model_.Interactive = true;
  OnUpdateCompanies();
  // Also after Cancel: the user has seen the offer.
  portfolio_.PricesNotCopied = false;
}

void TEnterPortPrices::AskCopyPrices() {
  model_.AskCopyPrices(bool(OnUpdateCompanies), [this] { UpdateCompanies(); });
}

void TEnterPortPrices::UpdateTotalValueFile() {
  // The question appears only when there is no totals file, and the options open only after a Yes
  // with that call bound.
  if (!portfolio_.HasTotalsFile() &&
      TaskMsgDlg("No Totals File",
                 "Daily or weekly total Portfolio values can be stored in a Companies file"
                 " (usually one called Totals" +
                     DottedExtension(fkCompanies) +
                     ").\r\rDo you want to select a Companies file to store the total "
                     "Portfolio value now?",
                 false, MsgKind::Confirmation, mbYesNo) == mrYes &&
      OnFileOptions)
    OnFileOptions();
  // Asked again because the user may have chosen a file in the options just now.
  if (portfolio_.HasTotalsFile()) portfolio_.UpdateTotalEntry({.ShowMessages = true});
}

// --- Events.

void TEnterPortPrices::RowChanged() {
  marks_->update();
  UpdateCommands();
  // The marks and commands are refreshed in any case, but the shared status bar and current
  // security belong to the active window.
  if (!active_) return;
  const int pos = model_.CurrentPos();
  if (pos >= 1) {
    const TPriceRow row = model_.Row(pos);
    GenSwitch().SetCurrentSecurity(row.Name, row.Code, fkPortfolio);
    GenSwitch().ShowGridPosition(pos, model_.Count(), TPortPrices::kMaxRows);
  } else {
    GenSwitch().ClearStatusBar();
    GenSwitch().ShowGridPosition(0, 0, TPortPrices::kMaxRows);
  }
}

void TEnterPortPrices::SetActive(bool active) {
  // Repeated notices of the same state are ignored, so becoming active reports the row once.
  if (active == active_) return;
  active_ = active;
  if (active) {
    GenSwitch().SetReportHelpKind(fkPortfolio);
    RowChanged();
  } else if (!GenSwitch().Closing) {
    grid_->ShowSortButtons(false);
    grid_->EndCellEdit();
  }
}

bool TEnterPortPrices::eventFilter(QObject* watched, QEvent* event) {
  const bool inGrid = watched == grid_ || (watched && watched->parent() == grid_);
  if (inGrid && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Enter on the last record can lead straight on to the Companies update, if the model agrees.
    // The key itself is passed on, so the grid still handles it.
    if (enter && model_.Count() > 0 && model_.CurrentPos() == model_.Count() &&
        model_.EndOfListUpdatesCompanies()) {
      // The grid stores the typed price first; the update follows it.
      QMetaObject::invokeMethod(
          this, [this] { UpdateCompanies(); }, Qt::QueuedConnection);
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TEnterPortPrices::contextMenuEvent(QContextMenuEvent* event) {
  // The states are refreshed just before the menu opens, so its items match the current row and
  // view.
  UpdateCommands();
  popup_->exec(event->globalPos());
}

// --- The main window's Edit menu.

bool TEnterPortPrices::Offers(TEntryCall call) const {
  switch (call) {
    case TEntryCall::SortByName:
    case TEntryCall::SortByDate:
    case TEntryCall::SortManually:
    case TEntryCall::RaiseEntry:
    case TEntryCall::LowerEntry:
      return true;
    default:
      return false;
  }
}

// Compares the model's sort letter: A for name, C for code, M for manual order. The date entry
// stands for the code sort here, as it does in Run.
bool TEnterPortPrices::Ticks(TEntryCall call) const {
  switch (call) {
    case TEntryCall::SortByName:
      return model_.SortLetter() == 'A';
    case TEntryCall::SortByDate:
      return model_.SortLetter() == 'C';
    case TEntryCall::SortManually:
      return model_.SortLetter() == 'M';
    default:
      return false;
  }
}

void TEnterPortPrices::Run(TEntryCall call) {
  switch (call) {
    case TEntryCall::SortByName:
      model_.SortBy('A');
      break;
    case TEntryCall::SortByDate:  // the second sort key: this window's codes
      model_.SortBy('C');
      break;
    case TEntryCall::SortManually:
      model_.SortBy('M');
      break;
    case TEntryCall::RaiseEntry:
      model_.Raise();
      break;
    case TEntryCall::LowerEntry:
      model_.Lower();
      break;
    default:
      break;
  }
  // The sort or the position may have changed, and with them the ticks and the Up and Down
  // buttons.
  UpdateCommands();
}

}  // namespace tw
