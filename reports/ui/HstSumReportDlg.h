#pragma once
// "Specify Historic Summary": type of security, style, subdivision and the
// period of the sales, with the Reset box. The rules are
// THstSumReportForm's; OK stores the answers into the run's report
// choices.
#include "base/ui/OkCancelDialog.h"
#include "controls/ui/SpecifyBoxes.h"
#include "reports/HstSumReportForm.h"

namespace tw {

class THstSumReportDlg : public TOkCancelDialog {
  Q_OBJECT
 public:
  THstSumReportDlg(THistoricSummaryChoices& choices, const TPortfolio& portfolio,
                   QWidget* parent = nullptr);

  const THstSumReportForm& Form() const { return form_; }
  QComboBox* TypeBox() const { return type_; }
  QComboBox* StyleBox() const { return style_; }
  QComboBox* SubdivideBox() const { return subdivide_; }
  TDateRangeGroup* Dates() const { return dates_; }
  QCheckBox* ResetBox() const { return reset_; }

 protected:
  void OkClicked() override;

 private:
  THstSumReportForm form_;
  TSpecifyBoxes<THstSumReportForm> boxes_;
  QComboBox* type_;
  QComboBox* style_;
  QComboBox* subdivide_;
  TDateRangeGroup* dates_;
  QCheckBox* reset_;
};

}  // namespace tw
