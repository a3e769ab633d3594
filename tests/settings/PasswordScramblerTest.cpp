#include <gtest/gtest.h>

#include <string>

#include "settings/PasswordScrambler.h"

namespace tw {
namespace {

TEST(PasswordScrambler, EveryByteSurvivesARoundTrip) {
  // In runs short enough for the three-digit groups, each run rolling the
  // start value differently.
  std::string all;
  for (int code = 0; code <= 255; ++code) all += static_cast<char>(code);
  for (std::size_t at = 0; at < all.size(); at += 64) {
    const std::string part = all.substr(at, 64);
    const std::string scrambled = ScrambleText(part);
    EXPECT_EQ(scrambled.size(), 3 * part.size());
    EXPECT_EQ(UnscrambleText(scrambled), part) << "run from " << at;
  }
  EXPECT_EQ(ScrambleText(""), "");
  EXPECT_EQ(UnscrambleText(""), "");
}

TEST(PasswordScrambler, KnownTextsAndDamagedOnes) {
  // 'A' is 65: 627 - 65 = 562; the start then moves by 65 mod 5 - 2 = -2,
  // so 'B' (66) gives 625 - 66 = 559.
  EXPECT_EQ(ScrambleText("AB"), "562559");
  struct Case {
    const char* scrambled;
    const char* password;
  };
  const Case cases[] = {
      {"562559", "AB"},  {"56255", "A"},   // the short trailing group is ignored
      {"5625x9", ""},                      // a group that is not a number spoils all
      {"562559abc", ""}, {"999562", "?"},  // 627 - 999 is no character and is skipped
  };
  for (const Case& c : cases) EXPECT_EQ(UnscrambleText(c.scrambled), c.password) << c.scrambled;
}

TEST(PasswordScrambler, TheStartValueIsPartOfTheFormat) {
  const std::string sample = "AB";
  const std::string scrambled = ScrambleText(sample, 400);
  EXPECT_EQ(scrambled, "335332");
  EXPECT_EQ(UnscrambleText(scrambled, 400), sample);
  EXPECT_NE(UnscrambleText(scrambled), sample);
}

}  // namespace
}  // namespace tw
