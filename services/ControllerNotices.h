#pragma once
// The notifications by which the Companies controller and its chart
// windows, and the download controller (about the data sources), tell the
// main window what to show: one channel for each controller. The program
// binds the slots to the main window; a firing with its slot empty does
// nothing.
#include <array>
#include <string>

#include "base/Wiring.h"

namespace tw {

struct TCompNotices {
  void RegisterPoints(TWiring& wiring);

  // The chart navigation's AutoPlot and Pause ticks; 0 is off.
  THook<void(bool on)> OnAutoPlotChanged;
  THook<void(bool on)> OnPauseChanged;
  // Previous file, previous name, next name, next file, Pause, AutoPlot.
  THook<void(const std::array<std::string, 6>& hints)> OnNavigationHints;
  // The chart window's activation and commands, and the measuring tool.
  THook<void()> OnShowChartBar;
  THook<void()> OnShowChartBar2;

  void DoAutoPlotChanged(int state);
  void DoPauseChanged(int state);
  void DoNavigationHints(const std::array<std::string, 6>& hints);
  void DoShowChartBar();
  void DoShowChartBar2();
};

struct TDownNotices {
  void RegisterPoints(TWiring& wiring);

  // The data-source settings changed (the current source among them).
  THook<void()> OnSourcesChanged;
  // Sources were added, removed or renamed.
  THook<void()> OnSourceListChanged;

  void DoSourcesChanged();
  void DoSourceListChanged();
};

// The program-wide instances.
TCompNotices& CompNotices();
TDownNotices& DownNotices();

}  // namespace tw
