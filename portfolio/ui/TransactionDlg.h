#pragma once
// "Add / Edit / Delete transaction": one transaction of the current
// Portfolio with its type, security, date, reference, amounts, the
// broker whose dealing costs it pays and the Bank file it debits or
// credits. The rules live in TTransactionForm; the caller loads a copy of
// the record with the mode and the source "&Select..." opens on, runs
// exec() and on mrOk takes Record() back, with any new security already
// in the Portfolio; PickSource() either way.
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "controls/ui/ItemDialog.h"
#include "portfolio/DealCostsOwner.h"
#include "portfolio/NamePicker.h"
#include "portfolio/TransactionForm.h"
#include "portfolio/ui/NamePickButton.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace tw {

class TDateButtons;
class TDateEdit;
class TNumberEdit;
class TSelectedList;
class TShowDealCostsDlg;

class TTransactionDlg : public TItemDialog, public TDealCostsOwner {
  Q_OBJECT
 public:
  // lists: where the Security dialog opened from here finds codes and
  // names. picker: the "&Select..." name picker; the program's shared one
  // when none is given.
  TTransactionDlg(TPortfolio& portfolio, TSelectedList& lists, TNamePicker* picker = nullptr,
                  QWidget* parent = nullptr);
  ~TTransactionDlg() override;

  TTransactionForm Form;
  // Shows a copy of the record in the mode (TItemMode); source: the price
  // source the picker opens on.
  void LoadRecord(const TTransactionRec& record, int mode, int source);
  const TTransactionRec& Record() const { return Form.Rec; }
  // The source of the name picked last (here or in the Security dialog
  // opened from here), else the one loaded.
  int PickSource() const { return select_->Source(); }

  QComboBox* TypeBox() const { return type_; }
  QComboBox* SecurityBox() const { return security_; }
  TDateEdit* DateEdit() const { return date_; }
  QLineEdit* ReferenceEdit() const { return reference_; }
  TDateButtons* DateButtons() const { return dateButtons_; }
  TNumberEdit* PriceEdit() const { return price_; }
  TNumberEdit* NumberEdit() const { return number_; }
  TNumberEdit* NetEdit() const { return net_; }
  TNumberEdit* CostsEdit() const { return costs_; }
  TNumberEdit* TotalEdit() const { return total_; }
  QComboBox* BasisBox() const { return basis_; }
  QPushButton* CompareButton() const { return compare_; }
  QComboBox* BankBox() const { return bank_; }
  QGroupBox* BankGroup() const { return bankGroup_; }
  QGroupBox* CostsGroup() const { return costsGroup_; }
  QGroupBox* TransferGroup() const { return transferGroup_; }
  QComboBox* PortfolioBox() const { return donor_; }
  QPushButton* EditSecurityButton() const { return editSecurity_; }

  // The comparison dialog, for tests; the program's own when unset.
  std::function<std::optional<int>(int basis, double net)> RunCompare;

  // TDealCostsOwner
  double NetAmount() const override { return Form.Amounts.Net; }
  double DealingCosts() const override { return Form.Amounts.DealingCosts; }
  int TransactionSign() const override { return Form.Amounts.Sign(); }
  void TakeDealingCosts(double costs) override;

 protected:
  void showEvent(QShowEvent* event) override;
  TItemCheck Check() override { return Form.Validate(); }
  QWidget* FieldWidget(int field) const override;
  void done(int result) override;

 private:
  void LayOutFields(TNamePicker* picker);
  QGroupBox* BuildTransactionGroup(TNamePicker* picker);
  QGroupBox* BuildCostsGroup();
  QGroupBox* BuildDetailsGroup();
  QGroupBox* BuildBankGroup();
  QGroupBox* BuildTransferGroup();
  void ConnectTransactionFields();
  void ConnectCostsAndFiles();
  void ConnectEnterKeys();
  void ConnectAmounts();
  bool ReferenceLeft();
  void LayOutForType();
  // Enter moves through the shown fields in the form's order.
  void SetEnterOrder();
  QWidget* EnterField(TTransactionForm::TEnterField field) const;
  QWidget* NextOnEnter(TTransactionForm::TEnterField from) const;
  void ShowAmounts();
  void FillBankList();
  void FillPortfolioList();
  void TypeChosen();
  void SecurityLeft();
  // Enter in the security box: a new name is described in the Security
  // dialog before the date.
  void SecurityEntered();
  void NamePicked(const std::string& name, const std::string& code);
  // A security's details can be edited once the box names one.
  void EnableEditSecurity();
  // The Security dialog for the security; true on OK.
  bool EditSecurity();
  void Compare();
  void ShowItemised();

  TPortfolio& portfolio_;
  TSelectedList& lists_;
  std::unique_ptr<TShowDealCostsDlg> itemised_;
  QGroupBox* transGroup_;
  QGroupBox* detailsGroup_;
  QGroupBox* costsGroup_;
  QGroupBox* bankGroup_;
  QGroupBox* transferGroup_;
  QComboBox* type_;
  QComboBox* security_;
  QPushButton* editSecurity_;
  TNamePickButton* select_;
  TDateEdit* date_;
  TDateButtons* dateButtons_;
  QLineEdit* reference_;
  QLabel* transfer_;
  std::array<QLabel*, 5> labels_{};
  std::array<QLabel*, 5> currencies_{};
  TNumberEdit* price_;
  TNumberEdit* number_;
  TNumberEdit* net_;
  TNumberEdit* costs_;
  TNumberEdit* total_;
  QComboBox* basis_;
  QPushButton* itemisedBtn_;
  QPushButton* compare_;
  QComboBox* bank_;
  QToolButton* bankSwitch_;
  QLabel* bankLabel_;
  QLabel* folder_;
  QComboBox* donor_;
  QToolButton* donorSwitch_;
  bool loading_ = false;
};

// Shows the Transaction dialog over owner for one use, its picker opening
// on source; the record on OK (any new security added to the Portfolio).
TPickedRecord<TTransactionRec> RunTransactionDlg(QWidget* owner, int mode,
                                                 const TTransactionRec& record, int source,
                                                 TPortfolio& portfolio, TSelectedList& lists);

}  // namespace tw
