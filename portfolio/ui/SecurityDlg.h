#pragma once
// "Security": adds, edits or confirms the deletion of one security of a
// Portfolio: its name, code, type of security and whether it is bought and
// sold in the currency or its hundredths. The caller loads a copy of the
// record with the mode, runs exec() and on mrOk takes Record() back.
#include <optional>

#include "controls/ui/ItemDialog.h"
#include "data/Currencies.h"
#include "portfolio/NamePicker.h"
#include "portfolio/SecurityForm.h"

class QComboBox;
class QGroupBox;
class QLineEdit;

namespace tw {

class TPortfolio;

class TSecurityDlg : public TItemDialog {
  Q_OBJECT
 public:
  // The securities, types and currency of the Portfolio (not owned), the
  // list that fills codes and names and the picker of "&Select..." (the
  // program's shared picker when none is given, else a plain list of the
  // known names).
  TSecurityDlg(const TSecurities& securities, const TInstruments& types,
               const TCurrencyRec& currency, TNameCodeLookup& lookup, TNamePicker* picker = nullptr,
               QWidget* parent = nullptr);
  ~TSecurityDlg() override;

  // Shows a copy of the record in the mode (TItemMode).
  void LoadRecord(const TSecurityRec& record, int mode);
  const TSecurityRec& Record() const { return form_.Rec; }

  QLineEdit* NameEdit() const { return name_; }
  QLineEdit* CodeEdit() const { return code_; }
  QPushButton* SelectButton() const { return select_; }
  QComboBox* TypeBox() const { return type_; }
  QComboBox* BuySellBox() const { return buySell_; }
  QGroupBox* WarningBox() const { return warning_; }

 protected:
  void showEvent(QShowEvent* event) override;
  TItemCheck Check() override { return form_.Validate(); }
  QWidget* FieldWidget(int field) const override;

 private:
  void BuildFields();
  void ShowRecord();
  bool NameLeft();
  bool CodeLeft();
  void SelectName();
  void TypeChanged();

  const TInstruments& types_;
  const TCurrencyRec& currency_;
  TSecurityForm form_;
  TNamePicker* picker_;
  std::unique_ptr<TNamePicker> ownPicker_;
  QGroupBox* security_;
  QGroupBox* details_;
  QGroupBox* warning_;
  QLineEdit* name_;
  QLineEdit* code_;
  QPushButton* select_;
  QComboBox* type_;
  QComboBox* buySell_;
};

// Shows the Security dialog over owner for one use with a copy of the
// record; the edited record on OK, nothing on Cancel.
std::optional<TSecurityRec> RunSecurityDlg(QWidget* owner, int mode, const TSecurityRec& record,
                                           const TPortfolio& portfolio);

}  // namespace tw
