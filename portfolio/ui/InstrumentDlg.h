#pragma once
// "Type of Security": adds, edits or confirms the deletion of one type of
// security: its name, whether its purchases and sales carry dealing costs,
// show a number bought and are priced in pence, and which dividend tax
// rate applies. The caller loads a copy of the record with the mode, runs
// exec() and on mrOk takes Record() back.
#include <array>
#include <optional>

#include "controls/ui/ItemDialog.h"
#include "portfolio/InstrumentForm.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;

namespace tw {

class TInstrumentDlg : public TItemDialog {
  Q_OBJECT
 public:
  // The types checked against (not owned) and the five dividend tax rates
  // in percent that the rate list shows.
  TInstrumentDlg(const TInstruments& types, const std::array<double, 5>& taxRates,
                 QWidget* parent = nullptr);

  void LoadRecord(const TInstrumentRec& record, int mode);
  const TInstrumentRec& Record() const { return form_.Rec; }

  QLineEdit* NameEdit() const { return name_; }
  QCheckBox* IncludeCostsBox() const { return includeCosts_; }
  QCheckBox* ShowNumberBox() const { return showNumber_; }
  QCheckBox* BuyInPenceBox() const { return buyInPence_; }
  QComboBox* TaxRateBox() const { return taxRate_; }

 protected:
  void showEvent(QShowEvent* event) override;
  TItemCheck Check() override;
  QWidget* FieldWidget(int field) const override;

 private:
  bool NameLeft();

  TInstrumentForm form_;
  QGroupBox* typeBox_;
  QGroupBox* transactions_;
  QGroupBox* dividends_;
  QLineEdit* name_;
  QCheckBox* includeCosts_;
  QCheckBox* showNumber_;
  QCheckBox* buyInPence_;
  QComboBox* taxRate_;
};

// Shows the dialog over owner for one use with a copy of the record, the
// rates of the Tax Rates options in its list; the edited record on OK,
// nothing on Cancel.
std::optional<TInstrumentRec> RunInstrumentDlg(QWidget* owner, int mode,
                                               const TInstrumentRec& record,
                                               const TInstruments& types);

}  // namespace tw
