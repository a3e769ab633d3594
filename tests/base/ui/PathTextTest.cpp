/*
 * Checks that file names, which are plain bytes on the disc, can pass through a QString and come
 * back byte for byte, even where they are not valid UTF-8.
 */
#include <gtest/gtest.h>

#include "base/ui/PathText.h"

namespace tw {
namespace {

// Every byte string a file name can hold comes back unchanged, and valid
// UTF-8 reads as the text it spells.
TEST(PathText, EveryNameOnTheDiscSurvivesTheRoundTrip) {
  struct Case {
    const char* what;
    std::string bytes;
    // When false, only the round trip is checked, not which characters stand for the bytes.
    bool validUtf8;
  };
  // Some literals are split because a hex escape swallows each hex digit after it: "\x9F" followed
  // directly by "e" would be read as one number too large for a char.
  const Case cases[] = {
      {"plain", "Smith.ac7", true},
      {"UTF-8 letters and a euro",
       "Gr\xC3\xB6\xC3\x9F"
       "e \xE2\x82\xAC.ac7",
       true},
      {"four-byte UTF-8", "a\xF0\x9F\x98\x80.pr7", true},
      {"Latin-1 bytes",
       "Gr\xF6\xDF"
       "e.ac7",
       false},
      {"a cut-off sequence at the end", "euro\xE2\x82", false},
      {"an overlong slash",
       "a\xC0\xAF"
       "b",
       false},
      {"an encoded surrogate",
       "a\xED\xA0\x80"
       "b",
       false},
      {"beyond Unicode", "\xF4\x90\x80\x80", false},
      {"the highest bytes", "\x80\xFE\xFF", false},
  };
  for (const Case& c : cases) {
    const QString text = PathText(c.bytes);
    EXPECT_EQ(PathBytes(text), c.bytes) << c.what;
    if (c.validUtf8) {
      EXPECT_EQ(text, QString::fromUtf8(c.bytes)) << c.what;
    }
  }
}

TEST(PathText, ATypedNameIsWrittenAsUtf8) {
  EXPECT_EQ(PathBytes(QString::fromUtf8("Gr\xC3\xB6\xC3\x9F"
                                        "e \xE2\x82\xAC")),
            "Gr\xC3\xB6\xC3\x9F"
            "e \xE2\x82\xAC");
  // This character lies beyond U+FFFF, so QString holds it as two surrogates, which must come out
  // as one four-byte sequence.
  EXPECT_EQ(PathBytes(QString::fromUtf8("a\xF0\x9F\x98\x80")), "a\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace tw
