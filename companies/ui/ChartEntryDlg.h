#pragma once
// The chart entry dialog: adds, edits or confirms the deletion of one name
// of the loaded Companies file, with its code and the expected range of
// its prices (ChartEntryForm.h holds the rules). The caller loads a copy
// of the record with the mode and the source "&Select..." opens on, runs
// exec() and on mrOk takes Record(); PickSource() either way.
#include "companies/ChartEntryForm.h"
#include "controls/ui/ItemDialog.h"
#include "portfolio/NamePicker.h"
#include "portfolio/ui/NamePickButton.h"

class QComboBox;
class QGroupBox;
class QLineEdit;

namespace tw {

class TNameCodeGroup;

class TChartEntryDlg : public TItemDialog {
  Q_OBJECT
 public:
  // The table checked against, the index that completes codes and names,
  // and the picker of "&Select..." (the program's shared one when none is
  // given).
  TChartEntryDlg(const TDatePrices& table, TNameCodeLookup& lookup, TNamePicker* picker = nullptr,
                 QWidget* parent = nullptr);
  ~TChartEntryDlg() override;

  // recordNumber: the record's number in the table, 0 for a new name;
  // source: the price source the picker opens on.
  void LoadRecord(const TDatePricesName& record, int mode, int recordNumber, int source);
  const TDatePricesName& Record() const { return form_.Rec; }
  // The source of the name picked last, else the one loaded.
  int PickSource() const;

  QLineEdit* NameEdit() const;
  QLineEdit* CodeEdit() const;
  QComboBox* PriceRange() const { return range_; }
  QGroupBox* WarningBox() const { return warning_; }

 protected:
  void showEvent(QShowEvent* event) override;
  // The field checks, then the warning before prices a new range loses.
  TItemCheck Check() override;
  QWidget* FieldWidget(int field) const override;

 private:
  void BuildFields(TNamePicker* picker);
  void ShowRecord();
  bool NameLeft();
  bool CodeLeft();
  void NamePicked(const std::string& name, const std::string& code);

  TChartEntryForm form_;
  TNameCodeGroup* company_;
  QGroupBox* details_;
  QGroupBox* warning_;
  QComboBox* range_;
};

// Shows the dialog over owner for one use, its picker opening on source;
// the edited record on OK.
TPickedRecord<TDatePricesName> RunChartEntryDlg(QWidget* owner, int mode,
                                                const TDatePricesName& record, int recordNumber,
                                                int source, const TDatePrices& table);

}  // namespace tw
