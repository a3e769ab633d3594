/*
 * Holds a working copy of one type of security while its fields are edited. Load comes first, as
 * NameLeft compares against the name stored there; Validate is the last check before Rec is taken.
 */
#include "portfolio/InstrumentForm.h"

#include "base/NumberFormat.h"
#include "base/TextHelpers.h"

namespace tw {

void TInstrumentForm::Load(const TInstrumentRec& record, int mode) {
  Rec = record;
  Mode = mode;
  oldName_ = record.Name;
}

// The text is cut to kNameChars before the check, so names that differ only beyond that length
// count as duplicates. Passing oldName_ lets a type keep its own name.
TItemCheck TInstrumentForm::NameLeft(std::string_view text) {
  const std::string name(text.substr(0, TInstrumentRec::kNameChars));
  if (types_.NameUsedElsewhere(name, oldName_)) return TItemCheck::Standard(ifName, kDuplicateName);
  if (!name.empty()) Rec.Name = name;
  return {};
}

void TInstrumentForm::SwitchesSet(bool includeCosts, bool showNumber, bool buyInPence) {
  Rec.IncludeCosts = includeCosts ? 1 : 0;
  Rec.ShowNumber = showNumber ? 1 : 0;
  Rec.BuyInPence = buyInPence ? 1 : 0;
  Rec.PriceUnit = buyInPence ? 100 : 1;
}

void TInstrumentForm::TaxRateChosen(int rate) {
  if (rate >= 1 && rate <= 5) Rec.DividendTaxRate = rate;
}

// NameLeft never stores an empty name, so this catches a record loaded without one and not named
// since.
TItemCheck TInstrumentForm::Validate() const {
  if (Mode != imDelete && Rec.Name.empty())
    return TItemCheck::Standard(ifName, kIncompleteInformation);
  return {};
}

std::array<std::string, 5> TaxRateEntries(const std::array<double, 5>& rates) {
  std::array<std::string, 5> entries;
  for (int i = 0; i < 5; ++i) {
    entries[i] = std::string("Rate ") + static_cast<char>('A' + i) + ":  ";
    if (rates[i] < 10) entries[i] += "  ";
    entries[i] +=
        TrimTrailingSpaces(FormatNumberAligned(5, 3, true, AlignProportional, false, rates[i]));
  }
  return entries;
}

}  // namespace tw
