/*
 * Runs a check list, its Specify button and a stack of settings pages as views of one model. A
 * click, a tick or Enter on a row calls the model and then Changed, which fills everything again
 * with loading_ set, so that the signals this sends are dropped. Showing takes the same route
 * after PrepareModel, while ToggleSettings only opens or closes the pages and moves the window.
 */
#include "chartui/ui/PlotListDlg.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>

#include "base/UiPort.h"

namespace tw {

namespace {

// Opened settings pages move the dialog up until it ends this far
// above the bottom of the screen, or reaches the top.
constexpr int kBottomClearance = 50;
constexpr int kListHeight = 154;

QString SpecifyHint(bool expanded) {
  return QString(expanded ? "Hide" : "Show") + " settings of lines to be plotted";
}

}  // namespace

TPlotListDlg::TPlotListDlg(QWidget* owner, TPlotListModel& model, const QString& caption,
                           int helpContext)
    : TOkCancelDialog(owner), model_(model) {
  CentreWhenShown();
  setWindowTitle(caption);
  HelpContext = helpContext;
  select_ = new QGroupBox(" Select ");
  auto* row = new QHBoxLayout(select_);
  list_ = new QListWidget;
  list_->setObjectName("CheckList");
  list_->setFixedHeight(kListHeight);
  list_->installEventFilter(this);
  specify_ = new QPushButton("Specify");
  specify_->setObjectName("SpecifyBtn");
  row->addWidget(list_, 1);
  row->addWidget(specify_, 0, Qt::AlignBottom);
  pages_ = new QStackedWidget;
  pages_->addWidget(new QWidget);  // no row selected: an empty area
  Body()->addWidget(select_);
  Body()->addWidget(pages_);
  // The button box comes from the base class, whose constructor must have made it by now.
  auto* buttons = findChild<QDialogButtonBox*>();
  apply_ = buttons->addButton("Apply", QDialogButtonBox::ApplyRole);
  apply_->setObjectName("ApplyBtn");
  // The fixed-size constraint keeps the dialog at its size hint, so hiding the pages shrinks it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  connect(specify_, &QPushButton::clicked, this, &TPlotListDlg::ToggleSettings);
  connect(apply_, &QPushButton::clicked, this, [this] {
    model_.Apply();
    Changed();
  });
  connect(list_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (loading_) return;
    model_.ClickCheck(list_->row(item), item->checkState() == Qt::Checked);
    Changed();
  });
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (loading_ || row < 0) return;
    model_.ClickRow(row);
    Changed();
    RowClicked(row);
  });
}

void TPlotListDlg::AddPage(QWidget* page) { pages_->addWidget(page); }

void TPlotListDlg::AddBesideList(QWidget* widget) {
  // The cast relies on the constructor giving select_ a QHBoxLayout. Position 1 comes right after
  // the list, so a widget added later lands ahead of one added earlier.
  auto* row = static_cast<QHBoxLayout*>(select_->layout());
  row->insertWidget(1, widget, 0, Qt::AlignTop);
}

void TPlotListDlg::FillList() {
  const TPlotCheckList& rows = model_.List;
  // Flags are set only on a rebuild, so a model that keeps its row count must keep its headers at
  // the same rows.
  if (list_->count() != rows.Count()) {
    list_->clear();
    for (int i = 0; i < rows.Count(); ++i) {
      auto* item = new QListWidgetItem(list_);
      Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
      if (!rows.Row(i).Header) flags |= Qt::ItemIsUserCheckable;
      item->setFlags(flags);
    }
  }
  for (int i = 0; i < rows.Count(); ++i) {
    QListWidgetItem* item = list_->item(i);
    const TCheckRow& row = rows.Row(i);
    const QString caption = QString::fromStdString(row.Caption);
    // A caption is written again only when it changed, so the row keeps
    // its place under the user's eye.
    if (item->text() != caption) item->setText(caption);
    if (!row.Header) item->setCheckState(row.Checked ? Qt::Checked : Qt::Unchecked);
  }
  list_->setCurrentRow(rows.Selected);
}

void TPlotListDlg::Changed() {
  loading_ = true;
  LoadPages();
  FillList();
  // ModelPage's -1 selects the empty page 0, and its page 2 is stack index 3.
  pages_->setCurrentIndex(ModelPage() + 1);
  apply_->setEnabled(model_.ApplyEnabled);
  ShowSettings();
  loading_ = false;
}

void TPlotListDlg::ShowSettings() {
  pages_->setVisible(model_.SpecExpanded);
  specify_->setIcon(
      style()->standardIcon(model_.SpecExpanded ? QStyle::SP_ArrowUp : QStyle::SP_ArrowDown));
  specify_->setToolTip(SpecifyHint(model_.SpecExpanded));
}

void TPlotListDlg::ToggleSettings() {
  model_.SpecExpanded = !model_.SpecExpanded;
  // The top is noted before FitOpened moves the dialog, so that closing can put it back.
  if (model_.SpecExpanded) savedTop_ = y();
  ShowSettings();
  if (!isVisible()) return;
  if (model_.SpecExpanded)
    FitOpened();
  else
    move(x(), savedTop_);
}

void TPlotListDlg::FitOpened() {
  if (!isVisible()) return;
  // The layout is brought up to date first, or the frame height could still be the one without the
  // pages.
  layout()->activate();
  // Up in the steps the dialog always moved by, until it fits.
  const int bottom = screen()->geometry().height() - kBottomClearance;
  // On a screen 1080 high, bottom is 1030, and a frame 700 high at top 400 steps up to 328. A step
  // from 2 to -2 ends at 0 through the max below.
  int top = y();
  while (top > 0 && top + frameGeometry().height() > bottom) top -= 4;
  move(x(), std::max(top, 0));
}

void TPlotListDlg::showEvent(QShowEvent* event) {
  PrepareModel();
  Changed();
  TOkCancelDialog::showEvent(event);
  savedTop_ = y();
  OkButton()->setFocus();
}

void TPlotListDlg::OkClicked() {
  model_.Ok();
  done(mrOk);
}

void TPlotListDlg::done(int result) {
  // The next showing starts as a fresh one: nothing to apply yet.
  model_.ApplyEnabled = false;
  TOkCancelDialog::done(result);
}

bool TPlotListDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      model_.ToggleSelected();
      Changed();
      // Enter is consumed here, so it does not also press the dialog's default button.
      return true;
    }
  }
  return TOkCancelDialog::eventFilter(watched, event);
}

}  // namespace tw
