/*
 * Edits one company record held in form_, with the widgets showing what form_ makes of the input.
 * LoadRecord() has to run before the dialog is shown, because showEvent() reads the mode from
 * form_. Each text box passes its text to form_ when it is left or Enter is pressed, and then both
 * boxes are shown again, since one entry may change the other. OK runs Check(), which validates
 * first and then asks about a changed range.
 */
#include "companies/ui/ChartEntryDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "base/ui/BuddyLabel.h"
#include "base/ui/Cp1252.h"
#include "portfolio/ui/NameCodeGroup.h"

namespace tw {

TChartEntryDlg::TChartEntryDlg(const TDatePrices& table, TNameCodeLookup& lookup,
                               TNamePicker* picker, QWidget* parent)
    : TItemDialog(parent), form_(table, lookup) {
  BuildFields(picker);
}

TChartEntryDlg::~TChartEntryDlg() = default;

void TChartEntryDlg::BuildFields(TNamePicker* picker) {
  company_ = new TNameCodeGroup(QStringLiteral(" Company "), static_cast<int>(kNameChars),
                                static_cast<int>(kNameCodeChars),
                                QStringLiteral("Select name from master list"), picker);
  const QString hint =
      QStringLiteral("Type in %1 (or click 'Select...' to select from master list");
  NameEdit()->setToolTip(hint.arg(QStringLiteral("name")));
  CodeEdit()->setToolTip(hint.arg(QStringLiteral("code")));

  details_ = new QGroupBox(QStringLiteral(" Details "));
  range_ = new QComboBox;
  range_->setToolTip(
      QStringLiteral("Expected range of prices (use 6,400 to 0.1 for normal shares)"));
  QFont fixed = range_->font();
  fixed.setFamily(QStringLiteral("Monospace"));
  // The style hint lets Qt choose another typewriter font where there is no family called
  // Monospace.
  fixed.setStyleHint(QFont::TypeWriter);
  range_->setFont(fixed);
  auto* detailsGrid = new QGridLayout(details_);
  detailsGrid->addWidget(BuddyLabel(QStringLiteral("&Price range"), range_), 0, 0);
  detailsGrid->addWidget(range_, 0, 1);

  warning_ = new QGroupBox(QStringLiteral(" Warning "));
  warning_->setStyleSheet(QStringLiteral("QGroupBox::title { color: maroon; }"));
  auto* memo =
      new QLabel(QStringLiteral("If you delete a name you will also delete all data "
                                "entered for that name, not just the name itself."));
  memo->setWordWrap(true);
  (new QVBoxLayout(warning_))->addWidget(memo);

  Body()->addWidget(company_);
  Body()->addWidget(details_);
  Body()->addWidget(warning_);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  company_->SelectButton()->Picked = [this](const std::string& name, const std::string& code) {
    NamePicked(name, code);
  };
  // Meant for the user's choices: LoadRecord() and ShowRecord() block the signals of the list
  // while they change it.
  connect(range_, &QComboBox::currentIndexChanged, this,
          [this](int item) { form_.RangeChosen(item); });

  OnLeave(NameEdit(), [this] { return NameLeft(); });
  // Enter takes the name in just as leaving the box does, but moves on only if the record then
  // holds a name. With an empty name the focus is not moved.
  OnEnter(NameEdit(), [this] {
    NameLeft();
    if (!form_.Rec.Name.empty()) FocusField(range_);
  });
  OnLeave(CodeEdit(), [this] { return CodeLeft(); });
  // Stricter than for the name: the code must pass its check and also be filled in before the
  // focus moves to the range.
  OnEnter(CodeEdit(), [this] {
    if (CodeLeft() && !form_.Rec.Code.empty()) FocusField(range_);
  });
  OnEnter(range_, [this] {
    // An index below 0 is the list's value for no selection, so Enter does not reach OK until a
    // range is chosen.
    if (form_.RangeItem >= 0) FocusField(OkButton());
  });
}

void TChartEntryDlg::LoadRecord(const TDatePricesName& record, int mode, int recordNumber,
                                int source) {
  form_.Load(record, mode, recordNumber);
  company_->SelectButton()->SetSource(source);
  // Clearing the list sets its index to -1 and the first item added sets it to 0. Unblocked, both
  // would reach RangeChosen() as if the user had picked them and replace the range just loaded.
  const QSignalBlocker blocker(range_);
  range_->clear();
  for (const std::string& item : TChartEntryForm::RangeItems()) range_->addItem(FromCp1252(item));
  ShowRecord();
}

int TChartEntryDlg::PickSource() const { return company_->SelectButton()->Source(); }

QLineEdit* TChartEntryDlg::NameEdit() const { return company_->NameEdit(); }

QLineEdit* TChartEntryDlg::CodeEdit() const { return company_->CodeEdit(); }

void TChartEntryDlg::ShowRecord() {
  company_->Show(form_.Rec.Name, form_.Rec.Code);
  // LoadRecord() calls this with the signals already blocked. A blocker restores the state it
  // found, so the inner one does not unblock them early.
  const QSignalBlocker blocker(range_);
  range_->setCurrentIndex(form_.RangeItem);
}

void TChartEntryDlg::showEvent(QShowEvent* event) {
  TItemDialog::showEvent(event);
  // A deletion only confirms: the name, code and range are shown disabled, and the warning takes
  // up room in this mode alone.
  const bool deleting = form_.Mode == imDelete;
  company_->setEnabled(!deleting);
  range_->setEnabled(!deleting);
  warning_->setVisible(deleting);
  ShowMode(form_.Mode, QStringLiteral(" company name"), {3231, 3232, 3233}, NameEdit());
}

TItemCheck TChartEntryDlg::Check() {
  const TItemCheck check = form_.Validate();
  // The question about the range is asked only once the fields have passed. A refusal shows the
  // record again and returns a silent check on the range, so the dialog stays open there.
  if (!check.Passed() || form_.ConfirmRangeChange()) return check;
  ShowRecord();
  return TItemCheck::Silent(TChartEntryForm::cfRange);
}

QWidget* TChartEntryDlg::FieldWidget(int field) const {
  switch (field) {
    case TChartEntryForm::cfName:
      return NameEdit();
    case TChartEntryForm::cfCode:
      return CodeEdit();
    case TChartEntryForm::cfRange:
      return range_;
    default:
      return nullptr;
  }
}

// The boxes are rewritten from the record even when the check fails, so they show what form_ holds
// and not the text as typed. The result tells the Enter and leave handlers whether the entry
// passed.
bool TChartEntryDlg::NameLeft() {
  const TItemCheck check = form_.NameLeft(company_->Name());
  ShowItemCheck(check);
  company_->Show(form_.Rec.Name, form_.Rec.Code);
  return check.Passed();
}

bool TChartEntryDlg::CodeLeft() {
  const TItemCheck check = form_.CodeLeft(company_->Code());
  ShowItemCheck(check);
  company_->Show(form_.Rec.Name, form_.Rec.Code);
  return check.Passed();
}

// A pick supplies name and code together, so the focus goes on to the range, the one field left to
// fill.
void TChartEntryDlg::NamePicked(const std::string& name, const std::string& code) {
  ShowItemCheck(form_.NamePicked(name, code));
  company_->Show(form_.Rec.Name, form_.Rec.Code);
  FocusField(range_);
}

TPickedRecord<TDatePricesName> RunChartEntryDlg(QWidget* owner, int mode,
                                                const TDatePricesName& record, int recordNumber,
                                                int source, const TDatePrices& table) {
  // The null picker selects the program's shared one. The record goes in by const reference, so
  // the caller's own is untouched and the edited one comes back in the result.
  TChartEntryDlg dialog(table, NamesIndexLookup(), nullptr, owner);
  dialog.LoadRecord(record, mode, recordNumber, source);
  return RunPicked(dialog);
}

}  // namespace tw
