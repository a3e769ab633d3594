#pragma once
// Where the chart window's nine tool bars sit and how they look: the dock
// each is in, whether it shows, its place along the dock and its row; the
// titles and the lock. The window lays its tool bars out from it and tells
// it when the user moves one.
#include <array>

#include "chartwin/ChartCommandTarget.h"

namespace tw {

enum class TDock { Top, Bottom, Left, Right };

struct TToolbarPlace {
  TDock Dock = TDock::Top;
  bool Shown = true;
  int Position = 0;  // along the dock, in the layouts' order
  int Row = 0;

  bool operator==(const TToolbarPlace&) const = default;
};

class TChartToolbars {
 public:
  // A new window's: every bar at the top and shown, but the Period bar at
  // the bottom and the Period, Indicators and Diagrams bars hidden; then
  // default layout 1.
  TChartToolbars();

  const TToolbarPlace& Place(TToolbar bar) const { return places_[Index(bar)]; }
  void Show(TToolbar bar, bool shown) { places_[Index(bar)].Shown = shown; }
  // The user docked the bar elsewhere.
  void Dock(TToolbar bar, TDock dock) { places_[Index(bar)].Dock = dock; }

  // Layouts 1 "Standard [&Top]", 2 "Standard [Top + &Left]", 3 "Standard
  // [Top + &Sides]", 4 "Mi&nimal" place the Layout, Names, Scales, Plot,
  // Basic lines and Lines bars; any other n places none. Each ends with the
  // titles off and the bars locked.
  void ApplyDefaultLayout(int n);

  bool Locked = false;
  bool Titles = true;
  // A bar's title shows with titles on in a horizontal dock.
  bool TitleShown(TToolbar bar) const;
  // A bar in the left or right dock takes the vertical look.
  bool Vertical(TToolbar bar) const;

 private:
  static int Index(TToolbar bar) { return static_cast<int>(bar); }
  std::array<TToolbarPlace, kToolbarCount> places_;
};

}  // namespace tw
