#include "settings/OptKeys.h"

#include <charconv>
#include <cmath>

#include "base/NumberFormat.h"

namespace tw {

double ReadIniReal(const TIniFile& ini, std::string_view section, std::string_view key,
                   double preset) {
  // Strictly a number as this program writes it: a comma is no decimal
  // point here, and "0,5" left by a hand edit must not read as 5.
  const std::optional<std::string> text = ini.Value(section, key);
  if (!text || text->empty()) return preset;
  double value = 0;
  const char* end = text->data() + text->size();
  const auto [stop, error] = std::from_chars(text->data(), end, value);
  return error == std::errc() && stop == end && std::isfinite(value) ? value : preset;
}

std::string IniRealText(int decimals, double x) {
  std::string text = FormatReal(0, decimals, x);
  const std::size_t point = text.find('.');
  if (point != std::string::npos)
    while (text.size() > point + 2 && text.back() == '0') text.pop_back();
  return text;
}

void WriteIniReal(TIniFile& ini, std::string_view section, std::string_view key, int decimals,
                  double x) {
  ini.WriteString(section, key, IniRealText(decimals, x));
}

}  // namespace tw
