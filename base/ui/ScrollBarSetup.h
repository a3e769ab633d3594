#pragma once
// The vertical scroll bar of a custom list (see base/ScrollSetup.h for the
// rules): Qt counts the bar's range in top-row positions, so its maximum is
// the last row less a page.
class QScrollBar;

namespace tw {

void SetupScrollBar(QScrollBar* bar, int visibleRows, int totalRows, bool hideWhenFits);
// The top row lowered to the bar's last top position when beyond it.
int ClampScrollTop(const QScrollBar* bar, int top);

}  // namespace tw
