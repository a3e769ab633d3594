#pragma once
// The program's title font (TitleFont of the presentation options) as a
// widget font, in the looks the windows and boxes give it.
#include <QFont>

namespace tw {

enum class TTitleLook {
  // The title label above a window's grid: bold and two points larger than
  // the chosen size (at least 10), in the chosen family and style.
  Window,
  // As Window, never italic or underlined (the Portfolio Update window).
  WindowUpright,
  // A box's heading (About boxes, the wizard's welcome): the chosen size,
  // 14 when none, and the chosen weight and style.
  Heading,
};

// base: the font of the widget the title stands on.
QFont TitleQFont(const QFont& base, TTitleLook look);

}  // namespace tw
