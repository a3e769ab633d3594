#pragma once
// "Specify Bank Transactions Report": the category, the period (all dates,
// one tax year or a range) and the two Include boxes of the bank
// transactions report, with the Reset box. The rules are TBankReportForm's;
// OK stores the answers into the run's report choices.
#include "base/ui/OkCancelDialog.h"
#include "controls/ui/SpecifyBoxes.h"
#include "portfolio/BankReportForm.h"
#include "portfolio/BankWindows.h"

namespace tw {

class TBankReportDlg : public TOkCancelDialog {
  Q_OBJECT
 public:
  TBankReportDlg(TBankTransactionsChoices& choices, const TBankCategories& categories,
                 QWidget* parent = nullptr);

  const TBankReportForm& Form() const { return form_; }
  QRadioButton* AllDates() const { return dates_->AllDates(); }
  QRadioButton* TaxYear() const { return dates_->TaxYear(); }
  QRadioButton* Range() const { return dates_->Range(); }
  QComboBox* TaxYearBox() const { return dates_->TaxYearBox(); }
  QComboBox* CategoryBox() const { return categoryBox_; }
  QLineEdit* TransDateFrom() const { return dates_->DateFrom(); }
  QLineEdit* TransDateTo() const { return dates_->DateTo(); }
  QLabel* DateFromText() const { return dates_->FromText(); }
  QLabel* DateToText() const { return dates_->ToText(); }
  QCheckBox* ColumnTotals() const { return totals_; }
  QCheckBox* Reference() const { return reference_; }
  QCheckBox* ResetBox() const { return reset_; }

 protected:
  void OkClicked() override;

 private:
  TBankReportForm form_;
  TSpecifyBoxes<TBankReportForm> boxes_;
  TDateRangeGroup* dates_;
  QComboBox* categoryBox_;
  QCheckBox* totals_;
  QCheckBox* reference_;
  QCheckBox* reset_;
};

// The dialog as the Bank controller runs it, over the Bank file in memory.
class TBankSpecifyDialogQt : public TBankSpecifyDialog {
 public:
  TBankSpecifyDialogQt(QWidget* owner, const TBankCategories& categories)
      : owner_(owner), categories_(categories) {}
  bool Execute() override;

 private:
  QWidget* owner_;
  const TBankCategories& categories_;
};

}  // namespace tw
