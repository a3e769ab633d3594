#pragma once
// "Specify Bank Transactions Report": the category, the period (all dates,
// one tax year or a range) and the two Include boxes of the bank
// transactions report, with the Reset box. The rules are TBankReportForm's;
// OK stores the answers into the run's report choices.
#include "core/ui/OkCancelDialog.h"
#include "portfolio/BankReportForm.h"
#include "portfolio/BankWindows.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace tw {

class TBankReportDlg : public TOkCancelDialog {
  Q_OBJECT
 public:
  TBankReportDlg(TBankTransactionsChoices& choices, const TBankCategories& categories,
                 QWidget* parent = nullptr);

  const TBankReportForm& Form() const { return form_; }
  QRadioButton* AllDates() const { return allDates_; }
  QRadioButton* TaxYear() const { return taxYear_; }
  QRadioButton* Range() const { return range_; }
  QComboBox* TaxYearBox() const { return taxYearBox_; }
  QComboBox* CategoryBox() const { return categoryBox_; }
  QLineEdit* TransDateFrom() const { return dateFrom_; }
  QLineEdit* TransDateTo() const { return dateTo_; }
  QLabel* DateFromText() const { return fromText_; }
  QLabel* DateToText() const { return toText_; }
  QCheckBox* ColumnTotals() const { return totals_; }
  QCheckBox* Reference() const { return reference_; }
  QCheckBox* ResetBox() const { return reset_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void OkClicked() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The controls from the form.
  void ShowForm();
  void ShowLimits();
  // Leaving a limit's edit: true when the typed date was taken.
  bool LeaveLimit(bool from);

  TBankReportForm form_;
  QRadioButton* allDates_;
  QRadioButton* taxYear_;
  QRadioButton* range_;
  QComboBox* taxYearBox_;
  QLabel* fromLabel_;
  QLabel* toLabel_;
  QLineEdit* dateFrom_;
  QLineEdit* dateTo_;
  QLabel* fromText_;
  QLabel* toText_;
  QComboBox* categoryBox_;
  QCheckBox* totals_;
  QCheckBox* reference_;
  QCheckBox* reset_;
  bool showing_ = false;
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
