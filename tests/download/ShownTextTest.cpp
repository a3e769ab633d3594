#include <gtest/gtest.h>

#include "download/ShownText.h"

namespace tw {
namespace {

TEST(ShownText, AnAddressIsShownWithoutItsLogin) {
  const struct {
    const char* address;
    const char* shown;
  } cases[] = {
      {"https://jo:S3cret@data.example/prices", "https://data.example/prices"},
      {"jo:S3cret@data.example:8080", "data.example:8080"},
      {"https://jo:p@ss@data.example/", "https://data.example/"},  // an "@" in the password
      {"https://data.example/a@b/c?who=x@y", "https://data.example/a@b/c?who=x@y"},
      {"127.0.0.1", "127.0.0.1"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ShownAddress(c.address), c.shown) << c.address;
}

TEST(ShownText, ControlCharactersAreWrittenOutAndLongTextIsCut) {
  EXPECT_EQ(ShownText("Not\x1b[2J Found\a\r\nX\x7f"), "Not\\x1B[2J Found\\x07\\x0D\\x0AX\\x7F");
  EXPECT_EQ(ShownText(std::string("a\0b", 3)), "a\\x00b");
  EXPECT_EQ(ShownText(std::string(10, 'x'), 4), "xxxx...");
  EXPECT_EQ(ShownText("xxxx", 4), "xxxx");
}

// A byte that begins no UTF-8 character, and a C1 control whether raw or
// in UTF-8, could drive a terminal that reads 8-bit controls: each is
// written out as C0 bytes are, while whole UTF-8 characters pass.
TEST(ShownText, BytesThatAreNoUtf8CharacterAndC1ControlsAreWrittenOut) {
  const struct {
    const char* bytes;
    const char* shown;
  } cases[] = {
      {"Not\x9b[2J Found", "Not\\x9B[2J Found"},                      // a raw C1 byte (CSI)
      {"Gone\xff", "Gone\\xFF"},                                      // never in UTF-8
      {"Livr\xe9 \xc3\xa9t\xc3\xa9", "Livr\\xE9 \xc3\xa9t\xc3\xa9"},  // Latin-1 and UTF-8
      {"\xc2\x9b[2J", "\\xC2\\x9B[2J"},                               // CSI written in UTF-8
      {"\xc2\x85", "\\xC2\\x85"},                                     // NEL, a line end to some
      {"\xc2\xa3, \xe2\x82\xac, \xf0\x9f\x93\x88", "\xc2\xa3, \xe2\x82\xac, \xf0\x9f\x93\x88"},
      {"\xc2\xa0", "\xc2\xa0"},                      // the first character after C1
      {"\xc0\xaf", "\\xC0\\xAF"},                    // "/" written overlong
      {"\xe0\x80\xaf", "\\xE0\\x80\\xAF"},           // likewise in three bytes
      {"\xed\xa0\x80", "\\xED\\xA0\\x80"},           // a surrogate
      {"\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // beyond U+10FFFF
      {"\xc3(", "\\xC3("},                           // a lead byte without its follower
      {"end\xe2\x82", "end\\xE2\\x82"},              // a character cut off
  };
  for (const auto& c : cases) EXPECT_EQ(ShownText(c.bytes), c.shown) << c.shown;
  // Cutting never splits a character.
  EXPECT_EQ(ShownText("\xc3\xa9\xc3\xa9\xc3\xa9", 2), "\xc3\xa9\xc3\xa9...");
}

}  // namespace
}  // namespace tw
