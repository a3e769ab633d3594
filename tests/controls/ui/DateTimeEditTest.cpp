/*
 * Types into the date and time edits of a small form and checks what they make of the text once
 * the focus leaves or Enter is pressed. Text that reads is rewritten in the edit's own form; text
 * that does not gives way to the last good value. Only assignments from code beep.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "base/ScriptedUiPort.h"
#include "controls/ui/DateEdit.h"
#include "controls/ui/TimeEdit.h"

namespace tw {
namespace {

class DateTimeEditTest : public testing::Test {
 protected:
  DateTimeEditTest() {
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(&date);
    layout->addWidget(&time);
    layout->addWidget(&after);
    form.show();
    QApplication::processEvents();
  }

  // Clears the old text first, or the keys would be added to it.
  void Type(QLineEdit& edit, const char* text) {
    edit.setFocus();
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClicks(&edit, text);
  }
  void TypeAndLeave(QLineEdit& edit, const char* text) {
    Type(edit, text);
    // Moving the focus away is what makes the edit commit its text.
    after.setFocus();
  }

  ScriptedUiPort ui;
  // The controls come after their parent, so they are destroyed first and leave the form before it
  // deletes its children.
  QWidget form;
  TDateEdit date{&form};
  TTimeEdit time{&form};
  QLineEdit after{&form};
};

TEST_F(DateTimeEditTest, TypedDatesAreNormalisedAndBadOnesGiveWayToThePrevious) {
  TypeAndLeave(date, "5 Apr 2013");
  EXPECT_EQ(date.DateNow(), "05Apr13");
  EXPECT_EQ(date.text(), "   05Apr13");
  TypeAndLeave(date, "31Apr13");
  EXPECT_EQ(date.text(), "   05Apr13");
  TypeAndLeave(date, "");
  EXPECT_EQ(date.text(), "   05Apr13");
  // The old date is shown again, yet Valid still tells that the last entry was not one.
  EXPECT_FALSE(date.Valid());
  EXPECT_EQ(ui.beeps, 0);  // the user is never beeped at

  // Two-digit years now start at 1920: 25 and 30 mean 1925 and 1930, while 13 means 2013.
  date.SetBaseYear(1920);
  date.SetHiDate("31Dec30");
  TypeAndLeave(date, "5/4/25");
  EXPECT_EQ(date.DateNow(), "05Apr25");
  TypeAndLeave(date, "5/4/13");  // 2013 lies past the upper limit
  EXPECT_EQ(date.DateNow(), "05Apr25");

  date.SetDateNow("");
  EXPECT_EQ(date.text(), "");
  date.SetDateNow("5-Sept-13");
  EXPECT_EQ(ui.beeps, 1);
}

TEST_F(DateTimeEditTest, EnterCommitsSelectsAndMovesOnWhenValid) {
  date.FocusNext = &after;
  Type(date, "31Feb13");
  QTest::keyClick(&date, Qt::Key_Return);
  EXPECT_TRUE(date.hasFocus());
  // No earlier date exists to return to, so the edit ends up empty and keeps the focus.
  EXPECT_EQ(date.text(), "");
  Type(date, "1.3.13");
  QTest::keyClick(&date, Qt::Key_Return);
  EXPECT_EQ(date.DateNow(), "01Mar13");
  EXPECT_TRUE(after.hasFocus());
  // Without a next control the text is selected for typing over.
  date.FocusNext = nullptr;
  Type(date, "2.3.13");
  QTest::keyClick(&date, Qt::Key_Return);
  EXPECT_EQ(date.selectedText(), date.text());
}

TEST_F(DateTimeEditTest, TimesTakeDigitsAndSeparatorsOnly) {
  EXPECT_EQ(time.text(), "   -");
  TypeAndLeave(time, "17x45");
  // The x is never entered, so the edit reads "1745".
  EXPECT_EQ(time.TimeNow(), "17:45");
  EXPECT_EQ(time.text(), "   17:45");
  TypeAndLeave(time, "24:00");
  EXPECT_EQ(time.TimeNow(), "17:45");
  TypeAndLeave(time, "9");
  EXPECT_EQ(time.text(), "   09:00");
  TypeAndLeave(time, "");
  EXPECT_EQ(time.TimeNow(), "00:00");
  EXPECT_EQ(time.text(), "   -");
}

}  // namespace
}  // namespace tw
