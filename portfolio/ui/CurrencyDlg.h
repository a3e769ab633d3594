#pragma once
// "Set Currency": the name and symbol of the currency of the Portfolio,
// with the symbol of its hundredths, or of the Bank file. Created for one
// use: the caller sets the mode and the values, runs exec() and on mrOk
// reads Values().
#include <optional>

#include "controls/ui/ItemDialog.h"
#include "portfolio/CurrencyForm.h"

class QLabel;
class QLineEdit;

namespace tw {

class TCurrencyDlg : public TItemDialog {
  Q_OBJECT
 public:
  explicit TCurrencyDlg(QWidget* parent = nullptr);

  // The mode (TCurrencyForm::cmPortfolio or cmBank) and the values shown.
  void Load(int mode, const TCurrencyValues& values);
  const TCurrencyValues& Values() const { return form_.Values; }

  QLineEdit* CurrencyName() const { return name_; }
  QLineEdit* CurrencySymbol() const { return symbol_; }
  QLineEdit* CurrencySymbol2() const { return symbol2_; }

 protected:
  void showEvent(QShowEvent* event) override;
  TItemCheck Check() override { return form_.Validate(); }
  QWidget* FieldWidget(int field) const override;

 private:
  // Leaves the field with the form's rule; true when the text was not
  // empty (Enter moves on only then).
  bool Leave(QLineEdit* edit, std::string (TCurrencyForm::*rule)(std::string_view));

  TCurrencyForm form_;
  QLineEdit* name_;
  QLineEdit* symbol_;
  QLineEdit* symbol2_;
  QLabel* symbol2Label_ = nullptr;
};

// Shows the dialog over owner for one use; the values on OK, nothing on
// Cancel.
std::optional<TCurrencyValues> RunCurrencyDlg(QWidget* owner, int mode,
                                              const TCurrencyValues& values);

}  // namespace tw
