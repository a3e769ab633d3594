#pragma once
// "Bank Transaction": adds, edits or confirms the deletion of one bank
// entry: its category, description, date, reference and amount as a debit
// or a credit, and for a new transfer the other Bank file, which names the
// description. The rules are TBankTransactionForm's.
#include <optional>

#include "controls/ui/ItemDialog.h"
#include "portfolio/BankTransactionForm.h"
#include "portfolio/BankTransactionsModel.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace tw {

class TDateButtons;
class TDateEdit;
class TNumberEdit;

class TBankTransactionDlg : public TItemDialog {
  Q_OBJECT
 public:
  explicit TBankTransactionDlg(const TBankCategories& categories, QWidget* parent = nullptr);

  // Sets every control from the entry, the mode and the transfer list.
  void LoadEntry(const TBankTransactionRec& entry, int mode,
                 std::vector<std::string> transferFiles);
  const TBankTransactionForm& Form() const { return form_; }

  QComboBox* CategoryBox() const { return category_; }
  QComboBox* TransferBox() const { return transfer_; }
  QLabel* TransferLabel() const { return transferLabel_; }
  QLineEdit* DescriptionBox() const { return description_; }
  TDateEdit* DateEdit() const { return date_; }
  TDateButtons* DateButtons() const { return dateButtons_; }
  QLineEdit* RefEdit() const { return reference_; }
  TNumberEdit* DebitEdit() const { return debit_; }
  TNumberEdit* CreditEdit() const { return credit_; }

 protected:
  void showEvent(QShowEvent* event) override;
  TItemCheck Check() override { return form_.Validate(); }
  QWidget* FieldWidget(int field) const override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowTransferPart();
  void ShowAmounts();
  void ShowDate();
  void AmountLeft(bool debit);

  TBankTransactionForm form_;
  QGroupBox* amountGroup_;
  QGroupBox* entryGroup_;
  QComboBox* category_;
  QLineEdit* description_;
  QLabel* transferLabel_;
  QComboBox* transfer_;
  TDateEdit* date_;
  TDateButtons* dateButtons_;
  QLineEdit* reference_;
  TNumberEdit* debit_;
  TNumberEdit* credit_;
  bool loading_ = false;
};

// The dialog over owner for one use on a copy of the entry; on OK the
// entry and the transfer file.
std::optional<TBankDialogAnswer> RunBankTransactionDlg(QWidget* owner, int mode,
                                                       const TBankTransactionRec& entry,
                                                       const TBankCategories& categories);

}  // namespace tw
