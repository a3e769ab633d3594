/*
 * Builds the chart window's menus, tool bars and popups as trees of command ids, leaving captions
 * and handlers to the command table's rows. Small helpers make the entries, one builder lays out
 * each tree, and the public functions build a tree on first use and then return the same constant
 * object. A last function walks all the trees and lists the ids they hold.
 */
#include "chartwin/ChartMenus.h"

#include <algorithm>

namespace tw {

namespace {

using Id = TChartCommand;
using Entries = std::vector<TChartMenuEntry>;

TChartMenuEntry Item(Id id) { return {TChartMenuEntry::Command, id, {}}; }
TChartMenuEntry Sub(Id id, Entries children) {
  return {TChartMenuEntry::Command, id, std::move(children)};
}
// The id is only a filler: value-initialised, it equals SpecifyMenu, the enum's first value. Code
// that walks entries must therefore test Kind before it reads Id.
TChartMenuEntry Sep() { return {TChartMenuEntry::Separator, {}, {}}; }

Entries Items(std::initializer_list<Id> ids) {
  Entries entries;
  for (Id id : ids) entries.push_back(Item(id));
  return entries;
}

TChartMenuEntry SpecifyMenu() {
  return Sub(Id::SpecifyMenu,
             {Sub(Id::BasicChartMenu, Items({Id::SpecifyBasic, Id::MenuPrice, Id::MenuAverage1,
                                             Id::MenuAverage2, Id::MenuAverage3})),
              Sub(Id::IndicatorsMenu,
                  Items({Id::SpecifyIndicator, Id::MenuRateOfChange, Id::MenuMomentum, Id::MenuMacd,
                         Id::MenuMoneyFlow, Id::MenuForceIndex, Id::MenuVolume})),
              Sub(Id::LinesMenu, Items({Id::SpecifyLines, Id::MenuGrid, Id::MenuText, Id::MenuLine,
                                        Id::MenuAccept, Id::MenuCancel})),
              Sep(), Item(Id::MenuName), Item(Id::MenuLayout), Item(Id::MenuScales),
              Item(Id::MenuDeleteChart), Item(Id::MenuEraseAll)});
}

// The lists stand in the order of TToolbar, whose value is the index ChartToolbarItems uses:
// Scales is 2 and gets the third list. A bar added or moved in the enum needs the same change here
// and in kToolbarCount.
std::vector<Entries> ToolbarItems() {
  return {
      Items({Id::LayoutTitle, Id::BarSetLayout, Id::BarLineWidth, Id::BarDeleteChart}),
      Items({Id::NamesTitle, Id::BarNewName, Id::BarAddName, Id::BarHistory}),
      Items({Id::ScalesTitle, Id::BarSetScales, Id::BarLogLin, Id::BarAllScales}),
      Items({Id::BasicTitle, Id::BarBasic, Id::BarPrice, Id::BarAverage1, Id::BarAverage2,
             Id::BarAverage3}),
      Items({Id::IndicTitle, Id::BarIndic, Id::BarRateOfChange, Id::BarMomentum, Id::BarMacd,
             Id::BarMoneyFlow, Id::BarForceIndex, Id::BarVolume}),
      Items({Id::DiagsTitle, Id::BarDiags, Id::BarPointFigure, Id::BarKagi}),
      Items({Id::LinesTitle, Id::BarLines, Id::BarGrid, Id::BarText, Id::BarAccept, Id::BarCancel}),
      Items({Id::PeriodTitle, Id::BarAllChart, Id::BarWeek, Id::BarMonth, Id::BarThreeMonths,
             Id::BarSixMonths, Id::BarYear, Id::BarTwoYears, Id::BarFiveYears}),
      Items({Id::PlotTitle, Id::PlotSetLayout, Id::PlotSetScales, Id::PlotBasic, Id::PlotIndicators,
             Id::PlotDiagrams}),
  };
}

Entries ContextMenu() {
  return {Item(Id::PopupPrint),
          Item(Id::PopupSaveChart),
          Sep(),
          Sub(Id::PopupOptions, Items({Id::PopupButtonBar, Id::PopupLandscape, Id::PopupColour})),
          Sep(),
          Item(Id::PopupSelectName),
          Item(Id::PopupLayout),
          Item(Id::PopupScales),
          Item(Id::PopupDeleteChart),
          Item(Id::PopupEraseAll),
          Sep(),
          Sub(Id::PopupCustomScreens, Items({Id::PopupLoadScreen, Id::PopupSaveScreen,
                                             Id::PopupDeleteScreen, Id::PopupMenuEntries})),
          Sep(),
          Item(Id::PopupCloseWindow)};
}

Entries ToolbarMenu() {
  return {Sub(Id::ToolbarsMenu, Items({Id::ToolbarScreen, Id::ToolbarScale, Id::ToolbarNames,
                                       Id::ToolbarBasic, Id::ToolbarLines})),
          Item(Id::LockToolbars), Item(Id::ToolbarTitles), Item(Id::DefaultToolbarLayout)};
}

// Walks depth first, adding a submenu's own id before those of its children. An id already in the
// list keeps its first place, so one list can be passed through several trees.
void Collect(const Entries& entries, std::vector<Id>& ids) {
  for (const TChartMenuEntry& entry : entries) {
    // Without this test a separator would be collected as SpecifyMenu.
    if (entry.Kind != TChartMenuEntry::Command) continue;
    if (std::find(ids.begin(), ids.end(), entry.Id) == ids.end()) ids.push_back(entry.Id);
    Collect(entry.Children, ids);
  }
}

}  // namespace

const TChartMenuEntry& ChartSpecifyMenu() {
  static const TChartMenuEntry menu = SpecifyMenu();
  return menu;
}

// A value outside the enum's nine makes at() throw std::out_of_range.
const std::vector<TChartMenuEntry>& ChartToolbarItems(TToolbar bar) {
  static const std::vector<Entries> bars = ToolbarItems();
  return bars.at(static_cast<std::size_t>(bar));
}

const std::vector<TChartMenuEntry>& ChartPopupMenu() {
  static const Entries popup = ContextMenu();
  return popup;
}

const std::vector<TChartMenuEntry>& ChartToolbarPopupMenu() {
  static const Entries popup = ToolbarMenu();
  return popup;
}

// The ids come in menu order, not enum order: PopupLayout precedes PopupScales here but follows it
// in TChartCommand. Submenu and title ids are included.
std::vector<TChartCommand> ChartWindowCommands() {
  std::vector<Id> ids;
  // The braces wrap the single root in a list, so that SpecifyMenu itself is collected along with
  // its children.
  Collect({ChartSpecifyMenu()}, ids);
  for (int bar = 0; bar < kToolbarCount; ++bar)
    Collect(ChartToolbarItems(static_cast<TToolbar>(bar)), ids);
  Collect(ChartPopupMenu(), ids);
  Collect(ChartToolbarPopupMenu(), ids);
  return ids;
}

}  // namespace tw
