/*
 * Checks text comparison that ignores case, for single-byte text with accented letters above 127.
 * Comparing, sorting, searching and map look-up have to share one order, or a sorted list could
 * hide entries from a search.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/TextCompare.h"

namespace tw {
namespace {

// Only the sign of CompareText's result matters, not its size.
int Sign(int v) { return (v > 0) - (v < 0); }

TEST(TextCompare, OrdersWithoutRegardToCase) {
  struct Case {
    std::string a, b;
    int sign;
  };
  // "_" is 95, between "A" (65) and "a" (97), so it sorts before letters only if they are compared
  // in lower case.
  const Case cases[] = {
      {"abc", "ABC", 0},
      {"Apple", "banana", -1},
      {"zebra", "Apple", 1},
      {"ab", "abc", -1},  // a prefix sorts first
      {"", "a", -1},
      {"A_B", "AAB", -1},             // punctuation before letters, whatever the case
      {"TW^1", "tw^1", 0},            // codes with punctuation still match
      {"\xC9t\xE9", "\xE9T\xC9", 0},  // É/é
      {"\x8A", "\x9A", 0},            // Š/š
      {"\x8C", "\x9C", 0},            // Œ/œ
      {"\x9F", "\xFF", 0},            // Ÿ/ÿ
      {"\xD7", "\xF7", -1},           // × and ÷ are not a letter pair
      {"z", "\xE9", -1},              // bytes above 127 after ASCII
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sign(CompareText(c.a, c.b)), c.sign) << c.a << " vs " << c.b;
    // Swapping the texts must turn the sign round, as sorting depends on it.
    EXPECT_EQ(Sign(CompareText(c.b, c.a)), -c.sign) << c.b << " vs " << c.a;
    EXPECT_EQ(SameText(c.a, c.b), c.sign == 0) << c.a << " vs " << c.b;
  }
}

TEST(TextCompare, SortAndLookUpAgree) {
  std::vector<std::string> names = {"beta", "Alpha", "ALPHA2", "_first", "Gamma", "alpha"};
  // "Alpha" and "alpha" compare equal, so only a stable sort keeps their given order.
  std::stable_sort(names.begin(), names.end(), TextLess());
  const std::vector<std::string> expected = {"_first", "Alpha", "alpha", "ALPHA2", "beta", "Gamma"};
  EXPECT_EQ(names, expected);
  EXPECT_TRUE(std::binary_search(names.begin(), names.end(), "GAMMA", TextLess()));
  EXPECT_FALSE(std::binary_search(names.begin(), names.end(), "delta", TextLess()));

  std::map<std::string, int, TextLess> byName{{"Barclays", 1}};
  EXPECT_EQ(byName.count("BARCLAYS"), 1u);
  EXPECT_EQ(FoldCaseText("ABC \xC9"), "abc \xE9");
}

}  // namespace
}  // namespace tw
