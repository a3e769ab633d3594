// Wheel events of every kind of device turned into whole steps of a control.
#include <gtest/gtest.h>

#include <QWheelEvent>
#include <vector>

#include "controls/ui/WheelInput.h"

namespace tw {
namespace {

// Angles count 120 to a mouse notch; pixels are the distance some devices send instead. The cases
// fill the fields in this order, so an empty first pair means pixels only.
struct Delta {
  QPoint angle{};
  QPoint pixels{};
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// One notch scrolls 10 pixels sideways and 20 down.
constexpr QPoint kNotchPixels(10, 20);

// One input object takes the whole sequence, so remainders carry from event to event; a new one
// for each call keeps the cases apart. The moves are summed because each event returns only the
// notches it completes: eight steps of -15 give seven zeros and a 1.
TWheelMove MoveOf(const std::vector<Delta>& deltas) {
  TWheelInput input;
  TWheelMove total;
  for (const Delta& d : deltas) {
    const QWheelEvent event(QPointF(5, 5), QPointF(5, 5), d.pixels, d.angle, Qt::NoButton,
                            d.modifiers, Qt::NoScrollPhase, false);
    const TWheelMove move = input.Take(event, kNotchPixels);
    total.right += move.right;
    total.down += move.down;
  }
  return total;
}

std::vector<Delta> Repeat(int times, Delta delta) { return std::vector<Delta>(times, delta); }

std::vector<Delta> Then(std::vector<Delta> first, const std::vector<Delta>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

TEST(WheelInput, EventSequencesMoveByWholeNotches) {
  // Positive moves are right and down, the opposite of the deltas' signs. After a reversal 60 + 60
  // makes a full notch only because the earlier -100 is dropped. Pixels are measured against the
  // notch distance: two of 10 make the 20 down, three of 4 pass the 10 sideways.
  const struct {
    const char* what;
    std::vector<Delta> deltas;
    int right, down;
  } cases[] = {
      {"a mouse notch towards the user", {{{0, -120}}}, 0, 1},
      {"two mouse notches away", {{{0, 120}}, {{0, 120}}}, 0, -2},
      {"a fast wheel's double notch", {{{0, -240}}}, 0, 2},
      {"eight touchpad steps", Repeat(8, {{0, -15}}), 0, 1},
      {"seven touchpad steps", Repeat(7, {{0, -15}}), 0, 0},
      {"sixteen touchpad steps up", Repeat(16, {{0, 15}}), 0, -2},
      {"a reversal drops the other way's remainder", Then({{{0, -100}}}, Repeat(2, {{0, 60}})), 0,
       -1},
      {"a sideways wheel", Repeat(8, {{-15, 0}}), 1, 0},
      {"a sideways notch to the left", {{{120, 0}}}, -1, 0},
      {"the two directions gather apart", Repeat(4, {{-30, -30}}), 1, 1},
      {"Shift turns the vertical wheel sideways", {{{0, -120}, {}, Qt::ShiftModifier}}, 1, 0},
      {"pixels only, against a notch's distance", Repeat(2, {{}, {0, -10}}), 0, 1},
      {"sideways pixels", Repeat(3, {{}, {-4, 0}}), 1, 0},
      {"angles win over pixels", {{{0, -120}, {0, -200}}}, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TWheelMove move = MoveOf(c.deltas);
    EXPECT_EQ(move.right, c.right);
    EXPECT_EQ(move.down, c.down);
  }
}

}  // namespace
}  // namespace tw
