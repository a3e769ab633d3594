/*
 * Works out a list's scroll bar from its row counts.
 */
#include "base/ScrollSetup.h"

#include <algorithm>

namespace tw {

TScrollSetup ScrollSetupFor(int visibleRows, int totalRows, bool hideWhenFits) {
  TScrollSetup bar;
  if (visibleRows >= totalRows) {
    bar.Visible = !hideWhenFits;
    return bar;
  }
  bar.Enabled = true;
  bar.Visible = true;
  bar.Maximum = std::max(totalRows - 1, 1);
  bar.PageSize = visibleRows;
  // With 20 of 100 rows shown this is 19, so a page click keeps one row in view.
  bar.LargeChange = std::max(visibleRows - 1, 1);
  return bar;
}

}  // namespace tw
