#include "download/ShownText.h"

#include <algorithm>

#include "base/WebAddress.h"

namespace tw {

namespace {

// The length of the well-formed UTF-8 sequence that text begins with; 0
// when it begins with none: a stray continuation byte, a lead byte
// without its continuation, an overlong form, a surrogate, or a code
// beyond U+10FFFF.
std::size_t Utf8Length(std::string_view text) {
  const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the second byte's range
  if (lead < 0xC2) {
    return 0;
  } else if (lead < 0xE0) {
    length = 2;
  } else if (lead < 0xF0) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead < 0xF5) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  return length;
}

// C0 controls, DEL, and the C1 controls U+0080..U+009F written in UTF-8.
bool IsControl(std::string_view character) {
  const auto lead = static_cast<unsigned char>(character[0]);
  if (character.size() == 1) return lead < 0x20 || lead == 0x7F;
  return character.size() == 2 && lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
}

void AppendEscaped(std::string& shown, std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const char b : bytes) {
    const auto c = static_cast<unsigned char>(b);
    shown += "\\x";
    shown += kHex[c >> 4];
    shown += kHex[c & 0xF];
  }
}

}  // namespace

std::string ShownText(std::string_view text, std::size_t limit) {
  std::string shown;
  shown.reserve(std::min(text.size(), limit));
  std::size_t characters = 0;
  for (std::size_t at = 0; at < text.size(); ++characters) {
    if (characters == limit) return shown + "...";
    const std::size_t length = Utf8Length(text.substr(at));
    // A byte that begins no character is written out alone.
    const std::string_view character = text.substr(at, length == 0 ? 1 : length);
    if (length == 0 || IsControl(character))
      AppendEscaped(shown, character);
    else
      shown += character;
    at += character.size();
  }
  return shown;
}

std::string ShownAddress(std::string_view address) {
  return ShownText(AddressWithoutUserInfo(address));
}

}  // namespace tw
