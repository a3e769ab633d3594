#pragma once
// Where a pop-up list goes beside the control it belongs to, in screen
// coordinates.
#include <QRect>

namespace tw {

// Under the anchor, or above it when the list does not fit below and fits
// (or has more room) above; moved sideways and cut to stay inside the
// screen's work area.
QRect PopupPlacement(const QRect& anchor, QSize size, const QRect& workArea);

}  // namespace tw
