/*
 * Escapes bytes for whichever format the caller picks by passing a predicate; none of the three
 * predicates here keeps "%", so an escape cannot be confused with a literal one.
 */
#include "base/PercentEscape.h"

namespace tw {

std::string PercentEscaped(std::string_view bytes, TKeptByte kept) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  escaped.reserve(bytes.size());
  for (const char c : bytes) {
    // A negative char would shift to a negative index into kHex. Byte 0xE9 gives 14 and 9, hence
    // "%E9".
    const auto byte = static_cast<unsigned char>(c);
    if (kept(byte)) {
      escaped += c;
    } else {
      escaped += '%';
      escaped += kHex[byte >> 4];
      escaped += kHex[byte & 15];
    }
  }
  return escaped;
}

bool IsUnreservedByte(unsigned char byte) {
  return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
         (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

bool IsPathByte(unsigned char byte) { return IsUnreservedByte(byte) || byte == '/'; }

bool IsPrintableWordByte(unsigned char byte) { return byte > ' ' && byte < 0x7F && byte != '%'; }

}  // namespace tw
