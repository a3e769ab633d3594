/*
 * Reads and writes real numbers in a settings file; a missing, empty or unreadable value gives the
 * preset.
 */
#include "core/OptKeys.h"

#include "core/NumberFormat.h"
#include "core/Numbers.h"

namespace tw {

double ReadIniReal(const TIniFile& ini, std::string_view section, std::string_view key,
                   double preset) {
  const std::optional<std::string> text = ini.Value(section, key);
  if (!text || text->empty()) return preset;
  bool valid = false;
  const double value = ParseNumber(*text, valid);
  return valid ? value : preset;
}

std::string IniRealText(int decimals, double x) {
  std::string text = FormatReal(0, decimals, x);
  const std::size_t point = text.find('.');
  // Stops at one decimal, so "2.500" becomes "2.5" but "3.00" becomes "3.0", and the text still
  // shows a real number.
  if (point != std::string::npos)
    while (text.size() > point + 2 && text.back() == '0') text.pop_back();
  return text;
}

void WriteIniReal(TIniFile& ini, std::string_view section, std::string_view key, int decimals,
                  double x) {
  ini.WriteString(section, key, IniRealText(decimals, x));
}

}  // namespace tw
