#pragma once
// "Dealing Cost Rates": one broker's scale in add, edit or delete mode.
// The caller sets Rates (the working record and the mode), calls Fill,
// runs exec() and, on mrOk, takes Rates.Broker.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <array>
#include <functional>
#include <vector>

#include "controls/ui/ItemDialog.h"
#include "controls/ui/NumberEdit.h"
#include "shell/DealCostRates.h"

class QGroupBox;

namespace tw {

class TDealCostRatesDlg : public TItemDialog {
  Q_OBJECT
 public:
  explicit TDealCostRatesDlg(QWidget* parent);

  TDealCostRates Rates;

  // Shows the working record; symbol is the loaded Portfolio's base
  // currency symbol, empty when none is loaded.
  void Fill(const std::string& symbol);

  QLineEdit* BrokerName() const { return name_; }
  QComboBox* CostBasisBox() const { return basis_; }
  TNumberEdit* MinCommEdit() const { return minComm_; }
  TNumberEdit* RateEdit(int n) const { return rates_.at(n - 1); }
  TNumberEdit* ChangeEdit(int n) const { return changes_.at(n - 1); }
  QLabel* RateUnit(int n) const { return units_.at(n - 1); }
  // The widget of one of the dialog's fields (TDealCostField).
  QWidget* FieldWidget(int field) const override;

 protected:
  void showEvent(QShowEvent* event) override;
  TItemCheck Check() override;

 private:
  TNumberEdit* Number(int field, double* value, int digits);
  void ShowBasis();
  void MoveOnFrom(int field);
  bool NameLeft();

  std::string symbol_;
  QGroupBox* brokerBox_;
  QGroupBox* basicBox_;
  QGroupBox* ratesBox_;
  QLineEdit* name_;
  QComboBox* basis_;
  TNumberEdit* flatFee_;
  TNumberEdit* minComm_;
  QLabel* minCommLabel_;
  std::array<TNumberEdit*, 5> rates_{};
  std::array<TNumberEdit*, 4> changes_{};
  std::array<QLabel*, 5> units_{};
  std::array<QLabel*, 2> moneyUnits_{};
  std::vector<std::function<void()>> stores_;
};

}  // namespace tw
