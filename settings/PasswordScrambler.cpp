/*
 * Turns a password into groups of three decimal digits and back. Both directions move the same
 * rolling value by an amount taken from the character just handled, so groups can be decoded only
 * in order and with the start value used for writing.
 */
#include "settings/PasswordScrambler.h"

#include <charconv>
#include <optional>

namespace tw {

namespace {

int Drift(int code) { return (code & 0xFF) % 5 - 2; }

// "%3.3d": at least three digits, zero-padded, locale-free.
std::string ThreeDigits(int value) {
  char digits[16];
  const auto [end, error] =
      std::to_chars(digits, digits + sizeof digits, value < 0 ? -value : value);
  std::string text(digits, end);
  if (text.size() < 3) text.insert(0, 3 - text.size(), '0');
  return value < 0 ? "-" + text : text;
}

std::optional<int> GroupValue(std::string_view group) {
  while (!group.empty() && group.front() == ' ') group.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(group.data(), group.data() + group.size(), value);
  if (group.empty() || error != std::errc() || end != group.data() + group.size())
    return std::nullopt;
  return value;
}

}  // namespace

std::string ScrambleText(std::string_view password, int start) {
  std::string scrambled;
  int r = start;
  for (const char c : password) {
    const int code = static_cast<unsigned char>(c);
    // From 627, 'A' (65) gives "562" and moves r to 625; 'B' (66) then gives "559".
    scrambled += ThreeDigits(r - code);
    r += Drift(code);
  }
  return scrambled;
}

std::string UnscrambleText(std::string_view scrambled, int start) {
  std::string password;
  int r = start;
  for (std::size_t at = 0; at + 3 <= scrambled.size(); at += 3) {
    const std::optional<int> value = GroupValue(scrambled.substr(at, 3));
    if (!value) return {};
    const int code = r - *value;
    if (code >= 0 && code <= 255) password += static_cast<char>(code);
    // A skipped code still moves r, as the next group depends on it.
    r += Drift(code);
  }
  return password;
}

}  // namespace tw
