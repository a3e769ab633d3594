// The one percent escaper under the byte sets of the formats that use it:
// each keeps exactly the bytes its files and addresses have always kept.
#include <gtest/gtest.h>

#include <string>

#include "base/PercentEscape.h"

namespace tw {
namespace {

// Every byte class at its edges: letters and digits, the unreserved marks,
// the slash, a blank, marks only a word keeps, the escape mark itself,
// control characters, DEL, and bytes above 127.
const std::string kBytes = std::string("Az09-._~/ !%:+[\x7F\x80\xFF\x1F") + '\0';

TEST(PercentEscapeTest, EachFormatKeepsItsOwnBytesAndEscapesTheRestInUpperCaseHex) {
  const struct {
    const char* format;
    TKeptByte kept;
    std::string escaped;
  } cases[] = {
      {"a file name in a web address", IsUnreservedByte,
       "Az09-._~%2F%20%21%25%3A%2B%5B%7F%80%FF%1F%00"},
      {"a path in a trash information file", IsPathByte,
       "Az09-._~/%20%21%25%3A%2B%5B%7F%80%FF%1F%00"},
      {"a word of a postings record", IsPrintableWordByte, "Az09-._~/%20!%25:+[%7F%80%FF%1F%00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(PercentEscaped(kBytes, c.kept), c.escaped);
    EXPECT_EQ(PercentEscaped("", c.kept), "");
  }
}

}  // namespace
}  // namespace tw
