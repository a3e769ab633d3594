#include "download/PriceValue.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tw {

namespace {

struct TNumberRead {
  double value = 0;
  std::size_t used = 0;  // characters of the text the number took
};

// The longest number at the start of the text: blanks, a sign, digits, a
// point and an exponent. Nothing readable, or a value no double holds,
// gives 0.
TNumberRead ReadNumberStart(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  if (at == text.size() || text[at] == '+' || text[at] == '-') return {};
  double value = 0;
  const char* first = text.data() + at;
  const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
  if (end == first) return {};
  if (error != std::errc() || !std::isfinite(value)) value = 0;
  return {negative ? -value : value, static_cast<std::size_t>(end - text.data())};
}

bool ReadWholeNumber(std::string_view text, double& value) {
  const TNumberRead read = ReadNumberStart(text);
  value = read.value;
  return read.used > 0 && read.used == text.size();
}

double WholeOrZero(std::string_view text) {
  double value = 0;
  return ReadWholeNumber(text, value) ? value : 0;
}

}  // namespace

double ReadPriceValue(std::string_view text) {
  double value = 0;
  if (text.empty() || ReadWholeNumber(text, value)) return value;
  std::size_t mark = text.find('/');
  if (mark == std::string_view::npos) mark = text.find('-');
  if (mark != std::string_view::npos)
    return WholeOrZero(text.substr(0, mark)) + WholeOrZero(text.substr(mark + 1)) / 32;
  return ReadNumberStart(text).value;
}

void AppendListValue(std::string& out, double value) {
  if (value == 0 || !std::isfinite(value)) value = 0;  // no "-0"
  char digits[32];
  // "1.23450000000000e+02": mantissa, then the exponent widened to four.
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, std::fabs(value),
                                          std::chars_format::scientific, 14);
  const std::string_view text(digits, static_cast<std::size_t>(end - digits));
  const std::size_t e = text.find('e');
  const std::string_view exponent = text.substr(e + 2);
  out += value < 0 ? '-' : ' ';
  out.append(text.substr(0, e));
  out += 'E';
  out += text[e + 1];
  out.append(4 - std::min<std::size_t>(exponent.size(), 4), '0');
  out.append(exponent);
}

}  // namespace tw
