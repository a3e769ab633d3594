// The name operations of the loaded Companies file, with the names index
// following every change.
#include <algorithm>
#include <cmath>

#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/TextCompare.h"
#include "data/Companies.h"
#include "data/DocumentHost.h"
#include "data/NamesIndexLink.h"
#include "data/PriceDecimals.h"

namespace tw {

namespace {

bool FileLoaded() { return Current(fkCompanies).Loaded; }

// No name at all, or spaces only: such a row could never be found again.
bool IsBlankName(std::string_view name) {
  return name.find_first_not_of(' ') == std::string_view::npos;
}

std::string Cut(std::string_view text, std::size_t length) {
  return std::string(text.substr(0, length));
}

}  // namespace

int32_t TCompanies::PriceExponentFor(double price) { return UsualPriceExponent(price); }

int32_t TCompanies::ValueNameExponent(double typicalValue) {
  const int32_t exponent =
      typicalValue > 0 ? static_cast<int32_t>(std::trunc(std::log10(typicalValue))) - 3 : -1;
  return std::clamp(exponent, kLowestExponent, int32_t{-1});
}

bool TCompanies::AddValueName(const std::string& name, double typicalValue) {
  if (IsBlankName(name) || !FileLoaded() || HasName(name, {}) || Prices->NameCount >= kMaxNames)
    return false;
  AddNameSlot(Prices->NameCount + 1);
  TDatePricesName& record = Prices->Names[Prices->NameCount];
  record.Name = Cut(name, kNameChars);
  record.PriceExponent = ValueNameExponent(typicalValue);
  record.PriceScale = ScaleOfExponent(record.PriceExponent);
  DocumentHost().FileModified(fkCompanies);
  return true;
}

void TCompanies::AddName(const std::string& name, const std::string& code, double price) {
  if (IsBlankName(name) || !FileLoaded() || HasName(name, {}) || Prices->NameCount >= kMaxNames)
    return;
  AddNameSlot(Prices->NameCount + 1);
  TDatePricesName& record = Prices->Names[Prices->NameCount];
  record.Name = Cut(name, kNameChars);
  record.Code = Cut(code, kNameCodeChars);
  record.PriceExponent = PriceExponentFor(price);
  record.PriceScale = ScaleOfExponent(record.PriceExponent);
  DocumentHost().FileModified(fkCompanies);
  AddNameToIndex(Current(fkCompanies).Name, record.Name, record.Code, {});
}

void TCompanies::RenameName(const std::string& oldName, const std::string& newName) {
  const int n = IndexOfName(oldName);
  if (!FileLoaded() || n == 0) return;
  TDatePricesName& record = Prices->Names[n];
  RemoveNameFromIndex(Current(fkCompanies).Name, record.Name);
  record.Name = Cut(newName, kNameChars);
  DocumentHost().FileModified(fkCompanies);
  AddNameToIndex(Current(fkCompanies).Name, record.Name, record.Code, {});
}

void TCompanies::DeleteName(const std::string& name) {
  const int n = IndexOfName(name);
  if (!FileLoaded() || n == 0) return;
  RemoveNameFromIndex(Current(fkCompanies).Name, Prices->Names[n].Name);
  DeleteNameAt(n);
  DocumentHost().FileModified(fkCompanies);
}

void TCompanies::DeleteNameAt(int n) {
  if (Prices->NameCount > 0) Prices->DeleteNameRecord(n);
}

void TCompanies::AddNameSlot(int position) { Prices->InsertNameRecord(position); }

int TCompanies::IndexOfNameExcept(std::string_view name, std::string_view except) const {
  for (int n = 1; n <= Prices->NameCount; ++n) {
    const std::string& held = Prices->Names[n].Name;
    if (SameText(held, name) && !SameText(held, except)) return n;
  }
  return 0;
}

int TCompanies::IndexOfCodeExcept(std::string_view code, std::string_view except) const {
  for (int n = 1; n <= Prices->NameCount; ++n) {
    const std::string& held = Prices->Names[n].Code;
    if (SameText(held, code) && !SameText(held, except)) return n;
  }
  return 0;
}

bool TCompanies::HasCode(std::string_view code, int record) const {
  const std::string except =
      record >= 1 && record <= Prices->NameCount ? Prices->Names[record].Code : std::string();
  return IndexOfCodeExcept(code, except) > 0;
}

}  // namespace tw
