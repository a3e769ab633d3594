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
  EXPECT_EQ(ShownText("Livr\xe9 \xc3\xa9t\xc3\xa9"), "Livr\xe9 \xc3\xa9t\xc3\xa9");
  EXPECT_EQ(ShownText(std::string(10, 'x'), 4), "xxxx...");
  EXPECT_EQ(ShownText("xxxx", 4), "xxxx");
}

}  // namespace
}  // namespace tw
