/*
 * Pins the exact results of small text helpers on short literals. Trimming takes spaces and leaves
 * tabs, and the editing helpers strip, pad, cut or double characters.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/TextHelpers.h"

namespace tw {
namespace {

TEST(TextHelpers, SpacesAndTrimming) {
  EXPECT_EQ(RepeatChar('-', 3), "---");
  EXPECT_EQ(RepeatChar('-', -1), "");
  EXPECT_EQ(Spaces(2), "  ");
  EXPECT_EQ(CountLeadingSpaces("  a b "), 2);
  EXPECT_EQ(CountLeadingSpaces("   "), 3);
  EXPECT_EQ(TrimLeadingSpaces("  a b "), "a b ");
  EXPECT_EQ(TrimTrailingSpaces("  a b  "), "  a b");
  EXPECT_EQ(TrimTrailingSpaces("a\t"), "a\t");  // spaces only, never tabs
  EXPECT_EQ(TrimLeadingSpaces("\ta"), "\ta");
  EXPECT_EQ(TrimSpaces("  a b  "), "a b");
  EXPECT_EQ(TrimSpaces("    "), "");
  // Long texts keep every character.
  const std::string longText(400, 'x');
  EXPECT_EQ(TrimLeadingSpaces(" " + longText), longText);
}

TEST(TextHelpers, Edits) {
  EXPECT_EQ(RemoveCommas("1,234,567"), "1234567");
  EXPECT_EQ(PadToWidth("abc", 5), "abc  ");
  // The width is exact, not a minimum: a longer text is cut, here from six characters to four.
  EXPECT_EQ(PadToWidth("abcdef", 4), "abcd");
  EXPECT_EQ(PadToWidth("abc", 0), "");
  // Each ampersand doubles on its own, so the pair already there becomes four.
  EXPECT_EQ(DoubleAmpersands("R&D && Co"), "R&&D &&&& Co");
  EXPECT_EQ(LowerChar('A'), 'a');
  EXPECT_EQ(LowerChar('z'), 'z');
  // This byte is outside ASCII and must come back unchanged.
  EXPECT_EQ(LowerChar('\xC9'), '\xC9');
  EXPECT_EQ(LowerCaseChar('Q'), 'q');
}

}  // namespace
}  // namespace tw
