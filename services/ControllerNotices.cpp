/*
 * Passes events from the controllers on to hooks that are bound elsewhere. RegisterPoints puts
 * each hook under a fixed text name into the wiring, and the Do methods fire the hooks directly,
 * without queueing or keeping any state. Each accessor returns one static instance, so the firing
 * side and the binding side meet on the same hooks.
 */
#include "services/ControllerNotices.h"

namespace tw {

void TCompNotices::RegisterPoints(TWiring& wiring) {
  wiring.Add("CompNotices.OnAutoPlotChanged", OnAutoPlotChanged);
  wiring.Add("CompNotices.OnPauseChanged", OnPauseChanged);
  wiring.Add("CompNotices.OnNavigationHints", OnNavigationHints);
  wiring.Add("CompNotices.OnShowChartBar", OnShowChartBar);
  wiring.Add("CompNotices.OnShowChartBar2", OnShowChartBar2);
}

// Any state other than 0 counts as on, so 2 or -1 arrives at the hook as true.
void TCompNotices::DoAutoPlotChanged(int state) { OnAutoPlotChanged(state != 0); }
void TCompNotices::DoPauseChanged(int state) { OnPauseChanged(state != 0); }
void TCompNotices::DoNavigationHints(const std::array<std::string, 6>& hints) {
  OnNavigationHints(hints);
}
void TCompNotices::DoShowChartBar() { OnShowChartBar(); }
void TCompNotices::DoShowChartBar2() { OnShowChartBar2(); }

void TDownNotices::RegisterPoints(TWiring& wiring) {
  wiring.Add("DownNotices.OnSourcesChanged", OnSourcesChanged);
  wiring.Add("DownNotices.OnSourceListChanged", OnSourceListChanged);
}

void TDownNotices::DoSourcesChanged() { OnSourcesChanged(); }
void TDownNotices::DoSourceListChanged() { OnSourceListChanged(); }

TCompNotices& CompNotices() {
  static TCompNotices notices;
  return notices;
}

TDownNotices& DownNotices() {
  static TDownNotices notices;
  return notices;
}

}  // namespace tw
