#pragma once
// "Specify Company Prices Report": the company name, or "Show &dates only".
// The rules are TChartPricesReportForm's; OK stores the answers into the
// run's report choices.
#include "base/ui/OkCancelDialog.h"
#include "companies/ChartPricesReportForm.h"
#include "companies/CompWindows.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace tw {

class TCompanies;

class TChartPricesReportDlg : public TOkCancelDialog {
  Q_OBJECT
 public:
  TChartPricesReportDlg(TCompanyPricesChoices& choices, const TDatePrices& table,
                        QWidget* parent = nullptr);

  QComboBox* ChartName() const { return chartName_; }
  QLabel* ChartNameLabel() const { return nameLabel_; }
  QCheckBox* DatesOnlyBox() const { return datesOnly_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void OkClicked() override;

 private:
  void ShowNameBox();

  TChartPricesReportForm form_;
  QLabel* nameLabel_;
  QComboBox* chartName_;
  QCheckBox* datesOnly_;
  // Kept for the layout a user knows; hidden whenever the dialog shows.
  QCheckBox* commaSeparated_;
  QCheckBox* closingOnly_;
};

// The dialog over the loaded Companies file, as the Companies controller
// runs it; true after OK.
bool RunChartPricesReportDlg(QWidget* owner, TCompanies& companies);

}  // namespace tw
