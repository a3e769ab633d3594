/*
 * Checks which typed characters the number fields accept, given the key and the text already in
 * the field. One table drives all four filters through a function pointer, with a name beside it
 * to tell failures apart.
 */
#include <gtest/gtest.h>

#include "base/KeyFilters.h"

namespace tw {
namespace {

TEST(KeyFilters, AcceptedKeys) {
  struct Case {
    bool (*filter)(char, std::string_view);
    const char* name;
    char key;
    const char* text;
    bool accepted;
  };
  // Backspace and Return pass as well as digits. A minus is accepted after 12 because the filter
  // is told the text but not the cursor position. A slash needs a digit after the point, so 12.
  // refuses it and 12.3 takes it once.
  const Case cases[] = {
      {IsDigitKey, "digit", '7', "12", true},
      {IsDigitKey, "digit", '\b', "12", true},
      {IsDigitKey, "digit", '\r', "", true},
      {IsDigitKey, "digit", '.', "12", false},
      {IsDigitKey, "digit", 'a', "", false},
      {IsDecimalKey, "decimal", '.', "12", true},
      {IsDecimalKey, "decimal", '.', "1.2", false},
      {IsDecimalKey, "decimal", '-', "12", false},
      {IsSignedDecimalKey, "signed", '-', "12", true},
      {IsSignedDecimalKey, "signed", '-', "-12", false},
      {IsSignedDecimalKey, "signed", '.', "-12", true},
      {IsFractionKey, "fraction", '/', "12", false},
      {IsFractionKey, "fraction", '/', "12.", false},
      {IsFractionKey, "fraction", '/', "12.3", true},
      {IsFractionKey, "fraction", '/', "12.3/4", false},
      {IsFractionKey, "fraction", '.', "12.3", false},
      {IsFractionKey, "fraction", '4', "12.3/", true},
      {IsFractionKey, "fraction", '-', "12", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.filter(c.key, c.text), c.accepted) << c.name << " '" << c.key << "' in " << c.text;
  }
}

}  // namespace
}  // namespace tw
