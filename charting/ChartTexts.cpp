// A chart's texts and legends, and its header caption.
#include "base/TextHelpers.h"
#include "charting/ChartColours.h"
#include "charting/ChartData.h"
#include "charting/ItemDescriptions.h"
#include "settings/ChartDefaults.h"

namespace tw {

namespace {

// Captions are compared and stored trimmed and cut to their field.
std::string_view NormalCaption(std::string_view caption) {
  return TrimSpaces(caption).substr(0, kCaptionChars);
}

int TextWidthOf(const TChartFrame& frame, const std::string& text) {
  return frame.Canvas ? frame.Canvas->TextWidth(text) : 0;
}

}  // namespace

void TChartData::AddText(std::string_view caption) { AddStackedText(caption); }

bool TChartData::AddStackedText(std::string_view caption) {
  const int i = FreeText();
  const std::string_view text = NormalCaption(caption);
  if (i == 0 || text.empty()) return false;
  s_.CurrentText = i;
  Texts[i].Caption = std::string(text);
  Texts[i].AnchorDate = Texts[i].AnchorValue = 0;
  return PlaceText(i);
}

void TChartData::AddLegend(std::string_view caption, int32_t itemColour) {
  if (FreeText() == 0 || NormalCaption(caption).empty()) return;
  if (AddStackedText(caption)) KeepColumnOrder(s_.CurrentText);
  Texts[s_.CurrentText].Colour =
      ChartDefaults.TextSameColor ? itemColour : ChartColours(ChartDefaults.TextColor);
  DrawText();
}

// Placed where the user asked; unlike a legend it is drawn only there, so
// no copy is left at the place the chart would have chosen.
void TChartData::AddTextAt(std::string_view caption, int x, int y, int32_t colour) {
  if (FreeText() == 0 || NormalCaption(caption).empty()) return;
  AddText(caption);
  TTextData& text = Texts[s_.CurrentText];
  text.Colour = ChartDefaults.TextSameColor ? colour : ChartColours(ChartDefaults.TextColor);
  text.AnchorDate = DateAtX(x);
  text.AnchorValue = ValueAtY(y);
  text.Fixed = true;
  DrawText();
}

bool TChartData::TextOverlaps(int i, int x, int y, int w) const {
  const int h = frame_.Canvas ? frame_.Canvas->TextHeight(Texts[i].Caption) : 0;
  for (int j = 1; j <= kTexts; ++j) {
    const TTextData& other = Texts[j];
    if (j == i || other.Caption.empty()) continue;
    const int xj = XOfDate(other.AnchorDate), yj = YOfValue(other.AnchorValue);
    const int wj = TextWidthOf(frame_, other.Caption);
    if (y - (h - 2) < yj && yj < y + (h - 2) && x - wj < xj && xj < x + w) return true;
  }
  return false;
}

// A restack places the legends in the order of their slots. A legend drawn
// again (its item changed) comes back in the last slot but fills the gap
// it left in the column: it takes the slot before the legends below it, so
// that the next restack keeps the column as it stands.
void TChartData::KeepColumnOrder(int i) {
  const int row = YOfValue(Texts[i].AnchorValue);
  for (int j = 1; j < i; ++j) {
    const TTextData& other = Texts[j];
    if (other.Fixed || other.Caption.empty() || YOfValue(other.AnchorValue) <= row) continue;
    const TTextData legend = Texts[i];
    for (int k = i; k > j; --k) Texts[k] = Texts[k - 1];
    Texts[j] = legend;
    s_.CurrentText = j;
    return;
  }
}

// New texts stack down from the top-left corner of the plot, one text
// height apart; once the column is full they fill up from the bottom.
bool TChartData::PlaceText(int i) {
  if (!Texts.Holds(i) || Texts[i].Caption.empty() || !frame_.Canvas) return false;
  TTextData& text = Texts[i];
  const int h = std::max(1, frame_.Canvas->TextHeight(text.Caption));
  const int w = frame_.Canvas->TextWidth(text.Caption);
  const int top = s_.PlotTop + 2, bottom = s_.PlotBottom - h;
  int x = XOfDate(text.AnchorDate), y = YOfValue(text.AnchorValue);
  x = std::min(std::max(x, s_.PlotLeft + 2), s_.PlotRight - w);
  if (y < top || TextOverlaps(i, x, y, w)) {
    for (int k = 0;; ++k) {
      y = top + k * h;
      if (!TextOverlaps(i, x, y, w) || y > bottom) break;
    }
  }
  const bool fromTop = y <= bottom && !TextOverlaps(i, x, y, w);
  if (!fromTop) {
    for (int k = 0;; ++k) {
      y = bottom - k * h;
      if (!TextOverlaps(i, x, y, w) || y < top) break;
    }
  }
  y = std::max(std::min(y, bottom), top);
  text.AnchorDate = DateAtX(x);
  text.AnchorValue = ValueAtY(y);
  return fromTop;
}

void TChartData::RestackTexts() {
  for (TTextData& text : Texts)
    if (!text.Fixed) text.AnchorDate = text.AnchorValue = 0;
  for (int i = 1; i <= kTexts; ++i)
    if (!Texts[i].Fixed) PlaceText(i);
}

void TChartData::DrawText() {
  if (!Texts.Holds(s_.CurrentText)) return;
  TTextData& text = Texts[s_.CurrentText];
  if (text.AnchorDate * text.AnchorValue != 0 && text.AnchorValue < s_.ValueTop) {
    TextItem.Caption = text.Caption;
    TextItem.TextColour = text.Colour;
    TextItem.Opaque = text.Opaque;
    TextItem.AnchorDate = text.AnchorDate;
    TextItem.AnchorValue = text.AnchorValue;
    TextItem.Draw();
  }
  text.Shown = true;
}

void TChartData::EraseText() {
  if (!Texts.Holds(s_.CurrentText)) return;
  TTextData& text = Texts[s_.CurrentText];
  text.Shown = false;
  TextItem.Caption = text.Caption;
  TextItem.Opaque = text.Opaque;
  TextItem.AnchorDate = text.AnchorDate;
  TextItem.AnchorValue = text.AnchorValue;
  TextItem.Erase();
}

int TChartData::FindText(std::string_view caption) const {
  const std::string_view wanted = NormalCaption(caption);
  if (wanted.empty()) return 0;
  for (int i = 1; i <= kTexts; ++i)
    if (Texts[i].Caption == wanted) return i;
  return 0;
}

void TChartData::DeleteTextByCaption(std::string_view caption) {
  s_.CurrentText = FindText(caption);
  if (s_.CurrentText == 0) return;
  EraseText();
  DeleteText(s_.CurrentText);
}

std::string TChartData::HeaderCaption() const {
  if (!s_.Drawable) return {};
  std::string caption;
  bool first = true;
  for (int i = 1; i <= kNames; ++i) {
    if (!NameItems[i].AnyItemShown()) continue;
    const TNameRecord& name = Names[i].Record();
    std::string label = name.Code.empty() ? name.Name : name.Code + ": " + name.Name;
    if (itemTextsInHeader_)
      label += ShownItemDescriptions(NameItems[i], Names[kComparedName].Record().Name);
    caption += first ? label : "  [" + label + "]";
    first = false;
  }
  return caption;
}

void TChartData::UpdateHeader() {
  Header.Caption = HeaderCaption();
  Header.FullMode = fullHeader_;
  Header.HasCaption = firstChart_;
  Header.Selected = s_.Selected;
  Header.Draw();
}

}  // namespace tw
