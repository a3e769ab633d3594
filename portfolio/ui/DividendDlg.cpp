/*
 * Builds and runs the dialog that adds, edits or deletes one dividend. The widgets only show
 * values: the entry and its rules sit in Form, so a handler passes the new value to Form and,
 * where other fields depend on it, redraws them from there. LoadEntry must come before exec(),
 * since it fills the lists and sets the mode that showEvent reads. While it runs, loading_ keeps
 * the list handlers from writing back to Form. On mrOk done() lets Form finish the entry, which
 * RunDividendDlg then returns.
 */
#include "portfolio/ui/DividendDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/NumberFormat.h"
#include "base/UiPort.h"
#include "base/ui/BuddyLabel.h"
#include "base/ui/Cp1252.h"
#include "base/ui/FileTextValidator.h"
#include "controls/ui/DateButtons.h"
#include "controls/ui/DateEdit.h"
#include "controls/ui/NumberEdit.h"
#include "controls/ui/NumberEditParts.h"
#include "portfolio/ui/FileChoiceList.h"
#include "portfolio/ui/MoneyField.h"
#include "settings/OptPresentation.h"

namespace tw {
namespace {

// The amount of an edit being left: its text is read first, since the
// dialog hears of the leave before the edit does.
double Committed(TNumberEdit* edit) {
  edit->InnerEdit()->CommitText();
  return edit->Amount();
}

}  // namespace

// The widget pointers have no initial value, so LayOutFields must create the widgets before the
// two Connect methods use them.
TDividendDlg::TDividendDlg(TPortfolio& portfolio, QWidget* parent)
    : TItemDialog(parent), Form(portfolio), portfolio_(portfolio) {
  LayOutFields();
  ConnectChoices();
  ConnectAmounts();
}

// The tab order runs through the groups in the order they join the dialog.
void TDividendDlg::LayOutFields() {
  QGroupBox* const dividend = BuildDividendGroup();
  QGroupBox* const holding = BuildHoldingGroup();
  QGroupBox* const newShares = BuildNewSharesGroup();
  QGroupBox* const details = BuildDetailsGroup();
  QGroupBox* const foreign = BuildForeignGroup();
  QGroupBox* const bank = BuildBankGroup();
  QLayout* const equalisation = BuildEqualisationRow();
  auto* top = new QHBoxLayout;
  top->addWidget(dividend, 1);
  top->addWidget(holding);
  Body()->addLayout(top);
  Body()->addWidget(newShares);
  Body()->addWidget(details);
  Body()->addWidget(foreign);
  Body()->addWidget(bank);
  Body()->addLayout(equalisation);
  // The window follows the size its layout asks for, so it shrinks or grows when LayOutForKind
  // hides or shows a group, and the user cannot resize it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QGroupBox* TDividendDlg::BuildDividendGroup() {
  dividend_ = new QGroupBox(QStringLiteral(" Dividend "));
  type_ = new QComboBox;
  // The order matters: the handler in ConnectChoices and LoadEntry both take index 1 as kind 'C'
  // and treat the rest as ordinary.
  type_->addItems({QStringLiteral("Ordinary"), QStringLiteral("Scrip")});
  security_ = new QComboBox;
  // The list is empty until LoadEntry runs, so it is given room for about 28 average characters in
  // advance.
  security_->setMinimumWidth(security_->fontMetrics().averageCharWidth() * 28);
  date_ = new TDateEdit;
  dateButtons_ = new TDateButtons(date_);
  auto* dateRow = new QHBoxLayout;
  dateRow->addWidget(date_);
  dateRow->addWidget(dateButtons_);
  dateRow->addStretch();
  reference_ = new QLineEdit;
  KeepToFileText(reference_);
  reference_->setMaxLength(TDividendRec::kReferenceChars);
  auto* dividend = new QGridLayout(dividend_);
  dividend->addWidget(BuddyLabel(QStringLiteral("T&ype"), type_), 0, 0);
  dividend->addWidget(type_, 0, 1);
  dividend->addWidget(BuddyLabel(QStringLiteral("Security &name"), security_), 1, 0);
  dividend->addWidget(security_, 1, 1);
  dividend->addWidget(BuddyLabel(QStringLiteral("&Date paid"), date_), 2, 0);
  dividend->addLayout(dateRow, 2, 1);
  dividend->addWidget(BuddyLabel(QStringLiteral("&Reference"), reference_), 3, 0);
  dividend->addWidget(reference_, 3, 1);
  return dividend_;
}

QGroupBox* TDividendDlg::BuildHoldingGroup() {
  holding_ = new QGroupBox(QStringLiteral(" Current holding "));
  numberHeld_ = new TNumberEdit;
  numberHeld_->SetDecimals(3);
  auto* holding = new QGridLayout(holding_);
  holding->addWidget(BuddyLabel(QStringLiteral("Nu&mber held"), numberHeld_), 0, 0);
  holding->addWidget(numberHeld_, 1, 0);
  // The empty row below the edit takes the spare height, which keeps the label and edit at the top
  // when the taller Dividend group beside them stretches this one.
  holding->setRowStretch(2, 1);
  return holding_;
}

QGroupBox* TDividendDlg::BuildNewSharesGroup() {
  newShares_ = new QGroupBox(QStringLiteral(" New shares "));
  auto* shares = new QGridLayout(newShares_);
  received_ = new TNumberEdit;
  received_->SetDecimals(3);
  shares->addWidget(BuddyLabel(QStringLiteral("No &received"), received_), 0, 0);
  shares->addWidget(received_, 0, 1);
  const TMoneyField price = AddMoneyField(shares, 1, QStringLiteral("&Price each"), QString());
  priceEach_ = price.Edit;
  priceEach_->SetDecimals(3);
  // Kept apart from baseCurrencies_ because the price has its own unit, Form.PriceUnit, which
  // ShowRate shows again after a change of security.
  priceUnit_ = price.Currency;
  return newShares_;
}

QGroupBox* TDividendDlg::BuildDetailsGroup() {
  details_ = new QGroupBox(QStringLiteral(" Details "));
  auto* details = new QGridLayout(details_);
  const TMoneyField fields[] = {
      AddMoneyField(details, 0, QStringLiteral("&Gross dividend"), QString()),
      AddMoneyField(details, 1, QStringLiteral("Ta&x credit"), QString()),
      AddMoneyField(details, 2, QStringLiteral("N&et dividend"), QString())};
  gross_ = fields[0].Edit;
  tax_ = fields[1].Edit;
  net_ = fields[2].Edit;
  taxLabel_ = fields[1].Label;
  netLabel_ = fields[2].Label;
  // Three labels join here and three more in BuildForeignGroup; LoadEntry writes the Portfolio's
  // base symbol into all six.
  for (const TMoneyField& field : fields) baseCurrencies_.push_back(field.Currency);
  // Tax and net may be typed with a minus sign; the gross amount is not given that permission.
  for (TNumberEdit* edit : {tax_, net_}) edit->SetMinusOK(true);
  return details_;
}

QGroupBox* TDividendDlg::BuildForeignGroup() {
  foreign_ = new QGroupBox(QStringLiteral(" Foreign income "));
  auto* foreign = new QGridLayout(foreign_);
  const TMoneyField fields[] = {
      AddMoneyField(foreign, 0, QStringLiteral("Gro&ss dividend"), QString()),
      AddMoneyField(foreign, 1, QStringLiteral("N&otional tax"), QString()),
      AddMoneyField(foreign, 2, QStringLiteral("Net d&ividend"), QString())};
  foreignGross_ = fields[0].Edit;
  foreignTax_ = fields[1].Edit;
  foreignNet_ = fields[2].Edit;
  for (const TMoneyField& field : fields) baseCurrencies_.push_back(field.Currency);
  for (TNumberEdit* edit : {foreignTax_, foreignNet_}) edit->SetMinusOK(true);
  return foreign_;
}

QGroupBox* TDividendDlg::BuildBankGroup() {
  bankGroup_ = new QGroupBox(QStringLiteral(" Bank account "));
  bank_ = new QComboBox;
  // FillBankList can change the items while the dialog is open, so the width follows them, but
  // never below about 24 average characters.
  bank_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  bank_->setMinimumWidth(bank_->fontMetrics().averageCharWidth() * 24);
  bankSwitch_ = new QToolButton;
  bankSwitch_->setText(QStringLiteral("Bank"));
  folder_ = new QLabel;
  auto* bank = new QGridLayout(bankGroup_);
  bank->addWidget(BuddyLabel(QStringLiteral("Credi&t"), bank_), 0, 0);
  bank->addWidget(bank_, 0, 1);
  bank->addWidget(bankSwitch_, 0, 2);
  bank->addWidget(folder_, 1, 1, 1, 2);
  return bankGroup_;
}

QLayout* TDividendDlg::BuildEqualisationRow() {
  equal_ = new QCheckBox(QStringLiteral("E&qualisation"));
  equal_->setToolTip(QStringLiteral("Untick to remove the capital repayment from this dividend"));
  equalText_ = new QLabel;
  auto* equalRow = new QHBoxLayout;
  equalRow->addWidget(equal_);
  equalRow->addWidget(equalText_, 1);
  return equalRow;
}

void TDividendDlg::ConnectChoices() {
  connect(type_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (loading_) return;
    // Form must know the kind first, because LayOutForKind and FillBankList both read their state
    // from it.
    Form.ChooseKind(index == 1 ? 'C' : 'O');
    LayOutForKind();
    FillBankList();
  });
  connect(security_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (loading_) return;
    // Form counts securities from 1 and the list from 0, so the first item, index 0, is position
    // 1. LoadEntry subtracts the 1 again.
    Form.ChooseSecurity(index + 1);
    // Read back from Form, so the field shows whatever number ChooseSecurity has left in the
    // entry.
    numberHeld_->SetAmount(Form.Entry.Rec.NumberHeld);
    ShowRate();
    LayOutForKind();
  });
  connect(bank_, &QComboBox::currentIndexChanged, this, [this] {
    if (!loading_) Form.ChooseBank(ToCp1252(bank_->currentText()));
  });
  connect(bankSwitch_, &QToolButton::clicked, this, [this] {
    Form.ToggleBankList();
    FillBankList();
  });
  connect(equal_, &QCheckBox::toggled, this, [this](bool on) { Form.EqualisationChecked = on; });
  // A date picked with the buttons goes straight to Form; a typed one arrives through OnExit
  // below. Both end in DateLeft.
  dateButtons_->OnDateChosen = [this](const std::string& date) { Form.DateLeft(date); };
  // The edit reads its entry after the dialog hears it left: the date is
  // taken once it has been read.
  date_->OnExit = [this] { Form.DateLeft(date_->DateNow()); };
  OnLeave(reference_, [this] {
    Form.ReferenceLeft(ToCp1252(reference_->text()));
    return true;
  });
}

void TDividendDlg::ConnectAmounts() {
  OnLeave(numberHeld_->InnerEdit(), [this] {
    Form.Entry.Rec.NumberHeld = Committed(numberHeld_);
    return true;
  });
  // Each amount works out the other two of its part.
  const std::pair<TNumberEdit*, std::function<bool(double)>> amounts[] = {
      {gross_, [this](double v) { return Form.Uk.GrossTyped(v); }},
      {tax_, [this](double v) { return Form.Uk.TaxTyped(v); }},
      {net_, [this](double v) { return Form.Uk.NetTyped(v); }},
      {foreignGross_, [this](double v) { return Form.Foreign.GrossTyped(v); }},
      {foreignTax_, [this](double v) { return Form.Foreign.TaxTyped(v); }},
      {foreignNet_, [this](double v) { return Form.Foreign.NetTyped(v); }},
      {received_,
       [this](double v) {
         Form.NumberReceivedTyped(v);
         return true;
       }},
      {priceEach_,
       [this](double v) {
         Form.PriceEachTyped(v);
         return true;
       }},
  };
  // A rule that returns false leaves the fields as they are; true redraws all the amounts. The
  // number received and the price always return true. The handler keeps its own copies of the edit
  // and the rule, since the array is gone once this method returns and a reference to it would
  // dangle.
  for (const auto& [edit, typed] : amounts) {
    OnLeave(edit->InnerEdit(), [this, edit = edit, typed = typed] {
      if (typed(Committed(edit))) ShowAmounts();
      return true;
    });
  }
}

void TDividendDlg::LoadEntry(const TDividendEntry& entry, int mode) {
  // The first addItem on an empty list makes index 0 current. Without this flag that would run the
  // security handler, and ChooseSecurity(1) would act on the entry just loaded.
  loading_ = true;
  Form.ShowFid = MiscPres.ShowFID;
  Form.LoadedBank = Current(fkBank).Loaded ? Current(fkBank).Name : std::string();
  // Prepare comes before the widgets are filled, as they take the kind, the security position and
  // the field values from Form.
  Form.Prepare(mode, entry);
  type_->setCurrentIndex(Form.Kind() == 'C' ? 1 : 0);
  security_->clear();
  const TSecurities& securities = portfolio_.Securities;
  // Order(1) turns a position in the sorted list into a record number, so items appear in that
  // order and item pos - 1 matches position pos in Form.
  for (int pos = 1; pos <= securities.Count(); ++pos)
    security_->addItem(FromCp1252(securities.Rec(securities.Order(1).At(pos)).Name));
  // Position 3 selects index 2. Position 0 gives -1, which in a QComboBox means nothing is
  // selected.
  security_->setCurrentIndex(Form.SecurityPos() - 1);
  date_->SetDateNow(Form.Entry.Rec.DateText);
  reference_->setText(FromCp1252(Form.Entry.Rec.Reference));
  numberHeld_->SetShowZeroValue(false);
  numberHeld_->SetAmount(Form.Entry.Rec.NumberHeld);
  {
    // The toggled handler does not test loading_, so its signal is blocked here instead.
    const QSignalBlocker blocker(equal_);
    equal_->setChecked(Form.EqualisationChecked);
  }
  const std::string base = portfolio_.Currencies.BaseSymbol();
  for (QLabel* currency : baseCurrencies_) currency->setText(SymbolText(base));
  // The line is joined as Cp1252 text and converted once at the end. It is set only here, so it
  // keeps the values the entry had when loaded.
  equalText_->setText(FromCp1252(base + FormatReal(0, 2, Form.Entry.Rec.Equalisation) +
                                 " repaid on the purchase of " + Form.Entry.Rec.PurchaseDate));
  // Filled while loading_ is still set, so that changes of the current item do not reach
  // Form.ChooseBank as if the user had made them.
  FillBankList();
  loading_ = false;
  ShowRate();
  LayOutForKind();
  ShowAmounts();
}

// Refreshes what depends on the chosen security: the tax hints, the unit of the price and whether
// the holding can be edited. It runs at loading and after each change of security.
void TDividendDlg::ShowRate() {
  tax_->setToolTip(FromCp1252(Form.TaxHint()));
  taxLabel_->setToolTip(tax_->toolTip());
  foreignTax_->setToolTip(FromCp1252(Form.ForeignTaxHint()));
  priceUnit_->setText(SymbolText(portfolio_.Currencies.SymbolOf(Form.PriceUnit)));
  const bool holding = Form.HoldingEnabled();
  // The mode is tested here too, so that in Delete mode the group stays disabled whatever Form
  // says about the holding.
  holding_->setEnabled(holding && Form.Mode != imDelete);
}

// Fits the dialog to the kind. A scrip dividend shows the new shares and hides the foreign income
// and the bank; an ordinary one does the reverse, with the foreign income only if ShowFid is set.
// The Details group serves both, so its tax and net labels are reworded.
void TDividendDlg::LayOutForKind() {
  const bool scrip = Form.Kind() == 'C';
  newShares_->setVisible(scrip);
  foreign_->setVisible(!scrip && Form.ShowFid);
  bankGroup_->setVisible(!scrip);
  taxLabel_->setText(scrip ? QStringLiteral("Notional ta&x") : QStringLiteral("Ta&x credit"));
  netLabel_->setText(scrip ? QStringLiteral("Cash &equivalent") : QStringLiteral("N&et dividend"));
  net_->setToolTip(FromCp1252(Form.NetHint()));
  netLabel_->setToolTip(net_->toolTip());
  const bool equalisation = Form.EqualisationShown();
  equal_->setVisible(equalisation);
  equalText_->setVisible(equalisation);
  // Tab order as the user fills the dialog in.
  QWidget::setTabOrder(numberHeld_->InnerEdit(),
                       scrip ? received_->InnerEdit() : net_->InnerEdit());
  // setTabOrder puts its second widget straight after the first. An ordinary dividend thus goes
  // from the number held to the net amount, a scrip one to the number received and then the price.
  if (scrip) QWidget::setTabOrder(received_->InnerEdit(), priceEach_->InnerEdit());
}

// Writes every amount back from Form, including the one just typed, because a single entry can
// change the others of its part.
void TDividendDlg::ShowAmounts() {
  gross_->SetAmount(Form.Uk.Gross);
  tax_->SetAmount(Form.Uk.Tax);
  net_->SetAmount(Form.Uk.Net);
  foreignGross_->SetAmount(Form.Foreign.Gross);
  foreignTax_->SetAmount(Form.Foreign.Tax);
  foreignNet_->SetAmount(Form.Foreign.Net);
  received_->SetAmount(Form.Entry.NumberReceived);
  priceEach_->SetAmount(Form.Entry.PriceEach);
}

void TDividendDlg::FillBankList() {
  ShowFileChoice(Form.BankChoice(), fkBank, bank_, folder_, bankSwitch_);
}

void TDividendDlg::showEvent(QShowEvent* event) {
  TItemDialog::showEvent(event);
  const bool deleting = Form.Mode == imDelete;
  // A dividend to be deleted is only shown, so its groups are disabled as a whole.
  for (QGroupBox* group : {dividend_, details_, foreign_, newShares_, bankGroup_})
    group->setEnabled(!deleting);
  holding_->setEnabled(!deleting && Form.HoldingEnabled());
  equal_->setEnabled(!deleting);
  ShowMode(Form.Mode, QStringLiteral(" dividend"), {3131, 3132, 3133}, type_);
  if (deleting)
    OkButton()->setText(QStringLiteral("&Delete"));
  else if (Form.ShowFid)  // "N&otional tax" of the foreign income takes the letter O.
    OkButton()->setText(QStringLiteral("OK"));
}

// Finds the widget for a field number of TDividendForm; a field without a case here gives nullptr.
QWidget* TDividendDlg::FieldWidget(int field) const {
  switch (field) {
    case TDividendForm::dfKind:
      return type_;
    case TDividendForm::dfSecurity:
      return security_;
    case TDividendForm::dfDate:
      return date_;
    default:
      return nullptr;
  }
}

void TDividendDlg::done(int result) {
  // Accept runs before the base class ends the dialog, so Entry() is complete when exec() returns.
  // With other results it is not called.
  if (result == mrOk) Form.Accept();
  TItemDialog::done(result);
}

std::optional<TDividendEntry> RunDividendDlg(QWidget* owner, int mode, const TDividendEntry& entry,
                                             TPortfolio& portfolio) {
  TDividendDlg dialog(portfolio, owner);
  dialog.LoadEntry(entry, mode);
  if (dialog.exec() != mrOk) return std::nullopt;
  // Entry() refers to a member of the local dialog; the return value takes a copy before the
  // dialog is destroyed.
  return dialog.Entry();
}

}  // namespace tw
