#pragma once
// "Chart Scales": the value axis, date range and value range of the active
// chart. The chart window assigns the active chart into
// Model.ScaleChart, sets Model.ApplyScales, runs exec() and, on mrOk,
// applies Model.ScaleChart as ApplyScales would.
#include "base/ui/OkCancelDialog.h"
#include "chartui/SetScales.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace tw {

class TSetScalesDlg : public TOkCancelDialog {
  Q_OBJECT
 public:
  explicit TSetScalesDlg(QWidget* owner);

  TSetScales Model;

  QRadioButton* LogScaleBtn() const { return log_; }
  QRadioButton* LinScaleBtn() const { return linear_; }
  QRadioButton* AllDatesBtn() const { return allDates_; }
  QRadioButton* PeriodBtn() const { return period_; }
  QRadioButton* ChooseDatesBtn() const { return chooseDates_; }
  QComboBox* PeriodBox() const { return periodBox_; }
  QLineEdit* DateFromEdit() const { return dateEdits_[0]; }
  QLineEdit* DateToEdit() const { return dateEdits_[1]; }
  QRadioButton* AllPricesBtn() const { return allPrices_; }
  QRadioButton* ChoosePricesBtn() const { return choosePrices_; }
  QLineEdit* MaxPriceEdit() const { return valueEdits_[0]; }
  QLineEdit* MinPriceEdit() const { return valueEdits_[1]; }
  QCheckBox* ResetBox() const { return reset_; }
  QPushButton* ApplyButton() const { return apply_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void OkClicked() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* ScaleTypeGroup();
  QWidget* DateGroup();
  QWidget* PriceGroup();
  // The controls show the model's copy again.
  void Refresh();
  // A date or value box left: its text is offered to the model, and the
  // box shows what the copy holds. True when the text was taken.
  bool LeaveDate(int box);
  bool LeaveValue(int box);
  void Connect(QRadioButton* button, void (TSetScales::*choose)());

  QRadioButton* log_;
  QRadioButton* linear_;
  QRadioButton* allDates_;
  QRadioButton* period_;
  QRadioButton* chooseDates_;
  QComboBox* periodBox_;
  // The edits' filter runs while the dialog is still being built, before
  // every edit exists.
  QLineEdit* dateEdits_[2]{};
  QLabel* dateLabels_[2];
  QRadioButton* allPrices_;
  QRadioButton* choosePrices_;
  QLineEdit* valueEdits_[2]{};
  QLabel* valueLabels_[2];
  QCheckBox* reset_;
  QPushButton* apply_;
  bool loading_ = false;
  bool leaving_ = false;
};

}  // namespace tw
