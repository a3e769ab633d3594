#pragma once
// "Specify Transactions Report": transaction type, type of security,
// security, subdivision, the period and the two Include boxes, with the
// Reset box. The rules are TTransReportForm's; OK stores the answers into
// the run's report choices.
#include "base/ui/OkCancelDialog.h"
#include "controls/ui/SpecifyBoxes.h"
#include "reports/TransReportForm.h"

namespace tw {

class TTransReportDlg : public TOkCancelDialog {
  Q_OBJECT
 public:
  TTransReportDlg(TTransactionsChoices& choices, const TPortfolio& portfolio,
                  QWidget* parent = nullptr);

  const TTransReportForm& Form() const { return form_; }
  QComboBox* TransTypeBox() const { return transType_; }
  QComboBox* TypeBox() const { return type_; }
  QComboBox* SecurityBox() const { return security_; }
  QComboBox* SubdivideBox() const { return subdivide_; }
  TDateRangeGroup* Dates() const { return dates_; }
  QCheckBox* DealCosts() const { return dealCosts_; }
  QCheckBox* Reference() const { return reference_; }
  QCheckBox* ResetBox() const { return reset_; }

 protected:
  void OkClicked() override;

 private:
  TTransReportForm form_;
  TSpecifyBoxes<TTransReportForm> boxes_;
  QComboBox* transType_;
  QComboBox* type_;
  QComboBox* security_;
  QComboBox* subdivide_;
  TDateRangeGroup* dates_;
  QCheckBox* dealCosts_;
  QCheckBox* reference_;
  QCheckBox* reset_;
};

}  // namespace tw
