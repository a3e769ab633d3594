#pragma once
// "Specify Current Summary": type of security, style, subdivision, "All
// entries" or "Up to a date", and the "Dividends and costs" and "Bank
// files" boxes, with the Reset box. The rules are TCurSumReportForm's; OK
// stores the answers into the run's report choices.
#include "base/ui/OkCancelDialog.h"
#include "controls/ui/SpecifyBoxes.h"
#include "reports/CurSumReportForm.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace tw {

class TCurSumReportDlg : public TOkCancelDialog {
  Q_OBJECT
 public:
  TCurSumReportDlg(TCurrentSummaryChoices& choices, const TPortfolio& portfolio, std::string today,
                   QWidget* parent = nullptr);

  const TCurSumReportForm& Form() const { return form_; }
  QComboBox* TypeBox() const { return type_; }
  QComboBox* StyleBox() const { return style_; }
  QComboBox* SubdivideBox() const { return subdivide_; }
  QRadioButton* AllEntries() const { return allEntries_; }
  QRadioButton* UpToDate() const { return upToDate_; }
  QLineEdit* DateEdit() const { return date_; }
  QLabel* DateText() const { return dateText_; }
  QCheckBox* DividendsAndCosts() const { return dividends_; }
  QCheckBox* BankFiles() const { return bankFiles_; }
  QCheckBox* ResetBox() const { return reset_; }

 protected:
  void OkClicked() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The entries' radio buttons and date, and whether Bank files is offered.
  void ShowEntries();
  bool LeaveDate();

  TCurSumReportForm form_;
  TSpecifyBoxes<TCurSumReportForm> boxes_;
  QComboBox* type_;
  QComboBox* style_;
  QComboBox* subdivide_;
  QRadioButton* allEntries_;
  QRadioButton* upToDate_;
  QLabel* dateLabel_;
  QLineEdit* date_;
  QLabel* dateText_;
  QCheckBox* dividends_;
  QCheckBox* bankFiles_;
  QCheckBox* reset_;
};

}  // namespace tw
