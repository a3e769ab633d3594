#pragma once
// "Specify Security Names Report": the "List order" group with "&Normal"
// and "&Type of security". The rules are TSecuritiesReportForm's; OK
// stores the checked order into the run's report choices.
#include "base/ui/OkCancelDialog.h"
#include "reports/SecuritiesReportForm.h"

class QRadioButton;

namespace tw {

class TSecuritiesReportDlg : public TOkCancelDialog {
  Q_OBJECT
 public:
  // order: the run's SecuritiesListOrder.
  TSecuritiesReportDlg(int& order, QWidget* parent = nullptr);

  const TSecuritiesReportForm& Form() const { return form_; }
  QRadioButton* OrderButton(int order) const;

 protected:
  void OkClicked() override;

 private:
  TSecuritiesReportForm form_;
  QRadioButton* buttons_[TSecuritiesReportForm::kButtons];
};

}  // namespace tw
