#pragma once
// Wheel input turned into whole steps for one direction of scrolling.
//
// A mouse wheel sends 120 units (eighths of a degree) for each notch; a
// touchpad sends the same distance as many small deltas. The deltas are
// added up and every full 120 makes one step, the remainder waiting for the
// next event, so that a notch moves a control the same distance however it
// arrives. Turning back drops the remainder of the other direction.
namespace tw {

class TWheelSteps {
 public:
  static constexpr int kUnitsPerStep = 120;

  // Adds a delta in wheel units (positive away from the user, as the
  // desktop delivers it) and returns the whole steps now complete, with the
  // delta's sign.
  int Add(int units);
  // Adds a delta from a device that reports only pixels; pixelsPerStep is
  // the distance one notch scrolls the control, so the content still moves
  // with the fingers.
  int AddPixels(int pixels, int pixelsPerStep);
  void Reset() { rest_ = 0; }

 private:
  int rest_ = 0;
};

}  // namespace tw
