#pragma once
// The notifications by which the Companies controller (about its chart
// windows) and the download controller (about the data sources) tell the
// main window what to show. The main window fills the slots when it is
// made and empties them when it is unbound; a firing with its slot empty
// does nothing.
#include <array>
#include <functional>
#include <string>

namespace tw {

struct TCompNotices {
  // The chart navigation's AutoPlot and Pause ticks; 0 is off.
  std::function<void(bool on)> OnAutoPlotChanged;
  std::function<void(bool on)> OnPauseChanged;
  std::function<void()> OnChartClosed;
  // Previous file, previous name, next name, next file, Pause, AutoPlot.
  std::function<void(const std::array<std::string, 6>& hints)> OnNavigationHints;
  // The chart window's activation and commands, and the measuring tool.
  std::function<void()> OnShowChartBar;
  std::function<void()> OnShowChartBar2;

  void DoAutoPlotChanged(int state);
  void DoPauseChanged(int state);
  void DoChartClosed();
  void DoNavigationHints(const std::array<std::string, 6>& hints);
  void DoShowChartBar();
  void DoShowChartBar2();
};

struct TDownNotices {
  // The data-source settings changed (the current source among them).
  std::function<void()> OnSourcesChanged;
  // Sources were added, removed or renamed.
  std::function<void()> OnSourceListChanged;

  void DoSourcesChanged();
  void DoSourceListChanged();
};

// The program-wide instances.
TCompNotices& CompNotices();
TDownNotices& DownNotices();

}  // namespace tw
