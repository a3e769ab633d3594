/*
 * Checks that file names cross between the Windows-1252 of data files and the UTF-8 of the disc
 * without loss, and that a disc name with no such form gives no stored name but can still be shown
 * with question marks. The first table is run in both directions.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/DiscNames.h"

namespace tw {
namespace {

TEST(DiscNames, NamesCrossBetweenTheDiscAndTheDataFiles) {
  struct Case {
    const char* inDataFile;  // Windows-1252
    const char* onDisc;      // UTF-8
  };
  const Case cases[] = {
      {"Smith", "Smith"},
      {"My Portfolio \xA3 caf\xE9", "My Portfolio £ café"},
      {"\x80uro \x93quoted\x94", "€uro “quoted”"},
      {"\xFF\xC0", "ÿÀ"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DiscNameOf(c.inDataFile), c.onDisc) << c.onDisc;
    EXPECT_EQ(DataFileNameOf(c.onDisc), c.inDataFile) << c.onDisc;
    EXPECT_EQ(ShownDiscName(c.onDisc), c.inDataFile) << c.onDisc;
  }
  // Every byte of a data file has a disc spelling that comes back.
  std::string all;
  // Zero is left out because a file name cannot hold it. The bytes Windows-1252 leaves undefined,
  // such as 0x81, are included and must come back too.
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(DataFileNameOf(DiscNameOf(all)), all);
}

TEST(DiscNames, ANameWithoutASingleByteFormStaysOnTheDisc) {
  struct Case {
    std::string onDisc;
    const char* shown;
  };
  const Case cases[] = {
      {"日本.ac7", "??.ac7"},
      {"a\xE9z", "a?z"},        // a Latin-1 byte, no UTF-8
      {"\xC3", "?"},            // a cut sequence
      {"\xC0\xAF", "??"},       // an overlong "/"
      {"\xED\xA0\x80", "???"},  // a surrogate
      {"smile \xF0\x9F\x98\x80", "smile ?"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DataFileNameOf(c.onDisc), std::nullopt) << c.shown;
    // Each byte that is not valid UTF-8 gives its own question mark, so the surrogate gives three,
    // while the valid four-byte character gives one.
    EXPECT_EQ(ShownDiscName(c.onDisc), c.shown);
  }
}

TEST(DiscNames, ModelNameOfPath) {
  EXPECT_EQ(ModelNameOfPath("/home/ann/My Portfolio £ café.ac7"), "My Portfolio \xA3 caf\xE9");
  EXPECT_EQ(ModelNameOfPath("/data/Smith.pr7"), "Smith");
}

}  // namespace
}  // namespace tw
