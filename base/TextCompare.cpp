/*
 * Compares single-byte text through a 256-entry table, built at compile time, that maps a byte to
 * its folded form. CompareText sets the order, and SameText rests on it. The code versions first
 * trim blanks through CodeKey, then use the same two functions.
 */
#include "base/TextCompare.h"

#include <algorithm>
#include <array>

#include "base/TextHelpers.h"

namespace tw {
namespace {

constexpr std::array<unsigned char, 256> MakeFoldTable() {
  std::array<unsigned char, 256> table{};
  for (int i = 0; i < 256; ++i) table[i] = static_cast<unsigned char>(i);
  for (int c = 'A'; c <= 'Z'; ++c) table[c] = static_cast<unsigned char>(c + 32);
  // Latin-1 capitals À..Þ, except the multiplication sign.
  for (int c = 0xC0; c <= 0xDE; ++c) {
    if (c != 0xD7) table[c] = static_cast<unsigned char>(c + 32);
  }
  // The capitals that cp1252 places in 0x80..0x9F: Š, Œ, Ž and Ÿ.
  table[0x8A] = 0x9A;
  table[0x8C] = 0x9C;
  table[0x8E] = 0x9E;
  // These four need lines of their own because the step of 32 does not fit them: the first three
  // lie 16 below their small letters, and Ÿ goes to 0xFF.
  table[0x9F] = 0xFF;
  return table;
}

constexpr std::array<unsigned char, 256> kFold = MakeFoldTable();

unsigned char Folded(char c) { return kFold[static_cast<unsigned char>(c)]; }

}  // namespace

char FoldCase(char c) { return static_cast<char>(Folded(c)); }

std::string FoldCaseText(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = FoldCase(c);
  return result;
}

int CompareText(std::string_view a, std::string_view b) {
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    const int diff = Folded(a[i]) - Folded(b[i]);
    if (diff != 0) return diff;
  }
  // The shared length is equal here, so the shorter text sorts first: "AB" comes before "abc".
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool SameText(std::string_view a, std::string_view b) {
  // Unequal lengths can never match, so the byte loop is skipped for them.
  return a.size() == b.size() && CompareText(a, b) == 0;
}

std::string_view CodeKey(std::string_view code) { return TrimSpaces(code); }

int CompareCodes(std::string_view a, std::string_view b) {
  return CompareText(CodeKey(a), CodeKey(b));
}

bool SameCode(std::string_view a, std::string_view b) { return SameText(CodeKey(a), CodeKey(b)); }

}  // namespace tw
