/*
 * Walks a text character by character and copies it, turning control characters and malformed
 * bytes into visible hex. The limit counts characters read, not bytes written, so an escaped one
 * counts once though it takes four bytes or more. ShownAddress removes the login part first and
 * then takes the same path.
 */
#include "download/ShownText.h"

#include <algorithm>

#include "base/Utf8Char.h"
#include "base/WebAddress.h"

namespace tw {

namespace {

// C0 controls, DEL, and the C1 controls U+0080..U+009F.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

void AppendEscaped(std::string& shown, std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const char b : bytes) {
    // char may be signed; without the cast a byte such as 0x9B could give a negative index into
    // kHex.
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
    // Reached only when another character follows, so a text of exactly limit characters gets no
    // "...".
    if (characters == limit) return shown + "...";
    // A byte that begins no character is written out alone.
    const TUtf8Char decoded = DecodeUtf8At(text, at);
    const std::string_view character = text.substr(at, decoded.Length);
    if (!decoded.Valid || IsControl(decoded.CodePoint))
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
