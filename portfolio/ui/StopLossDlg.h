#pragma once
// "Stop loss details": the stop loss of one security, by a fixed price or
// by a fall in percent below the highest price reached. Made once at
// start-up and kept for the run: the caller loads a setting, runs exec()
// and on mrOk reads Setting().
#include "controls/ui/ItemDialog.h"
#include "portfolio/StopLossForm.h"

class QComboBox;
class QGroupBox;
class QLabel;

namespace tw {

class TNumberEdit;

class TStopLossDlg : public TItemDialog {
  Q_OBJECT
 public:
  explicit TStopLossDlg(QWidget* parent = nullptr);

  void Load(const TStopLossSetting& setting);
  const TStopLossSetting& Setting() const { return form_.Setting; }

  QComboBox* MethodBox() const { return method_; }
  TNumberEdit* FixedEdit() const { return fixed_; }
  TNumberEdit* PercentEdit() const { return percent_; }
  TNumberEdit* MaxEdit() const { return maximum_; }
  QLabel* SecurityName() const { return name_; }
  QGroupBox* DetailsBox() const { return details_; }

 protected:
  void showEvent(QShowEvent* event) override;
  TItemCheck Check() override;
  QWidget* FieldWidget(int field) const override;

 private:
  TNumberEdit* AddAmount(int row, const QString& label, const QString& hint, int decimals);
  // The edits, their labels and the details box as the method asks.
  void ShowSetting();

  TStopLossForm form_;
  QComboBox* method_;
  QLabel* name_;
  QGroupBox* details_;
  TNumberEdit* fixed_ = nullptr;
  TNumberEdit* percent_ = nullptr;
  TNumberEdit* maximum_ = nullptr;
  bool loading_ = false;
};

}  // namespace tw
