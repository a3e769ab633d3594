/*
 * Keeps a tick list of six indicators plus the grid and logo in step with two editable copies,
 * IndicatorSettings and GridLogoSettings. Show loads the copies into captions and ticks. Page
 * edits then write straight into the copies, while a clicked tick stays in the list until
 * ReadChecks collects it. Apply therefore collects the ticks first, then passes both copies and
 * the chart choice to ApplyToChart.
 */
#include "chartui/AskPlotIndic.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace tw {

namespace {

// Field is a pointer to member, so one loop can reach every indicator's record in the settings
// copy without a case per indicator.
struct TIndicatorRow {
  std::string_view Key, Code;
  TItemField Field;
};

// The order must match the first six values of TPage, because ShowRowPage casts the index to a
// page: "MFI" is at index 3, which is pgMoneyFlow. The first entry is also what Item falls back
// on.
constexpr TIndicatorRow kIndicators[] = {{"Rate of change", "ROC", &TNameItemsRecord::RateOfChange},
                                         {"Momentum", "MOM", &TNameItemsRecord::Momentum},
                                         {"MACD", "MAC", &TNameItemsRecord::Macd},
                                         {"Money flow", "MFI", &TNameItemsRecord::MoneyFlow},
                                         {"Force index", "FOR", &TNameItemsRecord::ForceIndex},
                                         {"Volume", "VOL", &TNameItemsRecord::Volume}};

const TIndicatorRow* RowOfCode(std::string_view code) {
  for (const TIndicatorRow& row : kIndicators)
    if (row.Code == code) return &row;
  return nullptr;
}

std::vector<TCheckRow> IndicatorRows() {
  std::vector<TCheckRow> rows;
  for (const TIndicatorRow& row : kIndicators)
    rows.emplace_back(std::string(row.Key), std::string(row.Code));
  // Grid and Logo are list rows but not table entries, so AnyIndicatorTicked does not count them.
  rows.emplace_back("Grid", "GRD");
  rows.emplace_back("Logo", "LGO");
  return rows;
}

// Reads a row's tick into a flag; a flag without a row keeps its value.
void ReadFlag(const TPlotCheckList& list, std::string_view key, bool& flag) {
  if (list.FindKey(key) >= 0) flag = list.Checked(key);
}

std::string N(int value) { return std::to_string(value); }

}  // namespace

std::string IndicatorCaption(std::string_view code, const TNameItemsRecord& items) {
  if (code == "ROC") return "Rate of change [from " + N(items.RateOfChange.Params[1]) + "]";
  // The period is Params[2] and the average Params[1], the reverse of their order in the caption:
  // Params[1] = 5 and Params[2] = 12 give "Momentum [period 12; ave 5]".
  if (code == "MOM")
    return "Momentum [period " + N(items.Momentum.Params[2]) + "; ave " +
           N(items.Momentum.Params[1]) + "]";
  if (code == "MAC")
    return "MACD [ave " + N(items.Macd.Params[1]) + " and " + N(items.Macd.Params[2]) + "; trig " +
           N(items.Macd.Params[3]) + "]";
  if (code == "MFI") return "Money flow [from " + N(items.MoneyFlow.Params[1]) + "]";
  if (code == "FOR") return "Force index [from " + N(items.ForceIndex.Params[1]) + "]";
  // Volume ends here, as it has no number to show and its plain name serves as caption.
  if (const TIndicatorRow* row = RowOfCode(code)) return std::string(row->Key);
  return code == "GRD" ? "Grid" : code == "LGO" ? "Logo" : "";
}

TAskPlotIndic::TAskPlotIndic() : TPlotListModel(IndicatorRows()) {}

void TAskPlotIndic::Show() {
  // Loading the dialog is not an edit, so Apply's state is put back at the end whatever the steps
  // between do to it.
  const bool applyWas = ApplyEnabled;
  RefreshCaptions();
  WriteChecks();
  // The page shown when no valid row is selected.
  page_ = pgRoc;
  if (List.Holds(List.Selected)) ShowRowPage(List.Selected);
  ApplyEnabled = applyWas;
}

void TAskPlotIndic::RefreshCaptions() {
  for (int row = 0; row < List.Count(); ++row)
    List.SetCaption(row, IndicatorCaption(List.Row(row).Code, IndicatorSettings.Items));
}

void TAskPlotIndic::WriteChecks() {
  // Rows are found by their fixed Key, since the captions change with the periods.
  for (const TIndicatorRow& row : kIndicators)
    List.SetCheckedByKey(row.Key, (IndicatorSettings.Items.*row.Field).Shown);
  List.SetCheckedByKey("Grid", GridLogoSettings.GridOn);
  List.SetCheckedByKey("Logo", GridLogoSettings.LogoOn);
}

void TAskPlotIndic::ReadChecks() {
  for (const TIndicatorRow& row : kIndicators)
    ReadFlag(List, row.Key, (IndicatorSettings.Items.*row.Field).Shown);
  ReadFlag(List, "Grid", GridLogoSettings.GridOn);
  ReadFlag(List, "Logo", GridLogoSettings.LogoOn);
}

void TAskPlotIndic::ShowRowPage(int row) {
  const std::string& code = List.Row(row).Code;
  if (code == "GRD") {
    page_ = pgGrid;
  } else if (code == "LGO") {
    page_ = pgLogo;
  } else {
    for (int i = 0; i < static_cast<int>(std::size(kIndicators)); ++i)
      if (kIndicators[i].Code == code) page_ = static_cast<TPage>(i);
  }
}

bool TAskPlotIndic::AnyIndicatorTicked() const {
  return std::any_of(std::begin(kIndicators), std::end(kIndicators),
                     [this](const TIndicatorRow& row) { return List.Checked(row.Key); });
}

void TAskPlotIndic::EnableApplyForChoice() {
  // With "New" chosen, ticking just Grid or Logo leaves Apply off: a new chart needs an indicator
  // to show.
  ApplyEnabled = ChartChoice != ccNew || AnyIndicatorTicked();
}

void TAskPlotIndic::ClickCheck(int row, bool on) {
  if (!List.Holds(row) || List.Row(row).Header) return;
  // Only the list changes here; the Shown flag in the copy follows in ReadChecks.
  List.SetChecked(row, on);
  EnableApplyForChoice();
}

void TAskPlotIndic::SetChartChoice(int choice) {
  ChartChoice = std::clamp(choice, static_cast<int>(ccActive), static_cast<int>(ccReplace));
  EnableApplyForChoice();
}

void TAskPlotIndic::SetChoiceMode(int mode) {
  ChoiceMode = mode;
  ChartChoice = mode == 1 ? ccActive : ccNew;
}

void TAskPlotIndic::Apply() {
  ReadChecks();
  // The ticks are tested again because Apply can be called while its button state is out of date.
  if (ChartChoice == ccNew && !AnyIndicatorTicked()) {
    ApplyEnabled = false;
    return;
  }
  // The handler must run before SetChoiceMode(1), which resets ChartChoice to ccActive and would
  // lose the user's choice.
  CallApply();
  SetChoiceMode(1);
  ApplyEnabled = false;
}

void TAskPlotIndic::CallApply() {
  if (ApplyToChart) ApplyToChart(IndicatorSettings, ChartChoice, GridLogoSettings);
}

TItemRecord& TAskPlotIndic::Item(std::string_view code) {
  const TIndicatorRow* row = RowOfCode(code);
  // An unknown code yields the rate of change record, so the reference is valid but callers must
  // pass a code from the table.
  return IndicatorSettings.Items.*(row ? row->Field : kIndicators[0].Field);
}

void TAskPlotIndic::Edited(std::string_view code) {
  RefreshCaptions();
  const int row = List.Find(code);
  // An edit to an unticked item is kept in the copy but does not by itself enable Apply.
  if (row >= 0 && List.Row(row).Checked) ApplyEnabled = true;
}

void TAskPlotIndic::SetParam(std::string_view code, int n, int value) {
  TItemRecord& item = Item(code);
  if (!item.Params.Holds(n)) return;
  item.Params[n] = value;
  Edited(code);
}

void TAskPlotIndic::SetFlag(std::string_view code, int n, bool on) {
  TItemRecord& item = Item(code);
  if (!item.Flags.Holds(n)) return;
  item.Flags[n] = on;
  Edited(code);
}

void TAskPlotIndic::SetLine(std::string_view code, int n, int32_t colour, TPenStyle style) {
  TItemRecord& item = Item(code);
  // Both arrays are checked before either is written, so a colour is not stored without its style.
  if (!item.Colours.Holds(n) || !item.Styles.Holds(n)) return;
  item.Colours[n] = colour;
  item.Styles[n] = style;
  Edited(code);
}

void TAskPlotIndic::SetPositionItem(std::string_view code, int item) {
  if (item != 0 && item != 1) return;
  Item(code).Kind = item == 0 ? 1 : 0;
  Edited(code);
}

void TAskPlotIndic::SetMacdType(int item) {
  if (item < 0 || item > 3) return;
  Item("MAC").SubKind = static_cast<uint8_t>(item);
  Edited("MAC");
}

void TAskPlotIndic::SetGridLine(int32_t colour, TPenStyle style) {
  GridLogoSettings.GridLineColour = colour;
  GridLogoSettings.GridLineStyle = style;
  Edited("GRD");
}

void TAskPlotIndic::SetLogoColour(int index) {
  GridLogoSettings.LogoColour = index;
  Edited("LGO");
}

void TAskPlotIndic::SetLogoPercent(int percent) {
  GridLogoSettings.LogoPercent = std::clamp(percent, 1, 100);
  Edited("LGO");
}

}  // namespace tw
