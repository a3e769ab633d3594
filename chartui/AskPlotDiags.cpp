/*
 * Keeps the ticks and edit pages of the diagram dialog in step with copies of the diagram and grid
 * settings. Point and Figure and Kagi exclude each other, and their shared setters choose the
 * record by item code. Edits are stored at once and enable Apply through Edited when the row is
 * ticked. Diagram colours are stored as values, so the list methods convert them to and from chart
 * colour indexes.
 */
#include "chartui/AskPlotDiags.h"

#include <algorithm>
#include <array>
#include <vector>

#include "charting/ChartColours.h"
#include "chartui/ColourSchemes.h"
#include "controls/ColorComboBoxColours.h"

namespace tw {

namespace {

// Positions in an item's Colours array; the constants below index Options and Params in the same
// way.
constexpr int kUp = 1, kDown = 2;
constexpr int kStepPercent = 1, kThick = 2;
constexpr int kPafReversal = 1, kPafStep = 2, kKagiStep = 1;

// ShowRowPage casts the row number straight to TPage, so these rows must stay in the order of its
// enumerators.
std::vector<TCheckRow> DiagramRows() {
  return {{"Point and Figure", "PAF"}, {"Kagi", "KAG"}, {"Grid", "GRD"}, {"Logo", "LGO"}};
}

void ReadFlag(const TPlotCheckList& list, std::string_view key, bool& flag) {
  if (list.FindKey(key) >= 0) flag = list.Checked(key);
}

// Returns the first index whose colour equals the value, or -1 for a colour outside the chart
// palette.
int ColourItemOf(int32_t colour) {
  for (int i = 0; i < kChartColourCount; ++i)
    if (ChartColours(i) == colour) return i;
  return -1;
}

}  // namespace

TAskPlotDiags::TAskPlotDiags() : TPlotListModel(DiagramRows()) {}

void TAskPlotDiags::Show() {
  // Saved and restored so that showing the dialog does not alter whether Apply is available.
  const bool applyWas = ApplyEnabled;
  WriteChecks();
  page_ = pgPointFigure;
  if (List.Holds(List.Selected)) ShowRowPage(List.Selected);
  ApplyEnabled = applyWas;
}

void TAskPlotDiags::WriteChecks() {
  const TNameItemsRecord& items = DiagramSettings.Items;
  List.SetCheckedByKey("Point and Figure", items.PointAndFigure.Shown);
  List.SetCheckedByKey("Kagi", items.Kagi.Shown);
  List.SetCheckedByKey("Grid", GridLogoSettings.GridOn);
  List.SetCheckedByKey("Logo", GridLogoSettings.LogoOn);
}

void TAskPlotDiags::ReadChecks() {
  TNameItemsRecord& items = DiagramSettings.Items;
  ReadFlag(List, "Point and Figure", items.PointAndFigure.Shown);
  ReadFlag(List, "Kagi", items.Kagi.Shown);
  ReadFlag(List, "Grid", GridLogoSettings.GridOn);
  ReadFlag(List, "Logo", GridLogoSettings.LogoOn);
}

// If both are ticked, Point and Figure stays: Kagi is unticked first, which makes the second test
// fail. Having neither ticked is allowed.
void TAskPlotDiags::TicksChanged() {
  const int pointFigure = List.FindKey("Point and Figure"), kagi = List.FindKey("Kagi");
  if (List.Row(pointFigure).Checked) List.SetChecked(kagi, false);
  if (List.Row(kagi).Checked) List.SetChecked(pointFigure, false);
}

void TAskPlotDiags::ShowRowPage(int row) { page_ = static_cast<TPage>(row); }

void TAskPlotDiags::Apply() {
  // Runs before the mode changes, so the user's ChartChoice holds during this call; afterwards the
  // choice becomes ccAdd.
  TPlotListModel::Apply();
  SetChoiceMode(2);
}

void TAskPlotDiags::CallApply() {
  if (ApplyToChart) ApplyToChart(DiagramSettings, ChartChoice, GridLogoSettings);
}

void TAskPlotDiags::SetChoiceMode(int mode) {
  ChoiceMode = mode;
  // Modes other than 2 select ccNew.
  ChartChoice = mode == 2 ? ccAdd : ccNew;
}

void TAskPlotDiags::SetChartChoice(int choice) {
  ChartChoice = std::clamp(choice, static_cast<int>(ccAdd), static_cast<int>(ccReplace));
  // Enables Apply whatever is ticked, unlike the edits that go through Edited.
  ApplyEnabled = true;
}

// Codes other than "KAG" lead to the Point and Figure record, so callers must not pass grid or
// logo codes.
TItemRecord& TAskPlotDiags::Item(std::string_view code) {
  return code == "KAG" ? DiagramSettings.Items.Kagi : DiagramSettings.Items.PointAndFigure;
}

void TAskPlotDiags::Edited(std::string_view code) {
  // Find looks rows up by code, whereas FindKey uses the row's key.
  const int row = List.Find(code);
  if (row >= 0 && List.Row(row).Checked) ApplyEnabled = true;
}

void TAskPlotDiags::SetStep(std::string_view code, int step) {
  // The step is parameter 1 for Kagi but 2 for Point and Figure, where parameter 1 holds the
  // reversal. A step of 0 is stored as 1.
  Item(code).Params[code == "KAG" ? kKagiStep : kPafStep] = std::clamp(step, 1, 999);
  Edited(code);
}

void TAskPlotDiags::SetReversal(int boxes) {
  Item("PAF").Params[kPafReversal] = std::clamp(boxes, 1, 999);
  Edited("PAF");
}

void TAskPlotDiags::SetStepPercent(std::string_view code, bool on) {
  Item(code).Options[kStepPercent] = on;
  Edited(code);
}

int TAskPlotDiags::UpColourItem(std::string_view code) {
  return ColourItemOf(Item(code).Colours[kUp]);
}

int TAskPlotDiags::DownColourItem(std::string_view code) {
  return ColourItemOf(Item(code).Colours[kDown]);
}

void TAskPlotDiags::SetUpColourItem(std::string_view code, int item) {
  // The -1 that stands for no matching colour is ignored if handed back.
  if (item < 0 || item >= kChartColourCount) return;
  Item(code).Colours[kUp] = ChartColours(item);
  Edited(code);
}

void TAskPlotDiags::SetDownColourItem(std::string_view code, int item) {
  if (item < 0 || item >= kChartColourCount) return;
  Item(code).Colours[kDown] = ChartColours(item);
  Edited(code);
}

int TAskPlotDiags::SchemeItem(std::string_view code) {
  const std::array<int, 2> colours{UpColourItem(code), DownColourItem(code)};
  // The namespace is needed because the member of the same name hides the free function.
  return tw::SchemeItem(DiagramSchemes(), colours);
}

void TAskPlotDiags::SetSchemeItem(std::string_view code, int item) {
  if (const TColourScheme* scheme = SchemeOfItem(DiagramSchemes(), item)) {
    // Schemes hold colour indexes, while the item record holds colour values.
    Item(code).Colours[kUp] = ChartColours(scheme->Colours[0]);
    Item(code).Colours[kDown] = ChartColours(scheme->Colours[1]);
    Edited(code);
  }
}

int TAskPlotDiags::MarkItem() {
  const int stored = LineStyleOfPenStyle(Item("PAF").Styles[1]);
  // Only line styles 0 and 1 have a list item; others show as no selection.
  return stored <= 1 ? stored : -1;
}

void TAskPlotDiags::SetMarkItem(int item) {
  if (item != 0 && item != 1) return;
  Item("PAF").Styles[1] = PenStyleOfLineStyle(item);
  Edited("PAF");
}

void TAskPlotDiags::SetThicknessItem(int item) {
  if (item != 0 && item != 1) return;
  // Item 0 turns the option on and item 1 turns it off.
  Item("KAG").Options[kThick] = item == 0;
  Edited("KAG");
}

void TAskPlotDiags::SetGridLine(int32_t colour, TPenStyle style) {
  GridLogoSettings.GridLineColour = colour;
  GridLogoSettings.GridLineStyle = style;
  Edited("GRD");
}

void TAskPlotDiags::SetLogoColour(int index) {
  GridLogoSettings.LogoColour = index;
  Edited("LGO");
}

void TAskPlotDiags::SetLogoPercent(int percent) {
  // For example, 0 is stored as 1 and 150 as 100.
  GridLogoSettings.LogoPercent = std::clamp(percent, 1, 100);
  Edited("LGO");
}

}  // namespace tw
