/*
 * Checks that dates typed by hand in day, month, year order become the fixed form 05Mar13, and
 * that unreadable ones become an empty text.
 */
#include <gtest/gtest.h>

#include "controls/DataGridDate.h"

namespace tw {
namespace {

TEST(DataGridDate, ReadsShortTypedDates) {
  struct Case {
    const char* typed;
    const char* date;
  };
  // The month may be a number or a name, and the separators may be missing beside a name. Leap
  // years count: 29 February passes for 2000 and 2012 but not for 2013.
  const Case cases[] = {
      {"5/3/13", "05Mar13"},
      {"5mar13", "05Mar13"},
      {"05 Mar 13", "05Mar13"},
      {" 5.3.13. ", "05Mar13"},
      {"5-Sept-13", "05Sep13"},
      {"29/2/00", "29Feb00"},
      {"29Feb12", "29Feb12"},
      {"31-dec-49", "31Dec49"},
      // Refused: days that do not exist, four-digit years, unreadable parts.
      {"31.4.13", ""},
      {"29 Feb 13", ""},
      {"30/2/12", ""},
      {"5/4/2013", ""},
      {"5/13/13", ""},
      {"5/0/13", ""},
      {"5/4/", ""},
      {"5apr", ""},
      {"x/4/13", ""},
      {"0/4/13", ""},
      {"5/4/1x", ""},
      {"5/xyz/13", ""},
      {"05/04/13 1", ""},
      {"", ""},
      {"5 4", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseGridDate(c.typed), c.date) << '"' << c.typed << '"';
}

}  // namespace
}  // namespace tw
