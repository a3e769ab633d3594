/*
 * Edits copies of a chart's texts, lines, line sets, trends and settings, with one current number
 * per kind choosing the item that a page works on. SetCurrent moves that number within the kind's
 * capacity, and Fields turns kind and number into references to the item's flag and colour. The
 * setters write to the copies at once and enable Apply, the grid's only under a condition. Ticks
 * from the list reach the copies through ReadChecks, and CallApply then passes the whole dialog to
 * OnApply.
 */
#include "chartui/AskPlotLines.h"

#include <algorithm>
#include <utility>

#include "base/TextHelpers.h"
#include "charting/ChartColours.h"
#include "controls/ColorComboBoxColours.h"

namespace tw {

namespace {

// The third value marks Text as a heading, which ShowRowPage treats differently from the Grid row.
std::vector<TCheckRow> LinesRows() { return {{"     Text", "TXT", true}, {"Grid", "GRD"}}; }

// Reads a row's tick into a flag; a flag without a row keeps its value.
void ReadFlag(const TPlotCheckList& list, std::string_view key, bool& flag) {
  // Only "Grid" has a row that matches a key read here. Without this test the logo, buy/sell and
  // trigger flags would be overwritten from rows that do not exist.
  if (list.FindKey(key) >= 0) flag = list.Checked(key);
}

// The search compares colour values, not indexes; the first match wins, and -1 tells the page that
// no standard colour fits.
int ColourItemOf(int32_t colour) {
  for (int i = 0; i < kChartColourCount; ++i)
    if (ChartColours(i) == colour) return i;
  return -1;
}

}  // namespace

TAskPlotLines::TAskPlotLines() : TPlotListModel(LinesRows()) {}

void TAskPlotLines::Show() {
  const bool applyWas = ApplyEnabled;
  // Numbering starts at 1 because the copies are one-based.
  std::fill(std::begin(current_), std::end(current_), 1);
  WriteChecks();
  // Cleared first, so a page from an earlier showing does not remain when no row is selected.
  page_ = pgNone;
  if (List.Holds(List.Selected)) ShowRowPage(List.Selected);
  ApplyEnabled = applyWas;
}

void TAskPlotLines::ShowPage(std::string_view code) {
  static constexpr std::pair<std::string_view, TPage> kPages[] = {
      {"NIL", pgNone},    {"TXT", pgText},  {"LNE", pgLines}, {"FIB", pgFibonacci},
      {"GAN", pgGann},    {"SPE", pgSpeed}, {"TRE", pgTrend}, {"BS_", pgBuySell},
      {"TRG", pgTrigger}, {"GRD", pgGrid},  {"LGO", pgLogo}};
  for (const auto& [pageCode, page] : kPages)
    if (code == pageCode) page_ = page;
}

void TAskPlotLines::WriteChecks() {
  List.SetCheckedByKey("Grid", Settings.GridOn);
  List.SetCheckedByKey("Logo", Settings.LogoOn);
  List.SetCheckedByKey("Buy / Sell lines", BuySell.Shown);
  List.SetCheckedByKey("Trigger lines", Settings.TriggersShown);
}

void TAskPlotLines::ReadChecks() {
  ReadFlag(List, "Grid", Settings.GridOn);
  ReadFlag(List, "Logo", Settings.LogoOn);
  ReadFlag(List, "Buy / Sell lines", BuySell.Shown);
  ReadFlag(List, "Trigger lines", Settings.TriggersShown);
}

void TAskPlotLines::ShowRowPage(int row) {
  const TCheckRow& entry = List.Row(row);
  ShowPage(entry.Code);
  // A heading opens the settings pages, where its items are set.
  if (entry.Header) SpecExpanded = true;
}

void TAskPlotLines::CallApply() {
  // Calling an empty std::function would throw, so without a handler nothing happens.
  if (OnApply) OnApply(*this);
}

int TAskPlotLines::Capacity(TKind kind) {
  switch (kind) {
    case kText:
      return kTexts;
    case kLine:
      return kLines;
    case kTrend:
      return kTrends;
    // Fibonacci, Gann and speed lines share this capacity.
    default:
      return kSets;
  }
}

bool TAskPlotLines::SetCurrent(TKind kind, int n) {
  // This check is what lets Fields and CurrentText index their arrays without testing the number
  // again.
  if (n < 1 || n > Capacity(kind)) return false;
  current_[kind] = n;
  return true;
}

// The references point into the copies, so assigning through them edits the current item. They
// must be used before the current number changes, or they still refer to the former item.
TAskPlotLines::TItemFields TAskPlotLines::Fields(TKind kind) {
  const int n = current_[kind];
  switch (kind) {
    case kText:
      return {Texts[n].Shown, Texts[n].Colour};
    case kLine:
      return {Lines[n].Shown, Lines[n].Colour};
    case kFibonacci:
      return {Fibonacci[n].Shown, Fibonacci[n].Colour};
    case kGann:
      return {Gann[n].Shown, Gann[n].Colour};
    case kSpeed:
      return {SpeedLines[n].Shown, SpeedLines[n].Colour};
    default:
      return {Trends[n].Shown, Trends[n].Colour};
  }
}

bool TAskPlotLines::ItemShown(TKind kind) const { return Fields(kind).Shown; }

void TAskPlotLines::SetItemShown(TKind kind, bool on) {
  Fields(kind).Shown = on;
  ApplyEnabled = true;
}

int TAskPlotLines::ItemColour(TKind kind) const { return ColourItemOf(Fields(kind).Colour); }

void TAskPlotLines::SetItemColour(TKind kind, int item) {
  if (item < 0 || item >= kChartColourCount) return;
  Fields(kind).Colour = ChartColours(item);
  // Recolouring a text also makes it shown; recolouring another kind leaves its shown flag alone.
  if (kind == kText) TextEdited();
  ApplyEnabled = true;
}

void TAskPlotLines::TextEdited() {
  CurrentText().Shown = true;
  ApplyEnabled = true;
}

// A text the user wrote or placed here is the user's own: the chart keeps
// it where it stands, as it keeps a dragged one, and stacks only its own
// legends again.
template <class Value>
void TAskPlotLines::SetTextField(Value TTextData::*field, Value value) {
  TTextData& text = CurrentText();
  // Storing an equal value leaves Fixed as it was, so confirming an unchanged price or date does
  // not pin the text.
  if (text.*field != value) {
    text.*field = std::move(value);
    text.Fixed = true;
  }
}

void TAskPlotLines::SetTextCaption(std::string_view text) {
  // Blanks are trimmed before the cut, so leading ones do not use up the permitted length. Neither
  // Shown nor Apply is touched here; TextTyped does that.
  SetTextField(&TTextData::Caption, std::string(TrimSpaces(text).substr(0, kCaptionChars)));
}

void TAskPlotLines::TextTyped() { TextEdited(); }

void TAskPlotLines::SetTextPrice(double value) {
  // Negative prices become 0, so -3 is stored as 0, and Fixed is set only if the anchor was not
  // already 0.
  SetTextField(&TTextData::AnchorValue, std::max(value, 0.0));
  TextEdited();
}

void TAskPlotLines::SetTextDate(double serial) {
  SetTextField(&TTextData::AnchorDate, serial);
  TextEdited();
}

void TAskPlotLines::SetTextBackgroundItem(int item) {
  // The background does not affect where the text stands, so Fixed is not set.
  CurrentText().Opaque = item == 0;
  TextEdited();
}

void TAskPlotLines::SetGridLine(int32_t colour, TPenStyle style) {
  Settings.GridLineColour = colour;
  Settings.GridLineStyle = style;
  // The tick is asked of the list, because Settings.GridOn may lag behind it until ReadChecks
  // runs.
  if (List.Checked("Grid")) ApplyEnabled = true;
}

const std::vector<std::string>& TAskPlotLines::TrendPeriods() {
  // Built once on first use, which lets the function return a reference that stays valid. The
  // order is part of the stored data, since a period code is the position plus one.
  static const std::vector<std::string> periods{"1 week  ", "1 month ", "3 months", "6 months",
                                                "1 year  ", "2 years ", "5 years ", "10 years"};
  return periods;
}

void TAskPlotLines::SetTrendPeriodItem(int item) {
  if (item < 0 || item >= static_cast<int>(TrendPeriods().size())) return;
  // Item 2, "3 months", is stored as 3.
  Trends[current_[kTrend]].Period = item + 1;
  ApplyEnabled = true;
}

void TAskPlotLines::SetBuySellLine(bool buy, int32_t colour, TPenStyle style) {
  (buy ? BuySell.BuyColour : BuySell.SellColour) = colour;
  (buy ? BuySell.BuyStyle : BuySell.SellStyle) = style;
  ApplyEnabled = true;
}

void TAskPlotLines::SetBuySellText(bool buy, std::string_view text) {
  (buy ? BuySell.BuyText : BuySell.SellText) = TrimSpaces(text);
  ApplyEnabled = true;
}

// The window hands the chart's trigger lines their own colours, so a
// picked colour is kept there as well as in the colour the page shows.
void TAskPlotLines::SetTriggerLine(bool high, int32_t colour, TPenStyle style) {
  (high ? Trigger.OwnHighColour : Trigger.OwnLowColour) = colour;
  (high ? Trigger.HighColour : Trigger.LowColour) = colour;
  (high ? Trigger.HighStyle : Trigger.LowStyle) = style;
  ApplyEnabled = true;
}

void TAskPlotLines::SetTriggerText(bool high, std::string_view text) {
  (high ? Trigger.HighText : Trigger.LowText) = TrimSpaces(text).substr(0, kTriggerNameChars);
  ApplyEnabled = true;
}

void TAskPlotLines::SetUseOwnTrigger(bool high, bool on) {
  (high ? Trigger.UseHighTrigger : Trigger.UseLowTrigger) = on;
  ApplyEnabled = true;
}

void TAskPlotLines::SetLogoColour(int item) {
  if (item < 0 || item >= kChartColourCount) return;
  // The logo keeps the colour's index, while SetItemColour stores the colour value that the index
  // stands for.
  Settings.LogoColour = item;
  ApplyEnabled = true;
}

void TAskPlotLines::SetLogoPercent(int percent) {
  Settings.LogoPercent = std::clamp(percent, 1, 100);
  ApplyEnabled = true;
}

}  // namespace tw
