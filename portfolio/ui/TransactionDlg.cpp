/*
 * Builds the window for one transaction and keeps its widgets in step with Form, which holds the
 * record and works out the amounts. LoadRecord fills the widgets first; after that a pick, a leave
 * or Enter hands the new text or number to Form, and LayOutForType and ShowAmounts redraw from
 * what Form then holds. Security text that the code writes itself goes in under loading_, so that
 * it does not come back as the user's typing. The Security, comparison and itemised costs windows
 * return their results by the same path, and done() has Form accept the record on OK.
 */
#include "portfolio/ui/TransactionDlg.h"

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
#include "base/UiPort.h"
#include "base/ui/BuddyLabel.h"
#include "base/ui/Cp1252.h"
#include "base/ui/FileTextValidator.h"
#include "controls/ui/DateButtons.h"
#include "controls/ui/DateEdit.h"
#include "controls/ui/NumberEdit.h"
#include "controls/ui/NumberEditParts.h"
#include "data/Portfolio.h"
#include "portfolio/TransactionPrepare.h"
#include "portfolio/ui/CompareCostsDlg.h"
#include "portfolio/ui/FileChoiceList.h"
#include "portfolio/ui/MoneyField.h"
#include "portfolio/ui/NamePickButton.h"
#include "portfolio/ui/SecurityDlg.h"
#include "portfolio/ui/SelectPricesFileDialog.h"
#include "portfolio/ui/ShowDealCostsDlg.h"
#include "settings/OptOperation.h"

namespace tw {
namespace {
// The values index labels_, currencies_ and the arrays in BuildDetailsGroup and LayOutForType, so
// a new amount must be put at the same place in each of them.
enum TAmountField { afPrice, afNumber, afNet, afCosts, afTotal };

// Auto-default is turned off because Qt would otherwise let Enter press one of these buttons when
// it has the focus, while here Enter moves on through the fields.
QPushButton* Button(const QString& text, const QString& hint) {
  auto* button = new QPushButton(text);
  button->setToolTip(hint);
  button->setAutoDefault(false);
  return button;
}

// The amount of an edit being left: its text is read first, since the
// dialog hears of the leave before the edit does.
double Committed(TNumberEdit* edit) {
  edit->InnerEdit()->CommitText();
  return edit->Amount();
}

}  // namespace

// LayOutFields must come first, since the Connect methods use the widgets it creates.
TTransactionDlg::TTransactionDlg(TPortfolio& portfolio, TSelectedList& lists, TNamePicker* picker,
                                 QWidget* parent)
    : TItemDialog(parent), Form(portfolio), portfolio_(portfolio), lists_(lists) {
  // Form has no widgets of its own, so it asks for a Companies file through this callback; true
  // means that the user chose one.
  Form.ChooseCompaniesFile = [this] { return RunSelectPricesFileDialog(this).has_value(); };
  LayOutFields(picker);
  ConnectTransactionFields();
  ConnectCostsAndFiles();
  ConnectEnterKeys();
  ConnectAmounts();
}

// Defined here because itemised_ is a unique_ptr to a class the header only declares; deleting it
// needs the full type.
TTransactionDlg::~TTransactionDlg() = default;

// The tab order runs through the groups in the order they join the dialog.
void TTransactionDlg::LayOutFields(TNamePicker* picker) {
  // A braced list is evaluated from left to right, so the groups and their fields are also created
  // in this order. They start without a parent and get one from addWidget.
  QGroupBox* const groups[] = {BuildTransactionGroup(picker), BuildCostsGroup(),
                               BuildDetailsGroup(), BuildBankGroup(), BuildTransferGroup()};
  for (QGroupBox* group : groups) Body()->addWidget(group);
  // The dialog keeps to its size hint, so it shrinks and grows by itself as LayOutForType hides
  // and shows fields.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QGroupBox* TTransactionDlg::BuildTransactionGroup(TNamePicker* picker) {
  transGroup_ = new QGroupBox(QStringLiteral(" Transaction "));
  type_ = new QComboBox;
  // An entry's index in the box is used as its index in kTypeCodes, both when a type is chosen and
  // when one is shown, so kTypeNames and kTypeCodes must keep the same order.
  for (std::string_view name : kTypeNames) type_->addItem(FromCp1252(std::string(name)));
  type_->setMaxVisibleItems(9);
  security_ = new QComboBox;
  security_->setEditable(true);
  KeepToFileText(security_);
  // Without this, Enter on a typed name would add it to the list, and the entries would no longer
  // match the positions in the Portfolio's order that ChooseSecurity is given.
  security_->setInsertPolicy(QComboBox::NoInsert);
  security_->setMinimumWidth(security_->fontMetrics().averageCharWidth() * 28);
  editSecurity_ =
      Button(QStringLiteral("&Edit..."),
             QStringLiteral("Edit security name details (ie. type, price in \u00a3/p)"));
  select_ =
      new TNamePickButton(QStringLiteral("Select new name from download / Companies list"), picker);
  date_ = new TDateEdit;
  dateButtons_ = new TDateButtons(date_);
  auto* dateRow = new QHBoxLayout;
  dateRow->addWidget(date_);
  dateRow->addWidget(dateButtons_);
  dateRow->addStretch();
  reference_ = new QLineEdit;
  KeepToFileText(reference_);
  reference_->setMaxLength(TTransactionRec::kReferenceChars);
  transfer_ = new QLabel;
  auto* trans = new QGridLayout(transGroup_);
  trans->addWidget(BuddyLabel(QStringLiteral("T&ype"), type_), 0, 0);
  trans->addWidget(type_, 0, 1);
  trans->addWidget(BuddyLabel(QStringLiteral("Security &name"), security_), 1, 0);
  trans->addWidget(security_, 1, 1);
  trans->addWidget(editSecurity_, 1, 2);
  trans->addWidget(select_, 1, 3);
  trans->addWidget(BuddyLabel(QStringLiteral("&Date made"), date_), 2, 0);
  trans->addLayout(dateRow, 2, 1);
  trans->addWidget(transfer_, 2, 2, 1, 2);
  trans->addWidget(BuddyLabel(QStringLiteral("&Reference"), reference_), 3, 0);
  trans->addWidget(reference_, 3, 1);
  return transGroup_;
}

QGroupBox* TTransactionDlg::BuildCostsGroup() {
  costsGroup_ = new QGroupBox(QStringLiteral(" Dealing costs "));
  basis_ = new QComboBox;
  itemisedBtn_ =
      Button(QStringLiteral("&Itemised..."), QStringLiteral("View/edit itemised dealing costs"));
  compare_ = Button(QStringLiteral("&Compare..."),
                    QStringLiteral("Compare dealing costs for different brokers"));
  auto* costs = new QHBoxLayout(costsGroup_);
  costs->addWidget(BuddyLabel(QStringLiteral("&Basis"), basis_));
  costs->addWidget(basis_, 1);
  costs->addWidget(itemisedBtn_);
  costs->addWidget(compare_);
  return costsGroup_;
}

QGroupBox* TTransactionDlg::BuildDetailsGroup() {
  detailsGroup_ = new QGroupBox(QStringLiteral(" Details "));
  auto* details = new QGridLayout(detailsGroup_);
  // The captions are only starting values: LayOutForType replaces them to suit the type, except
  // for the dealing costs, which keep the one given here.
  const TMoneyField fields[] = {
      AddMoneyField(details, afPrice, QStringLiteral("&Price each"), QString()),
      AddMoneyField(details, afNumber, QStringLiteral("Nu&mber bought"), QString()),
      AddMoneyField(details, afNet, QStringLiteral("Net c&ost"), QString()),
      AddMoneyField(details, afCosts, QStringLiteral("Dea&ling costs"), QString()),
      AddMoneyField(details, afTotal, QStringLiteral("Tot&al cost"), QString())};
  for (int i = 0; i < 5; ++i) {
    labels_[i] = fields[i].Label;
    currencies_[i] = fields[i].Currency;
  }
  price_ = fields[afPrice].Edit;
  number_ = fields[afNumber].Edit;
  net_ = fields[afNet].Edit;
  costs_ = fields[afCosts].Edit;
  total_ = fields[afTotal].Edit;
  price_->SetDecimals(3);
  price_->SetFractOK(true);
  number_->SetDecimals(3);
  return detailsGroup_;
}

QGroupBox* TTransactionDlg::BuildBankGroup() {
  bankGroup_ = new QGroupBox(QStringLiteral(" Bank account "));
  bank_ = new QComboBox;
  bankSwitch_ = new QToolButton;
  bankSwitch_->setText(QStringLiteral("Bank"));
  folder_ = new QLabel;
  bankLabel_ = BuddyLabel(QStringLiteral("Debi&t"), bank_);
  auto* bank = new QGridLayout(bankGroup_);
  bank->addWidget(bankLabel_, 0, 0);
  bank->addWidget(bank_, 0, 1);
  bank->addWidget(bankSwitch_, 0, 2);
  bank->addWidget(folder_, 1, 1, 1, 2);
  return bankGroup_;
}

// A transferred record names the Portfolio it came from where others name
// their Bank file.
QGroupBox* TTransactionDlg::BuildTransferGroup() {
  transferGroup_ = new QGroupBox(QStringLiteral("Transfer from"));
  donor_ = new QComboBox;
  donorSwitch_ = new QToolButton;
  donorSwitch_->setText(QStringLiteral("Portfolio"));
  auto* transfer = new QHBoxLayout(transferGroup_);
  transfer->addWidget(BuddyLabel(QStringLiteral("Por&tfolio"), donor_));
  transfer->addWidget(donor_, 1);
  transfer->addWidget(donorSwitch_);
  return transferGroup_;
}

void TTransactionDlg::ConnectTransactionFields() {
  connect(type_, &QComboBox::currentIndexChanged, this, [this] { TypeChosen(); });
  // Runs for each change of the text, whether typed or set by picking an entry, so the layout and
  // amounts follow the name while it is still being entered.
  connect(security_, &QComboBox::editTextChanged, this, [this](const QString& text) {
    if (loading_) return;
    Form.SecurityTextChanged(ToCp1252(text));
    EnableEditSecurity();
    LayOutForType();
    ShowAmounts();
  });
  // An entry picked from the list is that security, whatever its name
  // shares with another.
  connect(security_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // An index of -1 means that no entry is selected, which leaves the security to the text
    // handler above.
    if (loading_ || index < 0) return;
    // The box counts from 0 and the form from 1: the first entry, index 0, is position 1 in the
    // order LoadRecord listed the names.
    Form.ChooseSecurity(index + 1);
    LayOutForType();
    ShowAmounts();
  });
  // Qt sends textEdited for the user's own typing but not for setText, so names written by the
  // code or picked from the list do not count as typed.
  connect(security_->lineEdit(), &QLineEdit::textEdited, this, [this] { Form.NameTyped(); });
  connect(security_, &QComboBox::activated, this, [this] { Form.Typed = false; });
  // The picker button asks for these when it needs them, so it gets the name now in the box and
  // not the one loaded.
  select_->Wanted = [this](std::string& name, std::string& code) {
    name = ToCp1252(security_->currentText());
    code = Form.PickedCode;
  };
  select_->Picked = [this](const std::string& name, const std::string& code) {
    NamePicked(name, code);
  };
  connect(editSecurity_, &QPushButton::clicked, this, [this] { EditSecurity(); });
  dateButtons_->OnDateChosen = [this](const std::string& date) { Form.DateLeft(date); };
  OnLeave(security_, [this] {
    SecurityLeft();
    return true;
  });
  // The date is taken once the edit has read what was typed, which it
  // does after the dialog hears that the field was left.
  date_->OnExit = [this] { Form.DateLeft(date_->DateNow()); };
  OnLeave(reference_, [this] { return ReferenceLeft(); });
}

void TTransactionDlg::ConnectCostsAndFiles() {
  connect(basis_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (loading_) return;
    // Entry 0 is "none" and entry n is broker n, so the index is the basis itself; an empty
    // selection, -1, becomes 0 as well.
    Form.ChooseBasis(std::max(index, 0));
    ShowAmounts();
  });
  connect(compare_, &QPushButton::clicked, this, [this] { Compare(); });
  connect(itemisedBtn_, &QPushButton::clicked, this, [this] { ShowItemised(); });
  connect(bank_, &QComboBox::currentIndexChanged, this, [this] {
    if (!loading_) Form.ChooseBank(ToCp1252(bank_->currentText()));
  });
  connect(bankSwitch_, &QToolButton::clicked, this, [this] {
    Form.ToggleBankList();
    FillBankList();
  });
  connect(donor_, &QComboBox::currentIndexChanged, this, [this] {
    if (!loading_) Form.ChoosePortfolio(ToCp1252(donor_->currentText()));
  });
  connect(donorSwitch_, &QToolButton::clicked, this, [this] {
    Form.TogglePortfolioList();
    FillPortfolioList();
  });
}

// These handlers work out the next field when Enter is pressed, so they follow the current type by
// themselves. The date and amount edits instead store their next widget, which SetEnterOrder has
// to keep up to date.
void TTransactionDlg::ConnectEnterKeys() {
  using F = TTransactionForm::TEnterField;
  OnEnter(type_, [this] { FocusField(NextOnEnter(F::efType)); });
  OnEnter(security_, [this] { SecurityEntered(); });
  // Moving on with Enter skips the leave, so the reference is read first.
  OnEnter(reference_, [this] {
    ReferenceLeft();
    FocusField(NextOnEnter(F::efReference));
  });
  OnEnter(basis_, [this] { FocusField(NextOnEnter(F::efBasis)); });
  OnEnter(bank_, [this] { FocusField(NextOnEnter(F::efBank)); });
  OnEnter(donor_, [this] { FocusField(NextOnEnter(F::efPortfolio)); });
}

// Each amount is handed to Form.Amounts when its edit is left, and the fields are redrawn if the
// form reports a change, so that one typed figure can alter the others. The edits themselves hold
// no rules.
void TTransactionDlg::ConnectAmounts() {
  // Whether the number is blank or zero can change the field that follows, so the stored order is
  // renewed with each change and not just on leaving.
  number_->OnChange = [this](TNumEdit2*) { SetEnterOrder(); };
  OnLeave(price_->InnerEdit(), [this] {
    if (Form.Amounts.PriceTyped(Committed(price_))) ShowAmounts();
    return true;
  });
  OnLeave(number_->InnerEdit(), [this] {
    if (Form.Amounts.NumberTyped(Committed(number_))) ShowAmounts();
    return true;
  });
  OnLeave(net_->InnerEdit(), [this] {
    if (Form.Amounts.NetTyped(Committed(net_))) ShowAmounts();
    return true;
  });
  OnLeave(costs_->InnerEdit(), [this] {
    if (Form.Amounts.DealingCostsTyped(Committed(costs_))) ShowAmounts();
    return true;
  });
  OnLeave(total_->InnerEdit(), [this] {
    // The total is redrawn whatever the result. When the number was worked out from it, the focus
    // goes back to the number so that the user sees the derived figure.
    const auto result = Form.Amounts.TotalTyped(Committed(total_));
    ShowAmounts();
    if (result == TTransactionAmounts::TTotalResult::NumberWorkedOut) FocusField(number_);
    return true;
  });
}

bool TTransactionDlg::ReferenceLeft() {
  Form.Rec.Reference = ToCp1252(reference_->text());
  return true;
}

// Form.Prepare runs before any widget is filled, as all the rest reads the prepared form and not
// the record passed in. The layout and amounts come last, once loading_ is off and the lists are
// complete.
void TTransactionDlg::LoadRecord(const TTransactionRec& record, int mode, int source) {
  loading_ = true;
  Form.Prepare(mode, record);
  select_->SetSource(source);
  {
    // The type handler does not test loading_, so its signal is blocked here; otherwise showing
    // the type would run TypeChosen and choose it again in the form.
    const QSignalBlocker blocker(type_);
    // With no type chosen the box is left blank by -1; otherwise the code's place in kTypeCodes is
    // the entry to show.
    const int index = Form.TypeChosen ? static_cast<int>(kTypeCodes.find(Form.Type())) : -1;
    type_->setCurrentIndex(index);
  }
  security_->clear();
  // A full Portfolio takes no new name: the box only picks.
  security_->lineEdit()->setReadOnly(portfolio_.Securities.Count() >= TSecurities::kCapacity);
  // Names are listed by Order(1), so position pos always lands at index pos - 1. Listing them
  // otherwise would make a pick choose a different security.
  for (int pos = 1; pos <= portfolio_.Securities.Count(); ++pos)
    security_->addItem(
        FromCp1252(portfolio_.Securities.Rec(portfolio_.Securities.Order(1).At(pos)).Name));
  // The index is set before the text because selecting an entry overwrites the edit text. A name
  // that is not in the list, with position 0 and so index -1, then still shows.
  security_->setCurrentIndex(Form.SecurityPos() - 1);
  security_->setEditText(FromCp1252(Form.SecurityText));
  basis_->clear();
  basis_->addItem(QString::fromLatin1(TTransactionForm::kNone));
  for (int n = 1; n <= DealCosts.Count(); ++n)
    basis_->addItem(FromCp1252(DealCosts.Broker(n).Name));
  // Qt selects the first entry when one is added to an empty box. Clearing that shows no basis at
  // the start, and lets a pick of "none" count as a change that reaches ChooseBasis.
  basis_->setCurrentIndex(-1);
  date_->SetDateNow(Form.Rec.DateText);
  reference_->setText(FromCp1252(Form.Rec.Reference));
  transfer_->setText(FromCp1252("[Transferred: " + Form.Rec.TransferDate + "]"));
  transfer_->setVisible(!Form.Rec.TransferDate.empty());
  FillBankList();
  if (Form.TransferShown()) FillPortfolioList();
  loading_ = false;
  LayOutForType();
  ShowAmounts();
}

void TTransactionDlg::FillBankList() {
  ShowFileChoice(Form.BankChoice(), fkBank, bank_, folder_, bankSwitch_);
}

void TTransactionDlg::FillPortfolioList() {
  ShowFileChoice(Form.PortfolioChoice(), fkPortfolio, donor_, nullptr, donorSwitch_);
}

// Fits the captions, hints, currency symbols and visible fields to the form's type and security.
// It has to run after any change to either, and it writes no amounts, so callers follow it with
// ShowAmounts.
void TTransactionDlg::LayOutForType() {
  const TTransactionLabels labels = Form.Labels();
  const TTransactionFields shown = Form.Shown();
  // The null entry stands for the dealing costs, whose caption and hint do not vary; the loop
  // below tests for it before reading either array.
  const std::string* captions[] = {&labels.Price, &labels.Number, &labels.Net, nullptr,
                                   &labels.Total};
  const std::string* hints[] = {&labels.PriceHint, &labels.NumberHint, &labels.NetHint, nullptr,
                                &labels.TotalHint};
  TNumberEdit* edits[] = {price_, number_, net_, costs_, total_};
  // With no type chosen yet there is nothing to enter.
  const bool typed = Form.TypeChosen;
  // Type 'N' shows the price field even when the form does not ask for a price, because
  // ShowAmounts puts the old holding there.
  const bool visible[] = {typed && (shown.Price || Form.Type() == 'N'), typed && shown.Number,
                          typed && shown.Net, typed && shown.DealingCosts, typed && shown.Total};
  // A price is quoted in the security's own unit, while net, costs and total are in the
  // Portfolio's base currency, so the symbols beside them can differ.
  const std::string unit = portfolio_.Currencies.SymbolOf(Form.Security.PriceUnit);
  const std::string base = portfolio_.Currencies.BaseSymbol();
  for (int i = 0; i < 5; ++i) {
    labels_[i]->setVisible(visible[i]);
    edits[i]->setVisible(visible[i]);
    // A number of shares has no currency, and neither has the old holding that type 'N' shows in
    // the price field.
    currencies_[i]->setVisible(visible[i] && i != afNumber &&
                               !(i == afPrice && Form.Type() == 'N'));
    if (captions[i] != nullptr) {
      labels_[i]->setText(FromCp1252(*captions[i]));
      edits[i]->setToolTip(FromCp1252(*hints[i]));
    }
  }
  currencies_[afPrice]->setText(SymbolText(unit));
  for (int i : {afNet, afCosts, afTotal}) currencies_[i]->setText(SymbolText(base));
  // The old holding is worked out from the Portfolio, so it can be seen but not typed over.
  price_->setEnabled(Form.Type() != 'N');
  costsGroup_->setVisible(typed && shown.DealingCosts && Form.Mode != imDelete);
  bankGroup_->setVisible(shown.Bank);
  transferGroup_->setVisible(Form.TransferShown());
  bankLabel_->setText(FromCp1252(labels.Bank));
  bank_->setToolTip(FromCp1252(labels.BankHint));
  // The next field depends on the type, so the stored targets are renewed with the layout.
  SetEnterOrder();
}

// The array is indexed by the enumerator's value and must follow the order of TEnterField. The
// dealing costs edit has no entry, so Enter is never sent to it from here.
QWidget* TTransactionDlg::EnterField(TTransactionForm::TEnterField field) const {
  QWidget* const fields[] = {type_,  security_, editSecurity_, date_, reference_,
                             basis_, price_,    number_,       net_,  total_,
                             bank_,  donor_,    OkButton()};
  return fields[field];
}

QWidget* TTransactionDlg::NextOnEnter(TTransactionForm::TEnterField from) const {
  // Whether the net amount comes next hangs on the number being typed, not
  // yet read into the record.
  bool read = false;
  const double number = number_->InnerEdit()->text().remove(',').trimmed().toDouble(&read);
  return EnterField(Form.NextOnEnter(from, !read || number == 0));
}

void TTransactionDlg::SetEnterOrder() {
  using F = TTransactionForm::TEnterField;
  date_->FocusNext = NextOnEnter(F::efDate);
  price_->SetFocusNext(NextOnEnter(F::efPrice));
  number_->SetFocusNext(NextOnEnter(F::efNumber));
  net_->SetFocusNext(NextOnEnter(F::efNet));
  total_->SetFocusNext(NextOnEnter(F::efTotal));
}

// Copies the amounts from the form to the edits and never the other way, so what was typed must be
// given to Form.Amounts first or it is overwritten here. A price below kLowestPrice shows as 0.
void TTransactionDlg::ShowAmounts() {
  const TTransactionAmounts& a = Form.Amounts;
  // A consolidation shows the holding it replaces in place of a price.
  price_->SetAmount(Form.Type() == 'N'       ? ConsolidationOldHolding(portfolio_, Form.Prepared,
                                                                       Form.Rec, MiscOper.ShowTime)
                    : a.Price < kLowestPrice ? 0
                                             : a.Price);
  number_->SetAmount(a.Number);
  net_->SetAmount(a.Net);
  costs_->SetAmount(a.DealingCosts);
  total_->SetAmount(a.Total);
  itemisedBtn_->setEnabled(a.ItemisedAvailable());
  // An itemised costs window that has been opened follows each change, including a figure that it
  // sent itself through TakeDealingCosts.
  if (itemised_) itemised_->SetCostsToUse(a.DealingCosts);
}

// An index outside 0 to 8, such as the -1 of a blank box, gives the form type 0. The Bank list is
// refilled last, from the choice the form offers after the change.
void TTransactionDlg::TypeChosen() {
  const int index = type_->currentIndex();
  Form.ChooseType(index >= 0 && index < 9 ? kTypeCodes[index] : 0);
  LayOutForType();
  ShowAmounts();
  FillBankList();
}

// The form may settle on a different text from the one typed, so its SecurityText is written back,
// but only when it differs. loading_ keeps that from being taken as a new edit.
void TTransactionDlg::SecurityLeft() {
  Form.SecurityLeft(ToCp1252(security_->currentText()));
  if (const QString text = FromCp1252(Form.SecurityText); security_->currentText() != text) {
    loading_ = true;
    security_->setEditText(text);
    loading_ = false;
  }
  // The form may have changed the type, so the box is brought into line with its signal blocked;
  // TypeChosen would choose the type a second time. The layout and amounts are redrawn just below
  // anyway.
  if (Form.NewSecurity) {
    // A new security is bought first.
    const QSignalBlocker blocker(type_);
    type_->setCurrentIndex(static_cast<int>(kTypeCodes.find(Form.Type())));
  }
  LayOutForType();
  ShowAmounts();
}

// Enter moves on without a leave, so SecurityLeft is called first and the next field is worked out
// from the settled name. If that is the Edit button, the Security dialog opens at once: Cancel
// returns to the name, OK goes on to the field after the button.
void TTransactionDlg::SecurityEntered() {
  using F = TTransactionForm::TEnterField;
  SecurityLeft();
  F next = Form.NextOnEnter(F::efSecurity, false);
  if (next == F::efEditSecurity) {
    if (!EditSecurity()) {
      FocusField(security_);
      return;
    }
    next = Form.NextOnEnter(F::efEditSecurity, false);
  }
  FocusField(EnterField(next));
}

void TTransactionDlg::EnableEditSecurity() {
  editSecurity_->setEnabled(!security_->currentText().trimmed().isEmpty());
}

// The form takes the name and code first, then the box shows the name under loading_, as the text
// handler would look it up again by name alone. That handler also sets the Edit button, hence the
// separate call here.
void TTransactionDlg::NamePicked(const std::string& name, const std::string& code) {
  Form.NamePicked(name, code);
  loading_ = true;
  security_->setEditText(FromCp1252(name));
  loading_ = false;
  EnableEditSecurity();
  type_->setCurrentIndex(static_cast<int>(kTypeCodes.find(Form.Type())));
  LayOutForType();
  ShowAmounts();
}

// The dialog adds when the form holds a new security and edits otherwise. On Cancel the form and
// the box stay as they were.
bool TTransactionDlg::EditSecurity() {
  const TPickedRecord<TSecurityRec> edited =
      RunSecurityDlg(this, Form.NewSecurity ? imAdd : imEdit, Form.Security, select_->Source(),
                     portfolio_, lists_);
  // Taken before the test for Cancel, so a price source chosen in the Security dialog is kept
  // either way.
  select_->SetSource(edited.Source);
  if (!edited.Record) return false;
  Form.SecurityEdited(*edited.Record);
  loading_ = true;
  security_->setEditText(FromCp1252(Form.SecurityText));
  loading_ = false;
  LayOutForType();
  ShowAmounts();
  return true;
}

// Offers the current basis and net amount for comparison and takes back a broker number, or
// nothing on Cancel, which changes nothing.
void TTransactionDlg::Compare() {
  std::optional<int> chosen;
  if (RunCompare) {
    chosen = RunCompare(Form.Basis, Form.Amounts.Net);
  } else {
    TCompareCostsDlg dialog(window());
    dialog.Compare.Rates = portfolio_.Currencies.Base();
    dialog.Compare.Sign = Form.Amounts.Sign();
    dialog.Compare.NetValue = Form.Amounts.Net;
    dialog.Compare.ChosenBroker = Form.Basis;
    if (dialog.exec() == mrOk) chosen = dialog.Compare.ChosenBroker;
  }
  if (!chosen) return;
  // Setting the box is enough: its change handler passes the basis to the form and redraws the
  // amounts. Broker n is entry n, since "none" fills entry 0.
  basis_->setCurrentIndex(*chosen);
}

// The window is created on first use, kept for later and shown without blocking this dialog. Its
// rates and cost basis are set at each call, as they may have changed since it was last opened.
void TTransactionDlg::ShowItemised() {
  if (!itemised_) itemised_ = std::make_unique<TShowDealCostsDlg>(window());
  itemised_->OwnerWindow = this;
  itemised_->Costs.Owner = this;
  itemised_->Costs.Rates = portfolio_.Currencies.Base();
  itemised_->Costs.CostBasis = Form.Amounts.CostBasis;
  itemised_->show();
  itemised_->Activate();
}

// Costs sent from the itemised window are treated as if typed into the costs field, so the total
// follows in the same way.
void TTransactionDlg::TakeDealingCosts(double costs) {
  Form.Amounts.DealingCostsTyped(costs);
  ShowAmounts();
}

// Reads Form.Mode and the number of securities, so LoadRecord must have run before the dialog is
// shown. When deleting, the groups are disabled and the record can only be looked at.
void TTransactionDlg::showEvent(QShowEvent* event) {
  TItemDialog::showEvent(event);
  const bool deleting = Form.Mode == imDelete;
  const bool full = portfolio_.Securities.Count() >= TSecurities::kCapacity;
  security_->setToolTip(
      full ? QStringLiteral("Security name; select from list (NB: file full; cannot add a "
                            "name)")
           : QStringLiteral("Security name; select from list or type in new name"));
  select_->setEnabled(!full);
  // When adding, the button waits until EnableEditSecurity finds a name in the box.
  editSecurity_->setEnabled(Form.Mode == imEdit);
  transGroup_->setEnabled(!deleting);
  detailsGroup_->setEnabled(!deleting);
  bankGroup_->setEnabled(!deleting);
  transferGroup_->setEnabled(!deleting);
  ShowMode(Form.Mode, QStringLiteral(" transaction"), {3121, 3122, 3123}, type_);
  // "Net c&ost" and "Net pr&oceeds" take the letter O.
  if (!deleting) OkButton()->setText(QStringLiteral("OK"));
}

// Gives the widget for a field number of the form; fields other than these three have none.
QWidget* TTransactionDlg::FieldWidget(int field) const {
  switch (field) {
    case TTransactionForm::tfType:
      return type_;
    case TTransactionForm::tfSecurity:
      return security_;
    case TTransactionForm::tfDate:
      return date_;
    default:
      return nullptr;
  }
}

// Qt brings both accept and reject through done(), so this covers each way out. Accept runs before
// the base class ends the dialog, so the caller reads the finished record; the itemised window is
// closed in either case because it refers to this dialog as its owner.
void TTransactionDlg::done(int result) {
  if (result == mrOk) Form.Accept();
  if (itemised_) itemised_->close();
  TItemDialog::done(result);
}

TPickedRecord<TTransactionRec> RunTransactionDlg(QWidget* owner, int mode,
                                                 const TTransactionRec& record, int source,
                                                 TPortfolio& portfolio, TSelectedList& lists) {
  TTransactionDlg dialog(portfolio, lists, nullptr, owner);
  // Must be set before LoadRecord, which prepares the form and fills the Bank list.
  dialog.Form.LoadedBank = Current(fkBank).Loaded ? Current(fkBank).Name : std::string();
  dialog.LoadRecord(record, mode, source);
  return RunPicked(dialog);
}

}  // namespace tw
