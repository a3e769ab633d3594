#pragma once
// "Add / Edit / Delete dividend": one dividend of the current Portfolio
// with its kind, security, date, reference, the number held, the UK and
// (with "Show FID") foreign-income amounts, a scrip dividend's new shares
// and the Bank file credited. The rules live in TDividendForm; the caller
// loads a copy of the dividend with the mode, runs exec() and on mrOk
// takes Entry() back.
#include "controls/ui/ItemDialog.h"
#include "portfolio/DividendForm.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLayout;
class QLabel;
class QLineEdit;
class QToolButton;

namespace tw {

class TDateButtons;
class TDateEdit;
class TNumberEdit;

class TDividendDlg : public TItemDialog {
  Q_OBJECT
 public:
  explicit TDividendDlg(TPortfolio& portfolio, QWidget* parent = nullptr);

  TDividendForm Form;
  // Shows a copy of the dividend in the mode (TItemMode).
  void LoadEntry(const TDividendEntry& entry, int mode);
  const TDividendEntry& Entry() const { return Form.Entry; }

  QComboBox* TypeBox() const { return type_; }
  QComboBox* SecurityBox() const { return security_; }
  TDateEdit* DateEdit() const { return date_; }
  QLineEdit* ReferenceEdit() const { return reference_; }
  TNumberEdit* GrossEdit() const { return gross_; }
  TNumberEdit* TaxEdit() const { return tax_; }
  TNumberEdit* NetEdit() const { return net_; }
  TNumberEdit* NumberReceivedEdit() const { return received_; }
  TNumberEdit* PriceEachEdit() const { return priceEach_; }
  QComboBox* BankBox() const { return bank_; }
  QCheckBox* EqualisationBox() const { return equal_; }
  QGroupBox* DetailsGroup() const { return details_; }
  QGroupBox* ForeignGroup() const { return foreign_; }
  QGroupBox* NewSharesGroup() const { return newShares_; }
  QGroupBox* BankGroup() const { return bankGroup_; }
  QGroupBox* HoldingGroup() const { return holding_; }
  QGroupBox* DividendGroup() const { return dividend_; }

 protected:
  void showEvent(QShowEvent* event) override;
  TItemCheck Check() override { return Form.Validate(); }
  QWidget* FieldWidget(int field) const override;
  void done(int result) override;

 private:
  void LayOutFields();
  QGroupBox* BuildDividendGroup();
  QGroupBox* BuildHoldingGroup();
  QGroupBox* BuildNewSharesGroup();
  QGroupBox* BuildDetailsGroup();
  QGroupBox* BuildForeignGroup();
  QGroupBox* BuildBankGroup();
  QLayout* BuildEqualisationRow();
  void ConnectChoices();
  void ConnectAmounts();
  void LayOutForKind();
  void ShowRate();
  void ShowAmounts();
  void FillBankList();

  TPortfolio& portfolio_;
  QGroupBox* dividend_;
  QGroupBox* holding_;
  QGroupBox* details_;
  QGroupBox* foreign_;
  QGroupBox* newShares_;
  QGroupBox* bankGroup_;
  QComboBox* type_;
  QComboBox* security_;
  TDateEdit* date_;
  TDateButtons* dateButtons_;
  QLineEdit* reference_;
  TNumberEdit* numberHeld_;
  TNumberEdit* gross_;
  TNumberEdit* tax_;
  TNumberEdit* net_;
  QLabel* taxLabel_;
  QLabel* netLabel_;
  TNumberEdit* foreignGross_;
  TNumberEdit* foreignTax_;
  TNumberEdit* foreignNet_;
  TNumberEdit* received_;
  TNumberEdit* priceEach_;
  QLabel* priceUnit_;
  std::vector<QLabel*> baseCurrencies_;
  QComboBox* bank_;
  QToolButton* bankSwitch_;
  QLabel* folder_;
  QCheckBox* equal_;
  QLabel* equalText_;
  bool loading_ = false;
};

// Shows the Dividend dialog over owner for one use; the dividend on OK,
// nothing on Cancel.
std::optional<TDividendEntry> RunDividendDlg(QWidget* owner, int mode, const TDividendEntry& entry,
                                             TPortfolio& portfolio);

}  // namespace tw
