#pragma once
// The chart entry dialog: adds, edits or confirms the deletion of one name
// of the loaded Companies file, with its code and the expected range of
// its prices (ChartEntryForm.h holds the rules). The caller loads a copy
// of the record with the mode, runs exec() and on mrOk takes Record().
#include <optional>

#include "companies/ChartEntryForm.h"
#include "controls/ui/ItemDialog.h"
#include "portfolio/NamePicker.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace tw {

class TChartEntryDlg : public TItemDialog {
  Q_OBJECT
 public:
  // The table checked against, the index that completes codes and names,
  // and the picker of "&Select..." (the program's shared one when none is
  // given).
  TChartEntryDlg(const TDatePrices& table, TNameCodeLookup& lookup, TNamePicker* picker = nullptr,
                 QWidget* parent = nullptr);
  ~TChartEntryDlg() override;

  // recordNumber: the record's number in the table, 0 for a new name.
  void LoadRecord(const TDatePricesName& record, int mode, int recordNumber);
  const TDatePricesName& Record() const { return form_.Rec; }

  QLineEdit* NameEdit() const { return name_; }
  QLineEdit* CodeEdit() const { return code_; }
  QComboBox* PriceRange() const { return range_; }
  QGroupBox* WarningBox() const { return warning_; }

 protected:
  void showEvent(QShowEvent* event) override;
  // The field checks, then the warning before prices a new range loses.
  TItemCheck Check() override;
  QWidget* FieldWidget(int field) const override;

 private:
  void BuildFields();
  void ShowRecord();
  bool NameLeft();
  bool CodeLeft();
  void SelectName();

  TChartEntryForm form_;
  TNamePicker* picker_;
  std::unique_ptr<TNamePicker> ownPicker_;
  QGroupBox* company_;
  QGroupBox* details_;
  QGroupBox* warning_;
  QLineEdit* name_;
  QLineEdit* code_;
  QPushButton* select_;
  QComboBox* range_;
};

// Shows the dialog over owner for one use; the edited record on OK.
std::optional<TDatePricesName> RunChartEntryDlg(QWidget* owner, int mode,
                                                const TDatePricesName& record, int recordNumber,
                                                const TDatePrices& table);

}  // namespace tw
