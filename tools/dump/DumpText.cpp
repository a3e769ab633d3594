/*
 * Turns the single-byte text and the numbers of data files into printable columns; Column pads
 * before it converts, since Utf8 can make two bytes of one.
 */
#include "tools/dump/DumpText.h"

#include "base/NumberFormat.h"
#include "base/TextHelpers.h"

namespace tw::dump {

std::string Utf8(std::string_view text) {
  std::string out;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0) {
      out += '-';
    } else if (byte < 0x20 || (byte >= 0x7F && byte < 0xA0)) {
      out += '?';
    } else if (byte < 0x80) {
      out += c;
    } else {
      // 0xE9 becomes 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
      out += static_cast<char>(0xC0 | (byte >> 6));
      out += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return out;
}

std::string Column(std::string_view text, int width) { return Utf8(PadToWidth(text, width)); }

std::string Number(double value, int width, int decimals) {
  return FormatReal(width, decimals, value);
}

}  // namespace tw::dump
