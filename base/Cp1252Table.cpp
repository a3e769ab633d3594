/*
 * Converts between Windows-1252 bytes, code points and UTF-8. CodePointOfCp1252 is the one reader
 * of the table. The UTF-8 conversion calls it for each byte, and the reverse lookup searches
 * through it, so the two directions can't disagree.
 */
#include "base/Cp1252Table.h"

#include <array>

namespace tw {

namespace {

// Code points of bytes 0x80-0x9F; 0 marks the five unassigned bytes.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Every code point of the table fits in three bytes.
void AppendUtf8(char32_t u, std::string& out) {
  if (u < 0x80) {
    out.push_back(static_cast<char>(u));
  } else if (u < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (u >> 6)));
    out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
  } else {
    // The euro sign 0x20AC becomes E2 82 AC: its top four bits, then two groups of six.
    out.push_back(static_cast<char>(0xE0 | (u >> 12)));
    out.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
  }
}

}  // namespace

char32_t CodePointOfCp1252(unsigned char byte) {
  // An unassigned byte such as 0x81 finds 0 in the table and falls through to its own number.
  if (byte >= 0x80 && byte <= 0x9F && kHigh[byte - 0x80] != 0) return kHigh[byte - 0x80];
  return byte;
}

std::string Utf8OfCp1252(std::string_view text) {
  std::string utf8;
  utf8.reserve(text.size());
  // The cast matters where char is signed: byte 0xE9 would otherwise be negative.
  for (char c : text) AppendUtf8(CodePointOfCp1252(static_cast<unsigned char>(c)), utf8);
  return utf8;
}

std::optional<unsigned char> Cp1252ByteOf(char32_t codePoint) {
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
    return static_cast<unsigned char>(codePoint);
  // Code point 0x81 is found here as byte 0x81, but 0x80 finds nothing, because byte 0x80 stands
  // for 0x20AC.
  for (unsigned byte = 0x80; byte <= 0x9F; ++byte)
    if (CodePointOfCp1252(static_cast<unsigned char>(byte)) == codePoint)
      return static_cast<unsigned char>(byte);
  return std::nullopt;
}

}  // namespace tw
