/*
 * Decodes one character: the lead byte sets the length and first bits, each continuation byte adds
 * six, and the result is then range-checked.
 */
#include "base/Utf8Char.h"

namespace tw {

TUtf8Char DecodeUtf8At(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return {lead, 1, true};
  std::size_t length = 0;
  char32_t u = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, u = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, u = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, u = lead & 0x07;
  } else {
    return {};
  }
  if (at + length > text.size()) return {};
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return {};
    u = u << 6 | (byte(at + i) & 0x3F);
  }
  // Indexed by length, this refuses overlong forms: E0 80 80 decodes to 0, below the 0x800 a
  // three-byte form must reach.
  const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (u < smallest[length] || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) return {};
  return {u, length, true};
}

}  // namespace tw
