/*
 * Checks how typed text becomes a time written HH:MM, first in the functions that read the text
 * and filter the keys, then in the state object that holds on to the last accepted time. In the
 * table an empty expected time means that the text is refused.
 */
#include <gtest/gtest.h>

#include "base/ScriptedUiPort.h"
#include "controls/TimeEditState.h"

namespace tw {
namespace {

TEST(TimeEditText, ReadsTypedTimes) {
  struct Case {
    const char* typed;
    const char* time;
  };
  // Without a separator the last two of three or four digits are the minutes: "930" splits into 9
  // and 30, and "2400" fails on its hour.
  const Case cases[] = {
      {"9", "09:00"},
      {"1745", "17:45"},
      {"930", "09:30"},
      {"0930", "09:30"},
      {"9.30", "09:30"},
      {" 9:5 ", "09:05"},
      {"", "00:00"},
      {"-", "00:00"},
      {"23:59", "23:59"},
      {"24:00", ""},
      {"12:60", ""},
      {"2400", ""},
      {"9:30:15", ""},
      {"ab", ""},
      // Two digits without a separator are minutes unless they are an hour.
      {"25", "00:25"},
      {"0", "00:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadTimeEditText(c.typed), c.time) << '"' << c.typed << '"';
}

TEST(TimeEditText, KeysAreDigitsSeparatorsAndControls) {
  for (char key : std::string("0123456789 -/,.;:\b\r")) EXPECT_TRUE(AcceptsTimeKey(key)) << key;
  for (char key : std::string("aZ+*")) EXPECT_FALSE(AcceptsTimeKey(key)) << key;
}

TEST(TimeEditState, EmptyEntryCommitsAsMidnightAndShowsADash) {
  TTimeEditState s;
  EXPECT_EQ(s.DisplayText(), "   -");
  EXPECT_TRUE(s.Commit("1745"));
  EXPECT_EQ(s.DisplayText(), "   17:45");
  EXPECT_FALSE(s.Commit("24:00"));
  EXPECT_EQ(s.TimeNow(), "17:45");
  EXPECT_TRUE(s.Commit(""));
  EXPECT_EQ(s.TimeNow(), "00:00");
  EXPECT_EQ(s.DisplayText(), "   -");
}

// Unlike Commit(""), which stores 00:00, SetTimeNow("") leaves the time itself empty. A refused
// assignment keeps 09:00.
TEST(TimeEditState, AssignmentsFromCodeBeepWhenTheyDoNotRead) {
  ScriptedUiPort ui;
  TTimeEditState s;
  EXPECT_TRUE(s.SetTimeNow("9"));
  EXPECT_EQ(s.TimeNow(), "09:00");
  EXPECT_FALSE(s.SetTimeNow("9:75"));
  EXPECT_EQ(s.TimeNow(), "09:00");
  EXPECT_EQ(ui.beeps, 1);
  EXPECT_TRUE(s.SetTimeNow(""));
  EXPECT_EQ(s.TimeNow(), "");
}

}  // namespace
}  // namespace tw
