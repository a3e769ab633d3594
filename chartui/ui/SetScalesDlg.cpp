/*
 * Shows a model's copy of a chart's scale settings and hands the user's choices back to it. The
 * button and period handlers call one Model method and then Refresh, which sets all the controls
 * again, so the model alone decides which options go together. Typed dates and values come through
 * eventFilter, which offers a text to the model when its box is left or Enter is pressed. loading_
 * silences the period box during Refresh, and leaving_ keeps the filter from acting while a text
 * is being offered.
 */
#include "chartui/ui/SetScalesDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/UiPort.h"
#include "base/ui/Cp1252.h"

namespace tw {

namespace {

// These index the edit and label arrays and also place the grid rows: kFrom lands on row 3 and kTo
// on row 4.
constexpr int kFrom = 0, kTo = 1;
constexpr int kTop = 0, kBottom = 1;

QString Text(const std::string& text) { return FromCp1252(text); }

}  // namespace

TSetScalesDlg::TSetScalesDlg(QWidget* owner) : TOkCancelDialog(owner) {
  CentreWhenShown();
  setObjectName("TSetScalesDlg");
  setWindowTitle("Chart Scales");
  HelpContext = 5320;
  Body()->addWidget(ScaleTypeGroup());
  Body()->addWidget(DateGroup());
  Body()->addWidget(PriceGroup());
  reset_ = new QCheckBox("Re&set");
  reset_->setObjectName("ResetBox");
  reset_->setToolTip("Reset to normal (default) settings");
  Body()->addWidget(reset_);
  apply_ = findChild<QDialogButtonBox*>()->addButton("Apply", QDialogButtonBox::ApplyRole);
  apply_->setObjectName("ApplyBtn");
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  // A click on the box always resets, and leaves it ticked.
  connect(reset_, &QCheckBox::clicked, this, [this] {
    Model.Reset();
    Refresh();
    OkButton()->setFocus();
  });
  connect(apply_, &QPushButton::clicked, this, [this] {
    Model.Apply();
    Refresh();
  });
}

// clicked is sent for a user's click and not by setChecked, so Refresh can set the buttons without
// running choose.
void TSetScalesDlg::Connect(QRadioButton* button, void (TSetScales::*choose)()) {
  connect(button, &QRadioButton::clicked, this, [this, choose] {
    (Model.*choose)();
    Refresh();
  });
}

QWidget* TSetScalesDlg::ScaleTypeGroup() {
  auto* group = new QGroupBox("Scale type");
  auto* row = new QHBoxLayout(group);
  log_ = new QRadioButton("L&ogarithmic");
  log_->setObjectName("LogScaleBtn");
  linear_ = new QRadioButton("Lin&ear");
  linear_->setObjectName("LinScaleBtn");
  row->addWidget(log_);
  row->addWidget(linear_);
  row->addStretch(1);
  for (QRadioButton* button : {log_, linear_})
    connect(button, &QRadioButton::clicked, this, [this] {
      // Both buttons share this handler. The pair has already switched when clicked arrives, so
      // log_ alone gives the choice.
      Model.SetLogScale(log_->isChecked());
      Refresh();
    });
  return group;
}

QWidget* TSetScalesDlg::DateGroup() {
  auto* group = new QGroupBox("Date range");
  auto* grid = new QGridLayout(group);
  allDates_ = new QRadioButton("All &dates");
  allDates_->setObjectName("AllDatesBtn");
  period_ = new QRadioButton("Pe&riod");
  period_->setObjectName("PeriodBtn");
  chooseDates_ = new QRadioButton("Choose da&te range");
  chooseDates_->setObjectName("ChooseDatesBtn");
  periodBox_ = new QComboBox;
  periodBox_->setObjectName("PeriodBox");
  for (const std::string& text : TSetScales::PeriodTexts()) periodBox_->addItem(Text(text));
  grid->addWidget(allDates_, 0, 0);
  grid->addWidget(period_, 1, 0);
  grid->addWidget(periodBox_, 1, 1);
  grid->addWidget(chooseDates_, 2, 0);
  const char* names[] = {"DateFrom", "DateTo"};
  const char* captions[] = {"From", "To"};
  for (int box : {kFrom, kTo}) {
    dateEdits_[box] = new QLineEdit;
    dateEdits_[box]->setObjectName(names[box]);
    dateEdits_[box]->installEventFilter(this);
    dateLabels_[box] = new QLabel;
    grid->addWidget(new QLabel(captions[box]), 3 + box, 0, Qt::AlignRight);
    grid->addWidget(dateEdits_[box], 3 + box, 1);
    // The label shares the edit's cell, and Refresh shows only one of the two.
    grid->addWidget(dateLabels_[box], 3 + box, 1);
  }
  Connect(allDates_, &TSetScales::ChooseAllDates);
  Connect(period_, &TSetScales::ChoosePeriod);
  Connect(chooseDates_, &TSetScales::ChooseDateRange);
  connect(periodBox_, &QComboBox::currentIndexChanged, this, [this](int item) {
    // Refresh sets this box's index too, and that change must not come back as the user's.
    if (loading_) return;
    Model.SetPeriodItem(item);
    Refresh();
  });
  return group;
}

QWidget* TSetScalesDlg::PriceGroup() {
  auto* group = new QGroupBox("Price range");
  auto* grid = new QGridLayout(group);
  allPrices_ = new QRadioButton("All pri&ces");
  allPrices_->setObjectName("AllPricesBtn");
  choosePrices_ = new QRadioButton("Choose pr&ice range");
  choosePrices_->setObjectName("ChoosePricesBtn");
  grid->addWidget(allPrices_, 0, 0);
  grid->addWidget(choosePrices_, 1, 0);
  const char* names[] = {"MaxPriceEdit", "MinPriceEdit"};
  const char* captions[] = {"Top", "Bottom"};
  for (int box : {kTop, kBottom}) {
    valueEdits_[box] = new QLineEdit;
    valueEdits_[box]->setObjectName(names[box]);
    valueEdits_[box]->installEventFilter(this);
    valueLabels_[box] = new QLabel;
    grid->addWidget(new QLabel(captions[box]), 2 + box, 0, Qt::AlignRight);
    grid->addWidget(valueEdits_[box], 2 + box, 1);
    grid->addWidget(valueLabels_[box], 2 + box, 1);
  }
  Connect(allPrices_, &TSetScales::ChooseAllPrices);
  Connect(choosePrices_, &TSetScales::ChoosePriceRange);
  return group;
}

void TSetScalesDlg::Refresh() {
  loading_ = true;
  const TChartSettings& s = Model.Settings();
  log_->setChecked(s.LogScale);
  linear_->setChecked(!s.LogScale);
  log_->parentWidget()->setEnabled(Model.ScaleTypeEnabled());
  // These buttons exclude one another, and Qt ignores setChecked(false) on the one that is
  // checked; it goes off when another gets true.
  allDates_->setChecked(s.DateMode == kDatesWhole);
  period_->setChecked(s.DateMode == kDatesPeriod);
  chooseDates_->setChecked(s.DateMode == kDatesChosen);
  periodBox_->setVisible(s.DateMode == kDatesPeriod);
  periodBox_->setCurrentIndex(Model.PeriodItem());
  const double dates[] = {s.DateFrom, s.DateTo};
  for (int box : {kFrom, kTo}) {
    const QString text = Text(TSetScales::DateText(dates[box]));
    dateEdits_[box]->setText(text);
    dateLabels_[box]->setText(text);
    dateEdits_[box]->setVisible(s.DateMode == kDatesChosen);
    dateLabels_[box]->setVisible(s.DateMode != kDatesChosen);
  }
  allPrices_->setChecked(s.StandardRange == 0);
  choosePrices_->setChecked(s.StandardRange != 0);
  const double values[] = {s.ValueTop, s.ValueBottom};
  for (int box : {kTop, kBottom}) {
    const QString text = Text(TSetScales::ValueText(values[box]));
    valueEdits_[box]->setText(text);
    valueLabels_[box]->setText(text);
    valueEdits_[box]->setVisible(s.StandardRange != 0);
    valueLabels_[box]->setVisible(s.StandardRange == 0);
  }
  reset_->setChecked(Model.ResetTicked);
  apply_->setEnabled(Model.ApplyEnabled);
  loading_ = false;
}

// Refresh runs whether or not the text was taken, so a refused text is overwritten with the date
// the model holds.
bool TSetScalesDlg::LeaveDate(int box) {
  const std::string text = ToCp1252(dateEdits_[box]->text());
  const bool taken = box == kFrom ? Model.TakeDateFrom(text) : Model.TakeDateTo(text);
  Refresh();
  return taken;
}

bool TSetScalesDlg::LeaveValue(int box) {
  const std::string text = ToCp1252(valueEdits_[box]->text());
  const bool taken = box == kTop ? Model.TakeValueTop(text) : Model.TakeValueBottom(text);
  Refresh();
  return taken;
}

void TSetScalesDlg::showEvent(QShowEvent* event) {
  Model.Activate();
  Refresh();
  TOkCancelDialog::showEvent(event);
  OkButton()->setFocus();
}

void TSetScalesDlg::OkClicked() {
  // A date or value typed and not yet left is offered with OK.
  QWidget* focus = focusWidget();
  // 0 and 1 serve both pairs of boxes, and at most one of the four has the focus. The answer is
  // not looked at: the dialog closes with what the model holds.
  for (int box : {0, 1}) {
    if (focus == dateEdits_[box]) LeaveDate(box);
    if (focus == valueEdits_[box]) LeaveValue(box);
  }
  done(mrOk);
}

bool TSetScalesDlg::eventFilter(QObject* watched, QEvent* event) {
  const int date = watched == dateEdits_[0] ? 0 : watched == dateEdits_[1] ? 1 : -1;
  const int value = watched == valueEdits_[0] ? 0 : watched == valueEdits_[1] ? 1 : -1;
  // Refresh hides and shows the edits, which can move the focus and send a FocusOut in the middle
  // of an offer; leaving_ keeps that from starting a second one.
  if ((date < 0 && value < 0) || leaving_) return TOkCancelDialog::eventFilter(watched, event);
  auto leave = [&] {
    leaving_ = true;
    const bool taken = date >= 0 ? LeaveDate(date) : LeaveValue(value);
    leaving_ = false;
    return taken;
  };
  if (event->type() == QEvent::FocusOut) {
    // Losing the focus to another window or to a popup menu does not count as leaving the box.
    // Moving to Cancel does not offer the text either; focusWidget already names the new widget at
    // this point.
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
        focusWidget() != CancelButton())
      leave();
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    // Enter moves on only from a text that was taken.
    if (leave()) {
      // Enter leads from kFrom to kTo, from kTop to kBottom, and from either second box to OK.
      // Moving the focus sends a FocusOut, which offers the box's text, by now the model's own,
      // once more.
      QWidget* next = date == kFrom   ? static_cast<QWidget*>(dateEdits_[kTo])
                      : value == kTop ? static_cast<QWidget*>(valueEdits_[kBottom])
                                      : static_cast<QWidget*>(OkButton());
      next->setFocus();
    }
    // Enter is swallowed even when the text was refused, so it does not press the default button.
    return true;
  }
  // Date boxes take other keys as they come. In a value box, keys that carry no single character,
  // such as the arrows, pass as well.
  if (value < 0 || key->text().size() != 1) return false;
  // The key replaces a selection: the rule looks at the text without it.
  QLineEdit* edit = valueEdits_[value];
  QString kept = edit->text();
  // With ".5" selected in "12.5", the model is given "12" as the text the key is added to.
  if (edit->hasSelectedText()) kept.remove(edit->selectionStart(), edit->selectedText().size());
  const char typed = static_cast<char>(key->text()[0].toLatin1());
  const bool offered = Model.TakeValueKey(typed, ToCp1252(kept));
  // Only Apply is updated, because a full Refresh would write the model's value over the text
  // being typed.
  apply_->setEnabled(Model.ApplyEnabled);
  // True from a filter stops the event, so a key the model refuses never reaches the edit.
  return !offered;
}

}  // namespace tw
