/*
 * Two-way link between a list widget and the model's choice of days. A change of selection is
 * written into the model row by row, then Draw copies the choice, the tick and the counts back, so
 * the widgets end up showing what the model decided. List row i stands for the model's day i, so
 * the rows must stay in the order Names gave them.
 */
#include "download/ui/LoadDaysDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "base/UiPort.h"
#include "base/ui/PathText.h"

namespace tw {

namespace {

constexpr int kHelpContext = 3424;
constexpr int kListRows = 10;

}  // namespace

TLoadDaysDlg::TLoadDaysDlg(TLoadDaysModel& model, QWidget* owner)
    : TOkCancelDialog(owner), model_(model) {
  setObjectName("LoadDaysDlg");
  setWindowTitle("Download prices files");
  HelpContext = kHelpContext;
  days_ = new QListWidget;
  days_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  days_->setToolTip("Highlight files to download (press Ctrl & click files to multi-select)");
  days_->setMinimumHeight(kListRows * days_->fontMetrics().height());
  // Fill comes before Names is read: the rows are added once here, and later code reaches them by
  // index alone.
  model_.Fill();
  for (const std::string& name : model_.Names()) days_->addItem(PathText(name));
  loadAll_ = new QCheckBox("Load &all days not already loaded");
  loadAll_->setToolTip("Highlight all files not already downloaded");
  auto* grid = new QGridLayout;
  const char* captions[] = {"Total days", "Already downloaded", "This download"};
  for (int k = 0; k < 3; ++k) {
    grid->addWidget(new QLabel(captions[k]), k, 0);
    counts_[k] = new QLabel;
    counts_[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(counts_[k], k, 1);
  }
  Body()->addWidget(days_);
  Body()->addWidget(loadAll_);
  Body()->addLayout(grid);
  connect(days_, &QListWidget::itemSelectionChanged, this, &TLoadDaysDlg::SelectionChanged);
  // The clicked signal comes from the user and not from setChecked, so Draw can set the tick
  // without coming back here.
  connect(loadAll_, &QCheckBox::clicked, this, [this](bool on) {
    model_.SetLoadAll(on);
    Draw();
  });
  CentreWhenShown(days_);
  Draw();
}

bool TLoadDaysDlg::ShowModal(TLoadDaysModel& model, QWidget* owner) {
  TLoadDaysDlg dialog(model, owner);
  return dialog.exec() == mrOk;
}

QString TLoadDaysDlg::CountText(int k) const { return counts_[k]->text(); }

// A click, Ctrl-click or Ctrl+A: the list's selection is the choice.
void TLoadDaysDlg::SelectionChanged() {
  if (drawing_) return;
  for (int i = 0; i < days_->count(); ++i) model_.Select(i, days_->item(i)->isSelected());
  Draw();
}

void TLoadDaysDlg::Draw() {
  // setSelected makes the list emit itemSelectionChanged. Without this flag, the first row changed
  // would send a half-drawn selection back into the model.
  drawing_ = true;
  for (int i = 0; i < days_->count(); ++i) days_->item(i)->setSelected(model_.Selected(i));
  loadAll_->setChecked(model_.LoadAll());
  counts_[0]->setNum(model_.TotalDays());
  counts_[1]->setNum(model_.AlreadyDownloaded());
  counts_[2]->setNum(model_.ThisDownload());
  drawing_ = false;
}

// When the model does not accept the choice, the dialog stays open with the focus on the list.
void TLoadDaysDlg::OkClicked() {
  if (model_.Accept())
    done(mrOk);
  else
    days_->setFocus();
}

}  // namespace tw
