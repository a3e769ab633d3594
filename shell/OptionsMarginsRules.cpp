/*
 * Edits the global ReportMargins record, translating between list index and digit count and
 * keeping numbers in range. Set raises the settings flag only for a differing value.
 */
#include "shell/OptionsMarginsRules.h"

#include <algorithm>

namespace tw {

const std::vector<std::string>& ValueDigitItems() {
  static const std::vector<std::string> items = {"9,999",     "99,999",     "999,999",
                                                 "9,999,999", "99,999,999", "999,999,999"};
  return items;
}

int TOptionsMarginsRules::FillValueIndex() {
  // Corrects the record without raising a flag: a stored 12 becomes 9 and shows item 5.
  ReportMargins.ValueDigits = std::clamp(ReportMargins.ValueDigits, kMinDigits, kMaxDigits);
  return ReportMargins.ValueDigits - kMinDigits;
}

void TOptionsMarginsRules::SetValueIndex(int index) {
  if (index < 0 || index > kMaxDigits - kMinDigits) return;
  // Index 2 stores 6 digits, the item "999,999".
  Set(ReportMargins.ValueDigits, index + kMinDigits);
}

void TOptionsMarginsRules::SetNameChars(int chars) {
  Set(ReportMargins.NameChars, std::clamp(chars, kMinNameChars, kMaxNameChars));
}

void TOptionsMarginsRules::Reset() {
  PresetReportMargins(ReportMargins);
  host_.Flags.Settings = true;
}

}  // namespace tw
