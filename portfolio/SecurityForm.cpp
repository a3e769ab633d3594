/*
 * Applies what is entered in each field of a security's dialog to a copy of the record and decides
 * whether that copy may be accepted. Load comes first, as it sets the copy and remembers the name
 * and type it came with. The field methods then change Rec, where name and code can each fill the
 * other from the lookup, and Validate judges the result without changing it. The securities
 * themselves are only read.
 */
#include "portfolio/SecurityForm.h"

#include <algorithm>

#include "base/TextCompare.h"

namespace tw {

namespace {

std::string Cut(std::string_view text, int chars) { return std::string(text.substr(0, chars)); }

// Codes are typed in capitals; the dialog raises accented letters too, this
// only makes sure of the plain ones whatever the locale.
std::string UpperCase(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  });
  return upper;
}

}  // namespace

void TSecurityForm::Load(const TSecurityRec& record, int mode) {
  Rec = record;
  Mode = mode;
  oldName_ = record.Name;
  oldType_ = record.SecurityType;
}

void TSecurityForm::NameLeft(std::string_view text) {
  Rec.Name = Cut(text, TSecurityRec::kNameChars);
  // A code already there is never replaced by leaving the name.
  if (!Rec.Code.empty() || Rec.Name.empty()) return;
  Rec.Code = Cut(lookup_.CodeOfName(Rec.Name), TSecurityRec::kCodeChars);
  if (Rec.Code.empty()) return;
  const std::string listed = lookup_.NameOfCode(Rec.Code);
  if (!listed.empty()) Rec.Name = Cut(listed, TSecurityRec::kNameChars);
}

bool TSecurityForm::CodeUsedWithType(std::string_view code) const {
  // The record's own code (however many securities share it) is no change.
  if (code.empty() || SameText(code, Rec.Code)) return false;
  for (int n = 1; n <= securities_.Count(); ++n) {
    const TSecurityRec& other = securities_.Rec(n);
    // Type and code must both match; the same code under another type is allowed.
    if (other.SecurityType == Rec.SecurityType && SameText(other.Code, code)) return true;
  }
  return false;
}

TItemCheck TSecurityForm::CodeLeft(std::string_view text) {
  const std::string code = Cut(UpperCase(text), TSecurityRec::kCodeChars);
  if (CodeUsedWithType(code)) {
    // With the code empty, a later NameLeft may fill it from the list, and typing the same
    // duplicate again is refused again.
    Rec.Code.clear();
    return TItemCheck::Standard(sfCode, kDuplicateName);
  }
  Rec.Code = code;
  if (Rec.Name.empty() && !code.empty())
    Rec.Name = Cut(lookup_.NameOfCode(code), TSecurityRec::kNameChars);
  return {};
}

void TSecurityForm::NamePicked(std::string_view name, std::string_view code) {
  Rec.Name = Cut(name, TSecurityRec::kNameChars);
  Rec.Code = Rec.Name.empty() ? std::string() : Cut(code, TSecurityRec::kCodeChars);
}

void TSecurityForm::TypeChosen(int type) {
  // A number outside the list leaves the former type and price unit as they were.
  if (type < 1 || type > types_.Count()) return;
  Rec.SecurityType = type;
  Rec.PriceUnit = types_.Rec(type).PriceUnit;
}

// PriceUnit says how many price units make one of the currency: 1, or 100 for hundredths.
void TSecurityForm::BuySellChosen(bool inMainUnit) { Rec.PriceUnit = inMainUnit ? 1 : 100; }

bool TSecurityForm::TypeIsChosen() const {
  return Rec.SecurityType >= 1 && Rec.SecurityType <= types_.Count();
}

TItemCheck TSecurityForm::Validate() const {
  // Nothing is refused here, so even a record without a name or type can be deleted.
  if (Mode == imDelete) return {};
  if (Rec.Name.empty()) return TItemCheck::Standard(sfName, kIncompleteInformation);
  if (!TypeIsChosen()) return TItemCheck::Standard(sfType, kIncompleteInformation);
  // The loaded name and type go along so that an edit that changes neither can be told from a
  // duplicate.
  if (securities_.NameUsedWithType(Rec.Name, Rec.SecurityType, oldType_, oldName_))
    return TItemCheck::Standard(sfName, kDuplicateName);
  return {};
}

}  // namespace tw
