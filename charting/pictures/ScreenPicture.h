#pragma once
// The picture a chart screen prints or saves: the screen's own picture
// within a margin of its background colour and a black frame, and the
// monochrome form a printer without colour (or told not to use it) gets.
#include <functional>

#include "charting/pictures/Picture.h"

namespace tw {

struct TScreenPicture {
  TPicture Picture;
  TRgb Background;
};

// The screen drawn in its print look and framed, told whether the print is
// monochrome.
using TScreenRender = std::function<TScreenPicture(bool monochrome)>;

// The screen's picture (W × H) copied at (10, 10) onto a picture of
// (W + 20) × (H + 30) filled with the background, so the margin is 10
// pixels left, right and top and 20 below; a black frame one pixel wide
// along its edge, and with thick lines (lineThickness 2) a second one
// just inside it.
TScreenPicture FramedScreenPicture(const TPicture& screen, TRgb background, int lineThickness);

// Every pixel of the background colour white and every other pixel black.
void MakeMonochrome(TScreenPicture& picture);

// Whether a print is monochrome: only a print (never a saved picture), and
// then when the chart print setting Color is off or the printer has fewer
// than 3 colours.
bool PrintsMonochrome(bool saving, int colorSetting, int printerColours);

}  // namespace tw
