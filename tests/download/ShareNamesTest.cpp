#include <gtest/gtest.h>

#include "download/ShareNames.h"

namespace tw {
namespace {

TEST(ShareNames, LongNamesAreShortenedStepByStepOnlyWhileTooLong) {
  const struct {
    const char* name;
    const char* shortened;
  } cases[] = {
      // " and " goes first, so the longer phrase no longer matches; then
      // vowels inside words go.
      {"Foreign and Colonial Heron Growth", "Frgn & Clnl Hrn Gth"},
      // Words are found inside words, and shortening stops once it fits.
      {"Britishford Holdings Limited", "Britford Hdg Limited"},
      {"Kestrel Emerging Markets Income Trust", "Kstrl Emr Mrk Inc Tst"},
      // Still too long without vowels: the blanks go too; the entry's field
      // cuts what remains.
      {"Abcdefghij Klmnopqrstu Vwxyzabcdefg", "AbcdfghjKlmnpqrstuVwxyzbcdfg"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShortenShareName(c.name, 255), c.shortened) << c.name;
}

TEST(ShareNames, ShortNamesOnlyGetTheirCapitalsBlanksAndWords) {
  const struct {
    const char* name;
    const char* shortened;
  } cases[] = {
      {"Acme \"\"Best\"\" Co", "Acme \"Best\" Co"},
      {"bp uk shares", "BP UK shares"},
      {"Shares of bp", "Shares of bp"},
      {"Zenith Inv.Tst.", "Zenith Inv Tst"},
      {"A.B. Foods", "A.B. Foods"},
      {"Acme(Holdings)Plc", "Acme (Holdings) Plc"},
      {"Ftse tracker vct", "FTSE tracker VCT"},
      {"Kestrel Grp", "Kestrel Group"},
      {"Heron Bk abdn", "Heron Bank Aberdeen"},
      {"Britishford Holdings", "Britishford Holdings"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShortenShareName(c.name, 255), c.shortened) << c.name;
}

TEST(ShareNames, AnEntryTakesTheShortenedNameAndIsCutOnlyAfterwards) {
  const struct {
    const char* name;
    const char* entry;
  } cases[] = {
      {"BRACKENFIELD HOLDINGS PLC", "BRACKENFIELD Hdg PLC"},
      {"WYNDLOW GLOBAL INVESTMENT TRUST PLC", "WYNDLOW Glob Inv Tst PLC"},
      // Abbreviations leave 27 characters: the vowels inside words go.
      {"ABBOTSREACH 2ND INCOME TRUST PLC", "ABBTSRCH 2ND Inc Tst PLC"},
      {"Foreign and Colonial Growth Fund", "Frgn & Clnl Gth Fnd"},
      {"Britishwell Holdings Limited", "Britwell Hdg Limited"},
      // Every step done and still too long: the entry's width cuts it.
      {"Abcdefghij Klmnopqrstu Vwxyzabcdefg", "AbcdfghjKlmnpqrstuVwxyzb"},
      // Names that fit stay as they are.
      {"Marlowe Harbour Ventures", "Marlowe Harbour Ventures"},
      {"Kestrel Mining plc", "Kestrel Mining plc"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ShareEntryName(c.name), c.entry) << c.name;
}

TEST(ShareNames, EveryStepKeepsWithinTheMaximum) {
  EXPECT_EQ(ShortenShareName("Abcdefghij", 5), "Abcde");
  EXPECT_EQ(ShortenShareName("Kestrel Grp", 12), "Kestrel Grou");
  EXPECT_EQ(ShortenShareName("", 24), "");
}

}  // namespace
}  // namespace tw
