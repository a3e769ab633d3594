/*
 * Shows a list of chart names and one comparison name for editing, while the rules stay in the
 * model. Each tool bar action goes through Run, which calls a model method and then has ShowNames
 * rebuild both lists and the enabled states from the model. Row and focus changes travel the other
 * way, into the model, and showing_ keeps those a rebuild causes from being taken for the user's.
 * The model is activated at the first showing, and accepted when OK closes the dialog.
 */
#include "chartwin/ui/ScreenNamesDlg.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "base/MessageBox.h"
#include "base/ui/Cp1252.h"
#include "chartwin/ui/ChartNameDlg.h"

namespace tw {

namespace {

constexpr int kHelpContext = 5340;
constexpr int kAddHelpContext = 5344;
constexpr int kListWidth = 220;

QAction* MakeItem(QToolBar* bar, const QString& caption, const QString& hint) {
  QAction* action = bar->addAction(caption);
  action->setToolTip(hint);
  action->setStatusTip(hint);
  return action;
}

}  // namespace

TScreenNamesDlg::TScreenNamesDlg(TScreenNamesModel& model, TChartNameDlg* nameDialog,
                                 QWidget* parent)
    : TOkCancelDialog(parent), model_(model), nameDialog_(nameDialog) {
  setObjectName(QStringLiteral("ScreenNamesDlg"));
  setWindowTitle(QStringLiteral("Screen Names"));
  HelpContext = kHelpContext;
  auto* bar = new QToolBar(this);
  add_ = MakeItem(bar, QStringLiteral("Add"), QStringLiteral("Add a new name"));
  delete_ = MakeItem(bar, QStringLiteral("Delete"), QStringLiteral("Delete an existing name"));
  up_ = MakeItem(bar, QStringLiteral("Up"), QStringLiteral("Move highlighted entry up one"));
  down_ = MakeItem(bar, QStringLiteral("Down"), QStringLiteral("Move highlighted entry down one"));
  Body()->addWidget(bar);

  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(0);
  nameBox_ = new QListWidget(this);
  nameBox_->setToolTip(QStringLiteral("Names for charts (active name highlighted)"));
  // One height serves the labels, the items and both boxes, which keeps each number level with its
  // name. It is kept as a member because ShowNames needs it again for every item it makes.
  rowHeight_ = fontMetrics().height() + 4;
  const int rowHeight = rowHeight_;
  auto* labels = new QVBoxLayout;
  labels->setSpacing(0);
  // The list draws its first row inside its frame, so the labels start lower by the frame's width.
  labels->setContentsMargins(0, nameBox_->frameWidth(), 0, 0);
  for (int n = 1; n <= TScreenNamesModel::kNames; ++n) {
    auto* label = new QLabel(QString::number(n) + QStringLiteral(":"), this);
    label->setFixedHeight(rowHeight);
    labels->addWidget(label);
    rowLabels_ << label;
  }
  labels->addStretch();
  nameBox_->setFixedHeight(TScreenNamesModel::kNames * rowHeight + 2 * nameBox_->frameWidth());
  nameBox_->setMinimumWidth(kListWidth);
  grid->addLayout(labels, 0, 0);
  grid->addWidget(nameBox_, 0, 1);
  auto* compareLabel = new QLabel(QStringLiteral("&Compare with:"), this);
  comparisonBox_ = new QListWidget(this);
  comparisonBox_->setToolTip(QStringLiteral("Plot comparisons between names and this name"));
  comparisonBox_->setFixedHeight(rowHeight + 2 * comparisonBox_->frameWidth());
  compareLabel->setBuddy(comparisonBox_);
  grid->addWidget(compareLabel, 1, 1);
  grid->addWidget(comparisonBox_, 2, 1);
  Body()->addLayout(grid);
  for (QListWidget* list : {nameBox_, comparisonBox_}) {
    list->installEventFilter(this);
    list->setUniformItemSizes(true);
  }
  connect(add_, &QAction::triggered, this, [this] { Run(&TScreenNamesModel::Add); });
  connect(delete_, &QAction::triggered, this, [this] { Run(&TScreenNamesModel::Delete); });
  connect(up_, &QAction::triggered, this, [this] { Run(&TScreenNamesModel::Up); });
  connect(down_, &QAction::triggered, this, [this] { Run(&TScreenNamesModel::Down); });
  // Clearing and refilling the list emits this signal too. Those rows are passing states of a
  // rebuild and must not reach the model as a choice.
  connect(nameBox_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!showing_) model_.SelectRow(row);
    up_->setEnabled(model_.CanUp());
  });
  // The caller and the help context are set at each call rather than once here; without a name
  // dialog the hook does nothing.
  model_.BeforeNameDialog = [this] {
    if (!nameDialog_) return;
    nameDialog_->CallerDialog = this;
    nameDialog_->Model().HelpContext = kAddHelpContext;
  };
  CentreWhenShown();
}

// Qt sends a show event whenever the dialog becomes visible again, so activated_ limits Activate
// to the first one.
void TScreenNamesDlg::showEvent(QShowEvent* event) {
  TOkCancelDialog::showEvent(event);
  if (activated_) return;
  activated_ = true;
  model_.Activate();
  ShowNames();
}

// Gaining the focus is what makes a list the one the actions work on. The event goes on to the
// base class in either case, so the list still handles its own focus.
bool TScreenNamesDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn && !showing_) {
    model_.EnterList(watched == comparisonBox_);
    ShowNames();
  }
  return TOkCancelDialog::eventFilter(watched, event);
}

void TScreenNamesDlg::Run(void (TScreenNamesModel::*action)()) {
  (model_.*action)();
  ShowNames();
}

void TScreenNamesDlg::ShowNames() {
  showing_ = true;
  nameBox_->clear();
  // Every row as high as a row label, so that each name stands beside its
  // number.
  const auto add = [this](QListWidget* list, const std::string& name) {
    auto* item = new QListWidgetItem(FromCp1252(name), list);
    item->setSizeHint(QSize(0, rowHeight_));
  };
  for (int n = 1; n <= model_.NameCount(); ++n) add(nameBox_, model_.ScreenNames[n].Name);
  nameBox_->setCurrentRow(model_.Row());
  comparisonBox_->clear();
  const std::string& compared = model_.ScreenNames[TScreenNamesModel::kComparison].Name;
  if (!compared.empty()) add(comparisonBox_, compared);
  // The comparison list holds one item at most, so its current row is 0 or, for none, -1.
  comparisonBox_->setCurrentRow(model_.ComparisonSelected() ? 0 : -1);
  QListWidget* active = model_.ComparisonActive() ? comparisonBox_ : nameBox_;
  // This can send a FocusIn straight back to eventFilter; showing_ is still set then, which stops
  // a second rebuild inside this one.
  if (isVisible() && !active->hasFocus()) active->setFocus();
  add_->setEnabled(model_.CanAdd());
  delete_->setEnabled(model_.CanDelete());
  up_->setEnabled(model_.CanUp());
  down_->setEnabled(model_.CanDown());
  showing_ = false;
}

// Accept comes before done, so the model is up to date when the dialog closes.
void TScreenNamesDlg::OkClicked() {
  model_.Accept();
  done(mrOk);
}

}  // namespace tw
