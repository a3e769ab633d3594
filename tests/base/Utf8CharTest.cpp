#include <gtest/gtest.h>

#include <string>

#include "base/Utf8Char.h"

namespace tw {
namespace {

// What is not strictly UTF-8 takes one byte and is not valid, so callers
// show it as a byte of its own instead of as a character it only looks
// like (an overlong "/" or ".", a surrogate, a character cut by the end).
TEST(Utf8Char, OnlyStrictFormsDecode) {
  const struct {
    std::string bytes;
    char32_t codePoint;  // 0: not valid
    std::size_t length;
  } cases[] = {
      {"A", U'A', 1},
      {"\x7F", 0x7F, 1},
      {"\xC2\x80", 0x80, 2},
      {"\xC3\xA9x", 0xE9, 2},
      {"\xDF\xBF", 0x7FF, 2},
      {"\xE0\xA0\x80", 0x800, 3},
      {"\xE2\x82\xAC", 0x20AC, 3},
      {"\xED\x9F\xBF", 0xD7FF, 3},
      {"\xEE\x80\x80", 0xE000, 3},
      {"\xF0\x90\x80\x80", 0x10000, 4},
      {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
      {"\x80", 0, 1},
      {"\xBF", 0, 1},
      {"\xC0\xAF", 0, 1},
      {"\xC1\xBF", 0, 1},
      {"\xE0\x80\xAE", 0, 1},
      {"\xF0\x8F\xBF\xBF", 0, 1},
      {"\xED\xA0\x80", 0, 1},
      {"\xED\xBF\xBF", 0, 1},
      {"\xF4\x90\x80\x80", 0, 1},
      {"\xF5\x80\x80\x80", 0, 1},
      {"\xFF", 0, 1},
      {"\xC3" "A", 0, 1},
      {"\xE2\x82" "A", 0, 1},
      {"\xE2\x82", 0, 1},
      {"\xF0\x90\x80", 0, 1},
  };
  for (const auto& c : cases) {
    // Bytes past the text's end are there but not the text's: a character
    // cut by the end must not take them.
    const std::string held = c.bytes + "\x80\x80\x80";
    const TUtf8Char decoded = DecodeUtf8At(std::string_view(held).substr(0, c.bytes.size()), 0);
    EXPECT_EQ(decoded.Valid, c.codePoint != 0) << testing::PrintToString(c.bytes);
    if (c.codePoint != 0) EXPECT_EQ(decoded.CodePoint, c.codePoint) << testing::PrintToString(c.bytes);
    EXPECT_EQ(decoded.Length, c.length) << testing::PrintToString(c.bytes);
  }
}

TEST(Utf8Char, DecodesFromTheGivenPlace) {
  const std::string text = "a\xC3\xA9\xE2\x82\xAC";
  EXPECT_EQ(DecodeUtf8At(text, 1).CodePoint, 0xE9u);
  EXPECT_EQ(DecodeUtf8At(text, 3).CodePoint, 0x20ACu);
  EXPECT_FALSE(DecodeUtf8At(text, 2).Valid);
}

}  // namespace
}  // namespace tw
