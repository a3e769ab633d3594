#pragma once
// "Specify Dividends Report": dividend type, type of security, security,
// subdivision, the period and the three Include boxes, with the Reset box.
// The rules are TDiviReportForm's; OK stores the answers into the run's
// report choices.
#include "base/ui/OkCancelDialog.h"
#include "controls/ui/SpecifyBoxes.h"
#include "reports/DiviReportForm.h"

namespace tw {

class TDiviReportDlg : public TOkCancelDialog {
  Q_OBJECT
 public:
  // showFid: whether "Foreign Income" is offered (the "Show FID" option).
  TDiviReportDlg(TDividendsChoices& choices, const TPortfolio& portfolio, bool showFid,
                 QWidget* parent = nullptr);

  const TDiviReportForm& Form() const { return form_; }
  QComboBox* DividendTypeBox() const { return dividendType_; }
  QComboBox* TypeBox() const { return type_; }
  QComboBox* SecurityBox() const { return security_; }
  QComboBox* SubdivideBox() const { return subdivide_; }
  TDateRangeGroup* Dates() const { return dates_; }
  QCheckBox* Held() const { return held_; }
  QCheckBox* Gross() const { return gross_; }
  QCheckBox* Reference() const { return reference_; }
  QCheckBox* ResetBox() const { return reset_; }

 protected:
  void OkClicked() override;

 private:
  TDiviReportForm form_;
  TSpecifyBoxes<TDiviReportForm> boxes_;
  QComboBox* dividendType_;
  QComboBox* type_;
  QComboBox* security_;
  QComboBox* subdivide_;
  TDateRangeGroup* dates_;
  QCheckBox* held_;
  QCheckBox* gross_;
  QCheckBox* reference_;
  QCheckBox* reset_;
};

}  // namespace tw
