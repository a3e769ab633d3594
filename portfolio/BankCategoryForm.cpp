/*
 * Load must come first, since it sets the old code and description that CodeLeft and
 * DescriptionLeft hand to the duplicate checks; Validate then tests only that neither value in Rec
 * is empty.
 */
#include "portfolio/BankCategoryForm.h"

namespace tw {

void TBankCategoryForm::Load(const TBankCategoryRec& category, int mode) {
  Rec = category;
  Mode = mode;
  oldCode_ = category.Code;
  oldName_ = category.Name;
}

TItemCheck TBankCategoryForm::CodeLeft(std::string_view text) {
  // Cut before the check, so a text whose first kCodeChars characters match another category's
  // code is refused too.
  const std::string code(text.substr(0, TBankCategoryRec::kCodeChars));
  if (categories_.CodeUsedElsewhere(code, oldCode_))
    return TItemCheck::Standard(cfName, kDuplicateName);
  if (!code.empty()) Rec.Code = code;
  return {};
}

TItemCheck TBankCategoryForm::DescriptionLeft(std::string_view text) {
  const std::string name(text.substr(0, TBankCategoryRec::kNameChars));
  if (categories_.NameUsedElsewhere(name, oldName_))
    return TItemCheck::Standard(cfDescription, kDuplicateName);
  if (!name.empty()) Rec.Name = name;
  return {};
}

TItemCheck TBankCategoryForm::Validate() const {
  if (Mode == imDelete) return {};
  if (Rec.Code.empty()) return TItemCheck::Standard(cfName, kIncompleteInformation);
  if (Rec.Name.empty()) return TItemCheck::Standard(cfDescription, kIncompleteInformation);
  return {};
}

}  // namespace tw
