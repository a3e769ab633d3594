#pragma once
// "Adjust Company Prices": rewrites the past closing prices of one name of
// the loaded Companies file across a capital change (Adjustments.h holds
// the rules). OK adjusts, tells OnAdjusted, shows " Done " and closes two
// seconds later by a single-shot timer, so nothing blocks meanwhile.
#include <array>
#include <functional>

#include "companies/Adjustments.h"
#include "controls/ui/ItemDialog.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTimer;

namespace tw {

class TDateEdit;
class TNumberEdit;

class TAdjustmentsDlg : public TItemDialog {
  Q_OBJECT
 public:
  // The table is not owned; currentName is chosen in the list when the
  // table holds it.
  TAdjustmentsDlg(TDatePrices& table, const std::string& currentName, QWidget* parent = nullptr);
  ~TAdjustmentsDlg() override;

  // After the prices changed: the windows that show them follow and the
  // file is marked modified.
  std::function<void()> OnAdjusted;

  QRadioButton* KindButton(TAdjustKind kind) const { return kinds_[static_cast<int>(kind)]; }
  QComboBox* NameList() const { return name_; }
  QGroupBox* Details() const { return details_; }
  QGroupBox* Progress() const { return progress_; }
  QLineEdit* ProgressDate() const { return progressDate_; }
  // A box of the form by its field number (TAdjustments::TField).
  QWidget* Box(int field) const { return FieldWidget(field); }
  TNumberEdit* NumberBox(int field) const;
  TDateEdit* DateBox() const { return date_; }
  QLabel* DateLabel() const { return dateLabel_; }
  QTimer* CloseTimer() const { return closeTimer_; }

 protected:
  // The checks of the kind, then the adjustment.
  TItemCheck Check() override;
  QWidget* FieldWidget(int field) const override;

 private:
  void BuildKinds();
  void BuildDetails();
  void LayOutKind();
  void ReadBoxes();

  TAdjustments form_;
  std::array<QRadioButton*, 5> kinds_{};
  QComboBox* name_;
  QGroupBox* details_;
  // The rows of the details group by field number, each a label and a box.
  std::array<QLabel*, TAdjustments::afDate + 1> labels_{};
  std::array<TNumberEdit*, TAdjustments::afDate> numbers_{};
  TDateEdit* date_;
  QLabel* dateLabel_;
  QGroupBox* progress_;
  QLineEdit* progressDate_;
  QTimer* closeTimer_;
};

// Runs the dialog over the loaded Companies file for the Companies
// controller; adjusted tells the windows and marks the file modified.
// Nothing for a file of index values ("rpi", "cpi"), which is only read.
void ShowAdjustmentsDlg(QWidget* owner, std::function<void()> adjusted);

}  // namespace tw
