/*
 * Runs a list page whose subclass supplies the row texts and the edit dialog. An edit goes from
 * the current row through EditItem to rules_, and FillPage then shows the result; a reset ends in
 * the same refill. The subclass constructor is expected to call UseDelegate, which gives the list
 * its row painter.
 */
#include "shell/ui/OptionsPlotList.h"

#include <QHBoxLayout>

#include "base/ui/ListItemHeight.h"
#include "shell/ui/OptionsPlotDelegate.h"

namespace tw {

namespace {

constexpr int kShownRows = 12;

}  // namespace

// items_ is kept as a reference, so the vector passed in must outlive the page. Rows can't be
// called here, as the subclass doesn't exist yet; the items carry their plain names until Fill
// replaces them.
TOptionsPlotList::TOptionsPlotList(TPresOptionsHost& host, const QString& title,
                                   const QString& group, const std::vector<TPlotListItem>& items)
    : TOptionsPage("Options Plot", title), rules_(host), items_(items) {
  auto* box = new QVBoxLayout(AddGroup(group));
  list_ = new QListWidget;
  list_->setObjectName("ItemListBox");
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (const auto& item : items_) list_->addItem(Text(item.Name));
  box->addWidget(list_);
  auto* buttons = new QHBoxLayout;
  setDefault_ = new QPushButton("Set defaults");
  setDefault_->setObjectName("SetDefaultBtn");
  setDefault_->setToolTip("Set normal values for highlighted item");
  buttons->addWidget(setDefault_);
  buttons->addStretch(1);
  box->addLayout(buttons);
  connect(setDefault_, &QPushButton::clicked, this, [this] { SetDefaultBtnClick(); });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { SetDefaultBtnClick(); });
  RunDialog = [](QDialog& dialog) { return dialog.exec(); };
  reset_ = AddResetBox([this] {
    rules_.ResetDefaults();
    FillPage();
  });
}

void TOptionsPlotList::UseDelegate(std::function<int()> strip, bool scales) {
  // setItemDelegate doesn't take ownership; the list as parent is what deletes the delegate.
  list_->setItemDelegate(new TPlotRowDelegate(std::move(strip), scales, list_));
}

void TOptionsPlotList::showEvent(QShowEvent* event) {
  TOptionsPage::showEvent(event);
  // Selects the first row when there is no current one, so that the button has an item to edit. A
  // row chosen earlier is kept.
  if (list_->currentRow() < 0) list_->setCurrentRow(0);
}

void TOptionsPlotList::Fill() {
  const int itemHeight = ListItemHeight(logicalDpiY());
  // Twelve rows and 4 pixels more: items 16 high give 196.
  list_->setFixedHeight(kShownRows * itemHeight + 4);
  const std::vector<std::string> rows = Rows(ChartDefaults);
  // Stops at the shorter of the two, so a differing number of texts can't reach past the list or
  // the vector.
  for (int i = 0; i < list_->count() && i < static_cast<int>(rows.size()); ++i) {
    const QString text = Text(rows[i]);
    if (list_->item(i)->text() != text) list_->item(i)->setText(text);
  }
  reset_->setChecked(IsDefaultChartOptions(ChartDefaults));
  // The strip colour is not part of the row text, so a change of it alone would leave the old
  // picture standing without this repaint.
  list_->viewport()->update();
}

void TOptionsPlotList::SetDefaultBtnClick() {
  const int row = list_->currentRow();
  if (row < 0 || row >= static_cast<int>(items_.size())) return;
  const std::optional<TOptChartDefaults> edited = EditItem(items_[row], ItemInstance(items_, row));
  // No value means the dialog was not confirmed; the settings and the page stay as they are.
  if (!edited) return;
  rules_.TakeDefaults(*edited);
  FillPage();
}

}  // namespace tw
