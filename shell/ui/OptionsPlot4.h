#pragma once
// The Chart Design page of the Presentation options: the date range, the
// scale type and the line thickness of new charts.
#include <QListWidget>
#include <QRadioButton>

#include "shell/OptionsPlotRules.h"
#include "shell/ui/OptionsPage.h"

namespace tw {

class TOptionsPlot4 : public TOptionsPage {
  Q_OBJECT
 public:
  explicit TOptionsPlot4(TPresOptionsHost& host);

  QRadioButton* AllDatesBtn() const { return allDates_; }
  QRadioButton* PeriodBtn() const { return period_; }
  QListWidget* PeriodBox() const { return periodBox_; }
  QRadioButton* LogScaleBtn() const { return log_; }
  QRadioButton* LinScaleBtn() const { return linear_; }
  QCheckBox* ThickBox() const { return thick_; }
  QCheckBox* ResetBox() const { return reset_; }

 protected:
  void Fill() override;

 private:
  TOptionsPlotRules rules_;
  QRadioButton* allDates_;
  QRadioButton* period_;
  QListWidget* periodBox_;
  QRadioButton* log_;
  QRadioButton* linear_;
  QCheckBox* thick_;
  QCheckBox* reset_;
};

}  // namespace tw
