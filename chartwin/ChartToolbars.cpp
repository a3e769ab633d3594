/*
 * Keeps the dock, position and visibility of the chart window's tool bars and applies the four
 * preset layouts. The constructor first sets up the bars that no layout places, then applies
 * layout 1. Later calls overwrite the same places, so applying a layout again undoes the user's
 * moves of the six bars it covers.
 */
#include "chartwin/ChartToolbars.h"

namespace tw {

namespace {

using B = TToolbar;

// The order of the fields is the column order of kLayouts, whose rows are filled by position.
struct TLayoutRow {
  TToolbarPlace Layout, Names, Scales, Plot, Basic, Lines;
};

constexpr TToolbarPlace Top(bool shown, int position) { return {TDock::Top, shown, position, 0}; }
constexpr TToolbarPlace Left(bool shown, int position) { return {TDock::Left, shown, position, 0}; }
constexpr TToolbarPlace Right(bool shown, int position) {
  return {TDock::Right, shown, position, 0};
}

// Positions count within a dock: in layout 2 the Layout and Scales bars are 0 and 1 on the left,
// Names and Basic 0 and 1 at the top. Hidden bars carry 9, beyond the positions of the shown ones.
constexpr std::array<TLayoutRow, 4> kLayouts = {{
    {Top(true, 0), Top(true, 1), Top(true, 2), Top(false, 9), Top(true, 3), Top(true, 4)},
    {Left(true, 0), Top(true, 0), Left(true, 1), Top(false, 9), Top(true, 1), Top(true, 4)},
    {Left(true, 0), Top(true, 0), Left(true, 1), Top(false, 9), Top(true, 1), Right(true, 0)},
    {Left(false, 9), Top(true, 0), Left(false, 9), Top(true, 1), Top(false, 9), Top(true, 2)},
}};

}  // namespace

TChartToolbars::TChartToolbars() {
  places_[Index(B::Period)] = {TDock::Bottom, false, 0, 0};
  places_[Index(B::Indicators)].Shown = false;
  places_[Index(B::Diagrams)].Shown = false;
  // This also reverses the starting values of Titles and Locked.
  ApplyDefaultLayout(1);
}

void TChartToolbars::ApplyDefaultLayout(int n) {
  if (n >= 1 && n <= 4) {
    const TLayoutRow& row = kLayouts[n - 1];
    places_[Index(B::Layout)] = row.Layout;
    places_[Index(B::Names)] = row.Names;
    places_[Index(B::Scales)] = row.Scales;
    places_[Index(B::Plot)] = row.Plot;
    places_[Index(B::Basic)] = row.Basic;
    places_[Index(B::Lines)] = row.Lines;
  }
  Titles = false;
  Locked = true;
}

bool TChartToolbars::TitleShown(TToolbar bar) const {
  const TDock dock = Place(bar).Dock;
  return Titles && (dock == TDock::Top || dock == TDock::Bottom);
}

bool TChartToolbars::Vertical(TToolbar bar) const {
  const TDock dock = Place(bar).Dock;
  return dock == TDock::Left || dock == TDock::Right;
}

}  // namespace tw
