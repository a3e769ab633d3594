/*
 * Edits one bank transaction whose single signed amount is shown as two boxes, a negative amount
 * as a debit and a positive one as a credit. The form owns the record and the rules: each field
 * hands its value over when it is left or changed, and the dialog redraws what may depend on it.
 * LoadEntry must run before exec, since it fills the lists and sets the mode. On OK the caller
 * gets the record together with the transfer file.
 */
#include "portfolio/ui/BankTransactionDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/UiPort.h"
#include "base/ui/Cp1252.h"
#include "base/ui/FileTextValidator.h"
#include "controls/ui/DateButtons.h"
#include "controls/ui/DateEdit.h"
#include "controls/ui/NumberEdit.h"

namespace tw {

namespace {

// These boxes take no minus sign, because the side an amount stands on gives its sign. The dialog
// handles "-" itself in eventFilter.
TNumberEdit* MoneyEdit(const QString& hint) {
  auto* edit = new TNumberEdit;
  edit->SetDecimals(2);
  edit->SetDigits(10);
  edit->SetMinusOK(false);
  edit->SetTrailMinus(false);
  edit->setToolTip(hint);
  return edit;
}

QLabel* Buddy(const QString& text, QWidget* field) {
  auto* label = new QLabel(text);
  label->setBuddy(field);
  return label;
}

}  // namespace

TBankTransactionDlg::TBankTransactionDlg(const TBankCategories& categories, QWidget* parent)
    : TItemDialog(parent), form_(categories) {
  amountGroup_ = new QGroupBox(QStringLiteral(" Amount "));
  debit_ = MoneyEdit(QStringLiteral("Enter amount to be debited"));
  credit_ = MoneyEdit(QStringLiteral("Enter amount to be credited"));
  auto* amounts = new QGridLayout(amountGroup_);
  amounts->addWidget(Buddy(QStringLiteral("&Debit"), debit_), 0, 0);
  amounts->addWidget(debit_, 0, 1);
  amounts->addWidget(Buddy(QStringLiteral("&Credit"), credit_), 1, 0);
  amounts->addWidget(credit_, 1, 1);

  entryGroup_ = new QGroupBox(QStringLiteral(" Transaction "));
  category_ = new QComboBox;
  category_->setMaxVisibleItems(10);
  category_->setToolTip(
      QStringLiteral("Select transaction category (eg. deposit, withdrawal, etc)"));
  description_ = new QLineEdit;
  KeepToFileText(description_);
  description_->setMaxLength(TBankTransactionRec::kDescriptionChars);
  description_->setToolTip(QStringLiteral("Description of the transaction"));
  transfer_ = new QComboBox;
  transfer_->setToolTip(QStringLiteral("Select Bank file to transfer to/from"));
  transferLabel_ = Buddy(QStringLiteral("Trans&fer to"), transfer_);
  date_ = new TDateEdit;
  date_->SetLoDate("01Jan50");
  date_->SetHiDate("31Dec49");
  date_->setToolTip(QStringLiteral("Date of transaction"));
  dateButtons_ = new TDateButtons(date_);
  // A date picked with the buttons goes straight to the form, as one typed does when the edit is
  // left.
  dateButtons_->OnDateChosen = [this](const std::string& date) { form_.DateLeft(date); };
  auto* dateRow = new QHBoxLayout;
  dateRow->addWidget(date_);
  dateRow->addWidget(dateButtons_);
  dateRow->addStretch();
  reference_ = new QLineEdit;
  KeepToFileText(reference_);
  reference_->setMaxLength(TBankTransactionRec::kReferenceChars);
  reference_->setToolTip(QStringLiteral("Reference number (if any) for this transaction"));
  auto* entry = new QGridLayout(entryGroup_);
  entry->addWidget(Buddy(QStringLiteral("C&ategory"), category_), 0, 0);
  entry->addWidget(category_, 0, 1);
  entry->addWidget(transferLabel_, 1, 0);
  entry->addWidget(transfer_, 1, 1);
  entry->addWidget(Buddy(QStringLiteral("D&escription"), description_), 2, 0);
  entry->addWidget(description_, 2, 1);
  entry->addWidget(Buddy(QStringLiteral("Da&te made"), date_), 3, 0);
  entry->addLayout(dateRow, 3, 1);
  entry->addWidget(Buddy(QStringLiteral("&Reference"), reference_), 4, 0);
  entry->addWidget(reference_, 4, 1);

  Body()->addWidget(entryGroup_);
  Body()->addWidget(amountGroup_);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  // Choosing a category can change whether a transfer applies, and the description with it, so the
  // dependent fields are redrawn from the form. The loading_ test keeps LoadEntry's refilling of
  // the lists from counting as a choice.
  connect(category_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (loading_) return;
    form_.SelectCategory(index);
    ShowTransferPart();
  });
  connect(transfer_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (loading_) return;
    form_.SelectTransfer(index);
    ShowTransferPart();
  });
  // The form takes the text and the step returns true, so a description never holds the user in
  // its field. The reference works likewise.
  OnLeave(description_, [this] {
    form_.DescriptionLeft(ToCp1252(description_->text()));
    return true;
  });
  OnLeave(reference_, [this] {
    form_.ReferenceLeft(ToCp1252(reference_->text()));
    return true;
  });
  // The edits read their entry as they lose the focus, after the dialog's
  // own leave step, so their exits carry the values over.
  date_->OnExit = [this] { form_.DateLeft(date_->DateNow()); };
  debit_->OnExit = [this] { AmountLeft(true); };
  credit_->OnExit = [this] { AmountLeft(false); };
  // Key presses arrive at the inner edits, so the filter for "-" is installed there and not on the
  // number boxes.
  debit_->InnerEdit()->installEventFilter(this);
  credit_->InnerEdit()->installEventFilter(this);
}

void TBankTransactionDlg::LoadEntry(const TBankTransactionRec& entry, int mode,
                                    std::vector<std::string> transferFiles) {
  loading_ = true;
  // The form is loaded first because both lists and the category index are read from it.
  form_.Load(entry, mode, std::move(transferFiles));
  category_->clear();
  for (const std::string& name : form_.CategoryList()) category_->addItem(FromCp1252(name));
  category_->setCurrentIndex(form_.CategoryIndex());
  transfer_->clear();
  for (const std::string& file : form_.TransferList()) transfer_->addItem(FromCp1252(file));
  // Adding items to an empty combo box selects the first one; this undoes that, so no transfer
  // file is chosen in advance.
  transfer_->setCurrentIndex(-1);
  reference_->setText(FromCp1252(entry.Reference));
  ShowDate();
  loading_ = false;
  // Also puts the entry's description and amounts on the screen, which the lines above have not
  // set.
  ShowTransferPart();
}

void TBankTransactionDlg::ShowTransferPart() {
  const bool shown = form_.ShowsTransfer();
  transfer_->setVisible(shown);
  transferLabel_->setVisible(shown);
  transferLabel_->setText(FromCp1252(form_.TransferLabel()));
  description_->setEnabled(form_.DescriptionEnabled());
  // Overwrites the box with the form's text, so a typed description must have reached the form
  // through its leave step before this runs.
  description_->setText(FromCp1252(form_.Rec.Description));
  ShowAmounts();
}

void TBankTransactionDlg::ShowAmounts() {
  const double amount = form_.Rec.Amount;
  // Example: an amount of -25.50 puts 25.50 in the debit box and zero in the credit box, and 40.00
  // does the reverse. The debit box shows a zero just when the amount itself is nil, and the
  // credit box never does, so a nil entry shows one zero rather than two.
  debit_->SetShowZeroValue(amount == 0);
  debit_->SetAmount(amount < 0 ? -amount : 0);
  credit_->SetShowZeroValue(false);
  credit_->SetAmount(amount > 0 ? amount : 0);
  if (form_.ShowsTransfer()) description_->setText(FromCp1252(form_.Rec.Description));
}

void TBankTransactionDlg::ShowDate() { date_->SetDateNow(form_.Rec.Date); }

void TBankTransactionDlg::AmountLeft(bool debit) {
  TNumberEdit* box = debit ? debit_ : credit_;
  // An empty box says nothing about the amount, so passing through it leaves the other side as it
  // is.
  if (box->IsBlank()) return;
  const double value = box->Amount();
  if (debit && value == 0 && form_.Rec.Amount > 0) return;  // the nil debit beside a credit
  // A debit is sent on unless the test above stopped it. A zero credit counts only when no debit
  // is stored: with -25.00 in the form, leaving the credit box at zero changes nothing, while with
  // 40.00 in the form a zero typed there goes to CreditLeft.
  if (debit)
    form_.DebitLeft(value);
  else if (value != 0 || form_.Rec.Amount >= 0)
    form_.CreditLeft(value);
  ShowAmounts();
}

// "-" in an empty box turns the amount round to that box's side.
bool TBankTransactionDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->text() == "-") {
    const bool debit = watched == debit_->InnerEdit();
    if (debit || watched == credit_->InnerEdit()) {
      // With a credit of 40.00, "-" in the empty debit box makes it a debit of 40.00 and moves on
      // to OK. In a box that already holds an amount the key does nothing.
      if ((debit ? debit_ : credit_)->Amount() == 0) {
        debit ? form_.MinusInDebit() : form_.MinusInCredit();
        // The boxes are redrawn before the focus moves, because losing it runs AmountLeft on
        // whatever the box then shows; an old zero could overwrite the amount just turned round.
        ShowAmounts();
        FocusField(OkButton());
      }
      // The key is swallowed in both cases and never reaches the edit.
      return true;
    }
  }
  return TItemDialog::eventFilter(watched, event);
}

void TBankTransactionDlg::showEvent(QShowEvent* event) {
  TItemDialog::showEvent(event);
  // The mode comes from LoadEntry; a deletion locks both groups and leaves the entry to be
  // confirmed.
  const bool deleting = form_.Mode == imDelete;
  amountGroup_->setEnabled(!deleting);
  entryGroup_->setEnabled(!deleting);
  ShowMode(form_.Mode, QStringLiteral(" bank transaction"), {3311, 3312, 3313}, category_);
}

// Fields outside these three, the amounts among them, have no widget here and give null.
QWidget* TBankTransactionDlg::FieldWidget(int field) const {
  switch (field) {
    case TBankTransactionForm::tfCategory:
      return category_;
    case TBankTransactionForm::tfTransfer:
      return transfer_;
    case TBankTransactionForm::tfDate:
      return date_;
    default:
      return nullptr;
  }
}

std::optional<TBankDialogAnswer> RunBankTransactionDlg(QWidget* owner, int mode,
                                                       const TBankTransactionRec& entry,
                                                       const TBankCategories& categories) {
  TBankTransactionDlg dialog(categories, owner);
  // Transfer files are listed just for a new entry; in the other modes the list passed is empty.
  dialog.LoadEntry(entry, mode, mode == imAdd ? BankTransferFiles() : std::vector<std::string>{});
  if (dialog.exec() != mrOk) return std::nullopt;
  return TBankDialogAnswer{dialog.Form().Rec, dialog.Form().TransferFile};
}

}  // namespace tw
