#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "controls/ui/NumberEdit.h"

namespace tw {
namespace {

// A form with two number edits and a plain edit after them.
class NumberEditTest : public testing::Test {
 protected:
  NumberEditTest() {
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(&first);
    layout->addWidget(&second);
    layout->addWidget(&after);
    form.show();
    first.setFocus();
    QApplication::processEvents();
  }

  // Replaces the text of an edit as the user would, then leaves it.
  void TypeAndLeave(TNumberEdit& edit, const char* text) {
    edit.setFocus();
    edit.InnerEdit()->selectAll();
    QTest::keyClicks(edit.InnerEdit(), text);
    after.setFocus();
  }
  QString Shown(const TNumberEdit& edit) const { return edit.InnerEdit()->text().trimmed(); }

  QWidget form;
  TNumberEdit first{&form};
  TNumberEdit second{&form};
  QLineEdit after{&form};
};

TEST_F(NumberEditTest, LeavingCommitsAndShowsTheDecimals) {
  TypeAndLeave(first, "12.5");
  EXPECT_DOUBLE_EQ(first.Amount(), 12.5);
  EXPECT_EQ(Shown(first), "12.50");
  first.SetShowDecmlZero(false);
  EXPECT_EQ(Shown(first), "12.5");

  TypeAndLeave(first, "0");
  EXPECT_EQ(Shown(first), "");
  EXPECT_TRUE(first.IsBlank());
  EXPECT_DOUBLE_EQ(first.Amount(), 0);
  first.SetShowZeroValue(true);
  first.SetShowDecmlZero(true);
  EXPECT_EQ(Shown(first), "0.00");
  EXPECT_FALSE(first.IsBlank());
}

TEST_F(NumberEditTest, KeysThatCannotMakeANumberAreDroppedAndBadTextRestored) {
  first.SetAmount(7);
  first.SetMinusOK(true);
  TypeAndLeave(first, "1a-2");  // the letter never arrives; 1-2 does not read
  EXPECT_DOUBLE_EQ(first.Amount(), 7);
  EXPECT_EQ(Shown(first), "7.00");

  first.SetTrailMinus(true);
  TypeAndLeave(first, "12.50-");
  EXPECT_DOUBLE_EQ(first.Amount(), -12.5);
  EXPECT_EQ(Shown(first), "12.50-");

  second.SetFractOK(true);
  TypeAndLeave(second, "5/.3/8");  // "/" before the point is refused
  EXPECT_DOUBLE_EQ(second.Amount(), 5.375);
  second.SetMaxValue(100);
  TypeAndLeave(second, "250");
  EXPECT_DOUBLE_EQ(second.Amount(), 100);
}

TEST_F(NumberEditTest, EnterMovesToFocusNextOnlyForAValidText) {
  std::vector<char> keys;
  double amountAtEnter = -1;
  first.OnKeyPress = [&](TNumEdit2* sender, char key) {
    keys.push_back(key);
    if (key == 13) amountAtEnter = sender->State.Amount();
  };
  first.SetFocusNext(&after);
  first.SetMinusOK(true);
  first.setFocus();
  QTest::keyClicks(first.InnerEdit(), "1-2");
  QTest::keyClick(first.InnerEdit(), Qt::Key_Return);
  EXPECT_TRUE(first.InnerEdit()->hasFocus());
  EXPECT_EQ(Shown(first), "");  // the previous value, zero, again

  QTest::keyClicks(first.InnerEdit(), "42");
  QTest::keyClick(first.InnerEdit(), Qt::Key_Return);
  EXPECT_TRUE(after.hasFocus());
  EXPECT_DOUBLE_EQ(first.Amount(), 42);
  EXPECT_DOUBLE_EQ(amountAtEnter, 0);  // the key-down comes before the commit
  EXPECT_EQ(keys.back(), 13);
  EXPECT_EQ(keys.front(), '1');
}

// The Enter chains of the dialogs set the focus from code: what is typed
// then replaces the number shown.
TEST_F(NumberEditTest, ReachedFromCodeTheNumberIsReplacedAsTyped) {
  first.SetAmount(7);
  after.setFocus();
  first.setFocus();
  QTest::keyClicks(first.InnerEdit(), "150");
  after.setFocus();
  EXPECT_DOUBLE_EQ(first.Amount(), 150);
}

TEST_F(NumberEditTest, SpinStepsByKeyAndClickWithinLimits) {
  int spins = 0;
  first.OnSpinClick = [&](TUpDownEdit2*) { ++spins; };
  first.SetSpinVisible(true);
  first.SetIntegerOnly(true);
  first.SetSpinIncrement(2.5);
  first.SetMinValue(1);
  first.SetMaxValue(5);
  first.setFocus();
  QTest::keyClick(first.InnerEdit(), Qt::Key_Up);
  EXPECT_DOUBLE_EQ(first.Amount(), 2);
  QTest::keyClick(first.InnerEdit(), Qt::Key_Up);
  QTest::keyClick(first.InnerEdit(), Qt::Key_Up);
  EXPECT_DOUBLE_EQ(first.Amount(), 5);
  EXPECT_EQ(Shown(first), "5");
  first.SpinStep(false);
  EXPECT_DOUBLE_EQ(first.Amount(), 3);
  EXPECT_EQ(spins, 4);

  // Without the spin the arrows do not step.
  second.setFocus();
  QTest::keyClick(second.InnerEdit(), Qt::Key_Up);
  EXPECT_DOUBLE_EQ(second.Amount(), 0);
}

TEST_F(NumberEditTest, DecimalPointsLineUpWhateverTheNumber) {
  first.SetAmount(3.25);
  second.SetAmount(12345.5);
  auto pointX = [](const TNumberEdit& edit) {
    const QString text = edit.InnerEdit()->text();
    return edit.InnerEdit()->x() +
           edit.InnerEdit()->fontMetrics().horizontalAdvance(text.left(text.indexOf('.')));
  };
  // Padding is in whole spaces, so the points agree to within one space.
  EXPECT_NEAR(pointX(first), pointX(second),
              first.fontMetrics().horizontalAdvance(QLatin1Char(' ')));
}

// The box around the dark (text) pixels of a picture, empty when none.
QRect InkBox(const QImage& image, const QRect& inside) {
  QRect box;
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      if (qGray(image.pixel(x, y)) < 110) box |= QRect(x, y, 1, 1);
  return box;
}

TEST(NumberEditWidth, ANumberWiderThanItsDigitsShowsWholeInsideTheFrame) {
  TNumberEdit edit;
  edit.SetDigits(4);
  edit.SetAmount(1);
  const QString wide = QStringLiteral("123456789.50");
  const int wideWidth = edit.InnerEdit()->fontMetrics().horizontalAdvance(wide);
  for (bool spin : {false, true}) {
    SCOPED_TRACE(spin ? "with spin" : "without spin");
    edit.SetSpinVisible(spin);
    edit.resize(wideWidth + 16 + (spin ? edit.SpinWidth() : 0), 22);
    edit.show();
    edit.SetAmount(1);
    const QImage small = edit.grab().toImage();
    edit.SetAmount(123456789.5);
    ASSERT_EQ(edit.InnerEdit()->text().trimmed(), wide);
    const QImage big = edit.grab().toImage();

    const QRect frame = edit.Frame()->geometry();
    const QRect inner = edit.InnerEdit()->geometry();
    EXPECT_TRUE(frame.adjusted(1, 1, -1, -1).contains(inner)) << inner.x() << " " << inner.width();
    // Every digit is drawn, within the frame and clear of the spin.
    const QRect ink = InkBox(big, frame.adjusted(2, 2, -2 - edit.Frame()->SpinWidth, -2));
    EXPECT_GE(ink.width(), wideWidth - 3);
    EXPECT_GT(ink.left(), frame.left() + 1);
    // The frame's left border is as it was.
    EXPECT_EQ(big.copy(0, 0, 2, 22), small.copy(0, 0, 2, 22));
  }
}

TEST_F(NumberEditTest, DisabledTextTurnsGrey) {
  first.SetAmount(1);
  first.setEnabled(false);
  EXPECT_EQ(first.InnerEdit()->palette().color(QPalette::Text), QColor(128, 128, 128));
  first.setEnabled(true);
  EXPECT_EQ(first.InnerEdit()->palette().color(QPalette::Text), QColor(0, 0, 0));
}

}  // namespace
}  // namespace tw
