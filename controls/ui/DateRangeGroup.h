#pragma once
// The "Date range" group of a Specify dialog: "&All dates", "Ta&x year"
// with its box, "&Choose date range" with the From and To edits (the
// static texts beside them show the limits otherwise). What the user does
// goes to the dialog's form through the steps; the group then shows the
// form's period again and tells the dialog.
#include <QGroupBox>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/ReportPeriod.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace tw {

struct TDateRangeSteps {
  std::function<const TReportPeriod&()> Period;
  std::function<void()> AllDates;
  std::function<void()> Range;
  std::function<void(int index)> TaxYear;
  // Leaving a limit's edit; true when the typed date was taken.
  std::function<bool(bool from, std::string_view typed)> Leave;
  // After any of them.
  std::function<void()> Changed;
};

class TDateRangeGroup : public QGroupBox {
  Q_OBJECT
 public:
  TDateRangeGroup(const std::vector<std::string>& taxYears, TDateRangeSteps steps,
                  QWidget* parent = nullptr);

  // Shows the form's period.
  void ShowPeriod();
  // A limit still being typed counts as left (at OK).
  void LeaveFocusedLimit();
  // Enter in the To edit, once its date is taken.
  std::function<void()> OnEnterAtEnd;

  QRadioButton* AllDates() const { return allDates_; }
  QRadioButton* TaxYear() const { return taxYear_; }
  QRadioButton* Range() const { return range_; }
  QComboBox* TaxYearBox() const { return taxYearBox_; }
  QLineEdit* DateFrom() const { return dateFrom_; }
  QLineEdit* DateTo() const { return dateTo_; }
  QLabel* FromText() const { return fromText_; }
  QLabel* ToText() const { return toText_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A mode or tax year chosen: the step, the period shown, Changed.
  void Apply(const std::function<void()>& step);
  bool LeaveLimit(bool from);

  TDateRangeSteps steps_;
  QRadioButton* allDates_;
  QRadioButton* taxYear_;
  QRadioButton* range_;
  QComboBox* taxYearBox_;
  QLabel* fromLabel_;
  QLabel* toLabel_;
  QLineEdit* dateFrom_;
  QLineEdit* dateTo_;
  QLabel* fromText_;
  QLabel* toText_;
  bool showing_ = false;
};

}  // namespace tw
