/*
 * Checks wildcard matching of file names, the splitting of a filter text into descriptions and
 * masks, and the completion of typed names into masks. A mask text may hold several masks parted
 * by semicolons.
 */
#include <gtest/gtest.h>

#include "controls/FileMask.h"

namespace tw {
namespace {

TEST(FileMask, MatchesWithoutRegardToCase) {
  struct Case {
    const char* name;
    const char* mask;
    bool matches;
  };
  // "*.*" also takes a name without a dot, and an empty mask takes nothing. A question mark stands
  // for one character, so S?th.ac7 cannot cover the two letters in Smith.
  const Case cases[] = {
      {"Smith.ac7", "*.ac7", true},      {"SMITH.AC7", "*.ac7", true},
      {"smith.ac7", "*.AC7", true},      {"Smith.ac6", "*.ac7", false},
      {"Smith.ac7.bak", "*.ac7", false}, {"Smith", "*.*", true},
      {"Sm.ac7", "Sm*.ac7", true},       {"Smith.ac7", "S?ith.ac7", true},
      {"Smith.ac7", "S?th.ac7", false},  {"Smith.ac6", "*.ac7;*.ac6", true},
      {"a.b.ac7", "*.ac7", true},        {"x", "", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MatchesMask(c.name, c.mask), c.matches) << c.name << " " << c.mask;
}

TEST(FileMask, FilterTextsAndTheEntryOfAMask) {
  const auto filters =
      ParseFilter("Portfolio file  (*.ac7)|*.ac7|Old TW5 file  (*.ac6)|*.ac6|Any file (*.*)|*.*|");
  // The bar at the end does not make a fourth entry.
  ASSERT_EQ(filters.size(), 3u);
  EXPECT_EQ(filters[1].description, "Old TW5 file  (*.ac6)");
  EXPECT_EQ(filters[1].mask, "*.ac6");
  EXPECT_EQ(FilterIndexOfMask(filters, "*.AC6"), 1);
  EXPECT_EQ(FilterIndexOfMask(filters, "Sm*.ac7"), 2);  // none: the last entry
  EXPECT_EQ(FilterIndexOfMask({}, "*.ac7"), -1);
}

TEST(FileMask, ExtensionsAndTypedNames) {
  EXPECT_EQ(MaskExtension("*.ac7"), ".ac7");
  EXPECT_EQ(MaskExtension("*.*"), ".*");
  EXPECT_EQ(MaskExtension("*"), "");

  EXPECT_EQ(TypedNameMask("Sm", ".ac7"), "Sm*.ac7");
  // ".a" begins ".ac7" and is completed; ".x" does not, so that name stays as typed.
  EXPECT_EQ(TypedNameMask("Smith.a", ".ac7"), "Smith.ac7");
  EXPECT_EQ(TypedNameMask("Smith.x", ".ac7"), "Smith.x");
  EXPECT_EQ(TypedNameMask("Sm", ".*"), "Sm*.*");

  EXPECT_EQ(WithExtension("smith", "ac7"), "smith.ac7");
  EXPECT_EQ(WithExtension("smith.ac6", "ac7"), "smith.ac6");
  EXPECT_TRUE(IsMaskText("*.ac6"));
  EXPECT_FALSE(IsMaskText("Smith.ac7"));
}

}  // namespace
}  // namespace tw
