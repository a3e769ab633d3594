/*
 * Edits one bank category through two text fields whose rules and record live in the form.
 * ShowCategory must run before exec, because showEvent takes the mode from the form. Leaving a
 * field, or pressing Enter in it, sends its text through Leave to the form's rule, and the caller
 * reads the finished record from the form after OK.
 */
#include "portfolio/ui/BankCategoryDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/UiPort.h"
#include "base/ui/Cp1252.h"
#include "base/ui/FileTextValidator.h"

namespace tw {

namespace {
// Plain functions, so that Leave can take them as pointers and read the stored value of whichever
// field it serves.
const std::string& CodeOf(const TBankCategoryForm& form) { return form.Rec.Code; }
const std::string& NameOf(const TBankCategoryForm& form) { return form.Rec.Name; }
}  // namespace

TBankCategoryDlg::TBankCategoryDlg(const TBankCategories& categories, QWidget* parent)
    : TItemDialog(parent), form_(categories) {
  group_ = new QGroupBox(QStringLiteral(" Category "));
  code_ = new QLineEdit;
  KeepToFileText(code_);
  code_->setMaxLength(TBankCategoryRec::kCodeChars);
  code_->setToolTip(QStringLiteral("Enter short name of category (4 letters max)"));
  description_ = new QLineEdit;
  KeepToFileText(description_);
  description_->setMaxLength(TBankCategoryRec::kNameChars);
  description_->setToolTip(QStringLiteral("Enter description of category"));
  auto* codeLabel = new QLabel(QStringLiteral("&Name"));
  codeLabel->setBuddy(code_);
  auto* descriptionLabel = new QLabel(QStringLiteral("&Description"));
  descriptionLabel->setBuddy(description_);
  auto* grid = new QGridLayout(group_);
  grid->addWidget(codeLabel, 0, 0);
  grid->addWidget(code_, 0, 1);
  grid->addWidget(descriptionLabel, 1, 0);
  grid->addWidget(description_, 1, 1);
  Body()->addWidget(group_);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  OnLeave(code_, [this] { return Leave(code_, &TBankCategoryForm::CodeLeft, CodeOf); });
  OnLeave(description_,
          [this] { return Leave(description_, &TBankCategoryForm::DescriptionLeft, NameOf); });
  // Enter applies the same rule as leaving, and moves on just when the text passed and the field
  // isn't empty. An empty field can pass the rule, hence the second test.
  OnEnter(code_, [this] {
    if (Leave(code_, &TBankCategoryForm::CodeLeft, CodeOf) && !code_->text().isEmpty())
      FocusField(description_);
  });
  OnEnter(description_, [this] {
    if (Leave(description_, &TBankCategoryForm::DescriptionLeft, NameOf) &&
        !description_->text().isEmpty())
      FocusField(OkButton());
  });
}

// A refused or emptied field shows the value it had again.
bool TBankCategoryDlg::Leave(QLineEdit* edit,
                             TItemCheck (TBankCategoryForm::*rule)(std::string_view),
                             const std::string& (*value)(const TBankCategoryForm&)) {
  // The rule may store the text in the form, so value(form_) below is read after it. With "DEP"
  // stored, a refused "XYZ" is cleared, the check is shown and "DEP" comes back. If nothing is
  // stored yet, the field stays empty.
  const TItemCheck check = (form_.*rule)(ToCp1252(edit->text()));
  if (!check.Passed()) edit->clear();
  ShowItemCheck(check);
  if (edit->text().isEmpty()) edit->setText(FromCp1252(value(form_)));
  return check.Passed();
}

void TBankCategoryDlg::ShowCategory(const TBankCategoryRec& category, int mode) {
  form_.Load(category, mode);
  code_->setText(FromCp1252(category.Code));
  description_->setText(FromCp1252(category.Name));
}

void TBankCategoryDlg::showEvent(QShowEvent* event) {
  TItemDialog::showEvent(event);
  // A category about to be deleted is shown for confirmation, with its fields locked.
  group_->setEnabled(form_.Mode != imDelete);
  ShowMode(form_.Mode, QStringLiteral(" Category"), {3321, 3322, 3323}, code_);
}

// Turns the form's field numbers into widgets; a number without a widget here gives null.
QWidget* TBankCategoryDlg::FieldWidget(int field) const {
  switch (field) {
    case TBankCategoryForm::cfName:
      return code_;
    case TBankCategoryForm::cfDescription:
      return description_;
    default:
      return nullptr;
  }
}

std::optional<TBankCategoryRec> RunBankCategoryDlg(QWidget* owner, int mode,
                                                   const TBankCategoryRec& category,
                                                   const TBankCategories& categories) {
  TBankCategoryDlg dialog(categories, owner);
  dialog.ShowCategory(category, mode);
  if (dialog.exec() != mrOk) return std::nullopt;
  return dialog.Category();
}

}  // namespace tw
