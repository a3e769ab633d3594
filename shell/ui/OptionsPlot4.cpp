/*
 * Connects a page of radio buttons, a list and a check box to the chart design settings. A click
 * goes through rules_ into the settings, and Fill goes the other way, reading ChartDesign into the
 * widgets. The period list is on view only while the period method is chosen, and both Fill and
 * the two date buttons' handlers keep it so.
 */
#include "shell/ui/OptionsPlot4.h"

#include <QButtonGroup>
#include <QHBoxLayout>

namespace tw {

TOptionsPlot4::TOptionsPlot4(TPresOptionsHost& host)
    : TOptionsPage("Options Plot", "Chart Design:"), rules_(host) {
  auto* range = new QHBoxLayout(AddGroup(" Date range "));
  auto* methods = new QVBoxLayout;
  allDates_ = new QRadioButton("All &dates");
  allDates_->setObjectName("AllDatesBtn");
  period_ = new QRadioButton("&Period");
  period_->setObjectName("PeriodBtn");
  methods->addWidget(allDates_);
  methods->addWidget(period_);
  methods->addStretch(1);
  periodBox_ = new QListWidget;
  periodBox_->setObjectName("PeriodBox");
  for (const std::string& item : ChartPeriodItems()) periodBox_->addItem(Text(item));
  // Measured from the items, so they must already be in the list: a widest text of 60 pixels and a
  // frame of 1 give 60 + 2 + 24 = 86.
  periodBox_->setFixedWidth(periodBox_->sizeHintForColumn(0) + 2 * periodBox_->frameWidth() + 24);
  periodBox_->setFixedHeight(periodBox_->sizeHintForRow(0) * 8 + 2 * periodBox_->frameWidth());
  range->addLayout(methods);
  range->addWidget(periodBox_);
  range->addStretch(1);

  // The scale buttons need a group box of their own: Qt makes radio buttons with one parent
  // exclusive, so beside the date buttons all four would form a single choice.
  auto* type = new QVBoxLayout(AddGroup(" Scale type "));
  log_ = new QRadioButton("L&ogarithmic");
  log_->setObjectName("LogScaleBtn");
  linear_ = new QRadioButton("Lin&ear");
  linear_->setObjectName("LinScaleBtn");
  type->addWidget(log_);
  type->addWidget(linear_);

  auto* scales = new QVBoxLayout(AddGroup(" Scales "));
  thick_ = new QCheckBox("Dra&w charts with thick lines");
  thick_->setObjectName("ThickBox");
  scales->addWidget(thick_);

  // The signal is clicked and not toggled, so the setChecked calls in Fill don't come back here as
  // choices of the user.
  connect(allDates_, &QRadioButton::clicked, this, [this] {
    rules_.SetAllDates();
    periodBox_->setVisible(false);
  });
  connect(period_, &QRadioButton::clicked, this, [this] {
    // A list can have a current row with nothing selected, so the selection is asked first; -1
    // stands for no period.
    rules_.SetPeriodMethod(periodBox_->selectedItems().isEmpty() ? -1 : periodBox_->currentRow());
    periodBox_->setVisible(true);
    Changed();
  });
  // Unlike clicked, this signal also comes when Fill sets the row, hence the test of Filling.
  connect(periodBox_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!Filling()) rules_.SetPeriod(row);
  });
  connect(log_, &QRadioButton::clicked, this, [this] { rules_.SetLogScale(true); });
  connect(linear_, &QRadioButton::clicked, this, [this] { rules_.SetLogScale(false); });
  connect(thick_, &QCheckBox::clicked, this, [this](bool on) {
    rules_.SetThickLines(on);
    Changed();
  });
  reset_ = AddResetBox([this] {
    rules_.ResetDesign();
    FillPage();
  });
}

void TOptionsPlot4::Fill() {
  // Period counts from 1 and the rows from 0: Period 3 selects row 2, and Period 0 gives -1, which
  // leaves no current row.
  periodBox_->setCurrentRow(ChartDesign.Period - 1);
  const bool byPeriod = ChartDesign.Method == kPeriodDates;
  (byPeriod ? period_ : allDates_)->setChecked(true);
  periodBox_->setVisible(byPeriod);
  (ChartDesign.LogScale ? log_ : linear_)->setChecked(true);
  thick_->setChecked(ChartDesign.LineWidth > 1);
}

}  // namespace tw
