/*
 * Keeps a list of tickable plot lines and their edit pages in step with copies of the plot and
 * grid settings. WriteChecks carries the shown flags into the ticks and ReadChecks carries them
 * back. Page edits go into the copies at once, but enable Apply only if the line's row is ticked.
 * Average edits act on the average that CurrentAverage names, which ShowAveragePage sets.
 */
#include "chartui/AskPlotBasic.h"

#include <algorithm>

#include "base/NumberFormat.h"

namespace tw {

namespace {

constexpr int kListedAverages = 3;
constexpr int kMinPeriod = 2;
constexpr int kMaxPeriod = 999;
constexpr int kBandAlwaysShown = 5;

// Each row has a key, unique in the list, and a page code. The averages share the code "AVE", so
// ShowRowPage has to count rows to tell them apart.
std::vector<TCheckRow> BasicRows() {
  std::vector<TCheckRow> rows{{"Price", "PRI"}};
  for (int n = 1; n <= kListedAverages; ++n) rows.push_back({AverageRowKey(n), "AVE"});
  rows.push_back({"Grid", "GRD"});
  return rows;
}

std::string TypePrefix(int type) {
  switch (type) {
    case 1:
      return "Exp ";
    case 2:
      return "Tri ";
    case 3:
      return "Wgt ";
    default:
      return "";
  }
}

// Reads a row's tick into a flag; a flag without a row keeps its value.
void ReadFlag(const TPlotCheckList& list, std::string_view key, bool& flag) {
  // Checked reports false for a missing row, so without this test the flag of an unlisted item
  // would be cleared.
  if (list.FindKey(key) >= 0) flag = list.Checked(key);
}

}  // namespace

std::string AverageRowKey(int n) { return "Mov average " + std::to_string(n); }

std::string AverageCaption(std::string_view key, const TAverageData& average, int n) {
  // Average 5 gets the band text even with ShowBand off, but the position is shortened only when
  // ShowBand is on.
  const bool band = average.ShowBand || n == kBandAlwaysShown;
  std::string position = average.Lagging != 0 ? "lagging" : "centred";
  if (average.ShowBand) position = average.Lagging != 0 ? "lag" : "cent";
  // An average of type 0 with period 20, centred and without a band, reads "Mov average 1 [20
  // centred]".
  std::string caption = std::string(key) + " [" + TypePrefix(average.AverageType) +
                        std::to_string(average.Period) + " " + position + "]";
  if (band)
    caption += average.BandType == 0 ? " [" + FormatReal(0, 1, average.BandSD) + "SD]"
                                     : " [" + FormatReal(0, 1, average.BandPercent) + "%]";
  return caption;
}

TAskPlotBasic::TAskPlotBasic() : TPlotListModel(BasicRows()) {}

void TAskPlotBasic::Show() {
  // Showing the selected row's page may enable Apply through ShowAveragePage, so the earlier state
  // is saved here and put back at the end.
  const bool applyWas = ApplyEnabled;
  // Remains in force when no valid row is selected.
  page_ = pgPrice;
  RefreshAverageCaptions();
  WriteChecks();
  if (List.Holds(List.Selected)) ShowRowPage(List.Selected);
  ApplyEnabled = applyWas;
}

// Keeps a stored number outside the range from indexing past the averages, which are counted from
// 1 here.
int TAskPlotBasic::Average() const {
  return std::clamp(PlotSettings.Items.CurrentAverage, 1, kNameAverages);
}

void TAskPlotBasic::WriteChecks() {
  const TNameItemsRecord& items = PlotSettings.Items;
  List.SetCheckedByKey("Price", items.Price.Shown);
  for (int n = 1; n <= kListedAverages; ++n)
    List.SetCheckedByKey(AverageRowKey(n), PlotSettings.Averages[n].Shown);
  List.SetCheckedByKey("Grid", GridLogoSettings.GridOn);
}

void TAskPlotBasic::ReadChecks() {
  ReadFlag(List, "Price", PlotSettings.Items.Price.Shown);
  // Runs over all the averages, not just the listed ones; ReadFlag leaves those without a row
  // untouched.
  for (int n = 1; n <= kNameAverages; ++n)
    ReadFlag(List, AverageRowKey(n), PlotSettings.Averages[n].Shown);
  ReadFlag(List, "Grid", GridLogoSettings.GridOn);
  AddMode = 0;
}

void TAskPlotBasic::ShowRowPage(int row) {
  const std::string& code = List.Row(row).Code;
  if (code == "PRI") {
    page_ = pgPrice;
  } else if (code == "GRD") {
    page_ = pgGrid;
  } else if (code == "AVE") {
    int n = 0;
    // Counts the "AVE" rows up to and including this one. Row 2 follows Price and average 1, so
    // the count is 2 and average 2 is shown.
    for (int i = 0; i <= row; ++i) n += List.Row(i).Code == "AVE" ? 1 : 0;
    ShowAveragePage(n);
  }
}

void TAskPlotBasic::CallApply() {
  if (ApplyToChart) ApplyToChart(PlotSettings, AddMode, GridLogoSettings, ComparisonName);
}

TAverageData& TAskPlotBasic::CurrentAverage() { return PlotSettings.Averages[Average()]; }

// An edit to an unticked line is still stored, but does not enable Apply by itself.
void TAskPlotBasic::EnableWhenTicked(std::string_view key) {
  if (Ticked(key)) ApplyEnabled = true;
}

void TAskPlotBasic::RefreshAverageCaptions() {
  for (int n = 1; n <= kListedAverages; ++n) {
    const std::string key = AverageRowKey(n);
    List.SetCaption(List.FindKey(key), AverageCaption(key, PlotSettings.Averages[n], n));
  }
}

void TAskPlotBasic::SetPriceLine(int32_t colour, TPenStyle style) {
  PlotSettings.Items.Price.Colours[kItemLine] = colour;
  PlotSettings.Items.Price.Styles[kItemLine] = style;
  EnableWhenTicked("Price");
}

// Besides changing the page, this records n in the settings copy, and so opening the page of a
// ticked average already enables Apply.
void TAskPlotBasic::ShowAveragePage(int n) {
  if (n < 1 || n > kNameAverages) return;
  PlotSettings.Items.CurrentAverage = n;
  page_ = pgAverage;
  RefreshAverageCaptions();
  EnableWhenTicked(AverageRowKey(n));
}

void TAskPlotBasic::SetAveragePeriod(int period) {
  CurrentAverage().Period = std::clamp(period, kMinPeriod, kMaxPeriod);
  // The period is part of the caption, so the list text must follow the edit.
  RefreshAverageCaptions();
  EnableWhenTicked(AverageRowKey(Average()));
}

int TAskPlotBasic::AveragePositionItem() const {
  return PlotSettings.Averages[Average()].Lagging != 0 ? 0 : 1;
}

void TAskPlotBasic::SetAveragePositionItem(int item) {
  // Item 1 is centred; any other item is stored as lagging.
  CurrentAverage().Lagging = item == 1 ? 0 : 1;
  RefreshAverageCaptions();
  EnableWhenTicked(AverageRowKey(Average()));
}

// Captions show neither colour nor style, so they need no rebuild here.
void TAskPlotBasic::SetAverageLine(int32_t colour, TPenStyle style) {
  CurrentAverage().Colour = colour;
  CurrentAverage().Style = style;
  EnableWhenTicked(AverageRowKey(Average()));
}

void TAskPlotBasic::SetGridLine(int32_t colour, TPenStyle style) {
  GridLogoSettings.GridLineColour = colour;
  GridLogoSettings.GridLineStyle = style;
  EnableWhenTicked("Grid");
}

}  // namespace tw
