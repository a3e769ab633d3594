#pragma once
// "Security": adds, edits or confirms the deletion of one security of a
// Portfolio: its name, code, type of security and whether it is bought and
// sold in the currency or its hundredths. The caller loads a copy of the
// record with the mode and the source "&Select..." opens on, runs exec()
// and on mrOk takes Record() back; PickSource() either way.
#include "controls/ui/ItemDialog.h"
#include "data/Currencies.h"
#include "portfolio/NamePicker.h"
#include "portfolio/SecurityForm.h"
#include "portfolio/ui/NamePickButton.h"

class QComboBox;
class QGroupBox;
class QLineEdit;

namespace tw {

class TNameCodeGroup;
class TPortfolio;
class TSelectedList;

class TSecurityDlg : public TItemDialog {
  Q_OBJECT
 public:
  // The securities, types and currency of the Portfolio (not owned), the
  // list that fills codes and names and the picker of "&Select..." (the
  // program's shared picker when none is given).
  TSecurityDlg(const TSecurities& securities, const TInstruments& types,
               const TCurrencyRec& currency, TNameCodeLookup& lookup, TNamePicker* picker = nullptr,
               QWidget* parent = nullptr);
  ~TSecurityDlg() override;

  // Shows a copy of the record in the mode (TItemMode); source: the price
  // source the picker opens on.
  void LoadRecord(const TSecurityRec& record, int mode, int source);
  const TSecurityRec& Record() const { return form_.Rec; }
  // The source of the name picked last, else the one loaded.
  int PickSource() const;

  QLineEdit* NameEdit() const;
  QLineEdit* CodeEdit() const;
  QPushButton* SelectButton() const;
  QComboBox* TypeBox() const { return type_; }
  QComboBox* BuySellBox() const { return buySell_; }
  QGroupBox* WarningBox() const { return warning_; }

 protected:
  void showEvent(QShowEvent* event) override;
  TItemCheck Check() override { return form_.Validate(); }
  QWidget* FieldWidget(int field) const override;

 private:
  void BuildFields(TNamePicker* picker);
  void ShowRecord();
  bool NameLeft();
  bool CodeLeft();
  void NamePicked(const std::string& name, const std::string& code);
  void TypeChanged();

  const TInstruments& types_;
  const TCurrencyRec& currency_;
  TSecurityForm form_;
  TNameCodeGroup* security_;
  QGroupBox* details_;
  QGroupBox* warning_;
  QComboBox* type_;
  QComboBox* buySell_;
};

// Shows the Security dialog over owner for one use with a copy of the
// record, its picker opening on source, its codes and names found in the
// current data source's list, which it selects in lists; the edited record
// on OK.
TPickedRecord<TSecurityRec> RunSecurityDlg(QWidget* owner, int mode, const TSecurityRec& record,
                                           int source, const TPortfolio& portfolio,
                                           TSelectedList& lists);

}  // namespace tw
