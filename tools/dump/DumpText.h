#pragma once
// Small text helpers shared by the printers of twdump.
#include <string>
#include <string_view>

namespace tw::dump {

// Single-byte file text as UTF-8 for the terminal. Bytes 0xA0..0xFF are
// the same letters in both; the few cp1252 signs of 0x80..0x9F and control
// bytes show as "?", a NUL byte as "-".
std::string Utf8(std::string_view text);

// Text cut or padded to width characters (counted in file bytes), then
// made printable.
std::string Column(std::string_view text, int width);
// A number right-aligned in width characters with the decimals given.
std::string Number(double value, int width, int decimals);

}  // namespace tw::dump
