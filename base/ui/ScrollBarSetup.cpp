#include "base/ui/ScrollBarSetup.h"

#include <QScrollBar>
#include <algorithm>

#include "base/ScrollSetup.h"

namespace tw {

void SetupScrollBar(QScrollBar* bar, int visibleRows, int totalRows, bool hideWhenFits) {
  const TScrollSetup setup = ScrollSetupFor(visibleRows, totalRows, hideWhenFits);
  bar->setEnabled(setup.Enabled);
  bar->setVisible(setup.Visible);
  if (!setup.Enabled) return;
  bar->setRange(0, std::max(setup.Maximum - setup.PageSize + 1, 0));
  // A click beside the thumb moves a page less one row, keeping a row in view.
  bar->setPageStep(setup.LargeChange);
  bar->setSingleStep(1);
}

int ClampScrollTop(const QScrollBar* bar, int top) { return std::min(top, bar->maximum()); }

}  // namespace tw
