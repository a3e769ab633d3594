/*
 * Passes each notice straight to its slot if one is bound, so the receiver has finished before the
 * Do method returns.
 */
#include "core/ControllerNotices.h"

namespace tw {

namespace {

template <typename Slot, typename... Args>
void Fire(const Slot& slot, const Args&... args) {
  if (slot) slot(args...);
}

}  // namespace

// Any state but 0 counts as on: 1 and -1 both fire true.
void TCompNotices::DoAutoPlotChanged(int state) { Fire(OnAutoPlotChanged, state != 0); }
void TCompNotices::DoPauseChanged(int state) { Fire(OnPauseChanged, state != 0); }
void TCompNotices::DoChartClosed() { Fire(OnChartClosed); }
void TCompNotices::DoNavigationHints(const std::array<std::string, 6>& hints) {
  Fire(OnNavigationHints, hints);
}
void TCompNotices::DoShowChartBar() { Fire(OnShowChartBar); }
void TCompNotices::DoShowChartBar2() { Fire(OnShowChartBar2); }

void TDownNotices::DoSourcesChanged() { Fire(OnSourcesChanged); }
void TDownNotices::DoSourceListChanged() { Fire(OnSourceListChanged); }

// Made on the first call; later calls return the same object, so slots filled through one
// reference are seen through all.
TCompNotices& CompNotices() {
  static TCompNotices notices;
  return notices;
}

TDownNotices& DownNotices() {
  static TDownNotices notices;
  return notices;
}

}  // namespace tw
