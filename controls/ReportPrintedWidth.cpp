/*
 * Measures how far right the ink of a printed report goes. PrintedPixelWidth feeds the lines that
 * will be printed to one TRightEdge, which places their cells, skips the blank ones and keeps the
 * furthest right end in pixels. The title bypasses the cell placing, because it is centred as one
 * text in its own font. Only the maximum is kept, so the order of the lines does not matter.
 */
#include "controls/ReportPrintedWidth.h"

#include <algorithm>

#include "base/TextHelpers.h"
#include "controls/ReportLinePlan.h"

namespace tw {

namespace {

constexpr int kRightSpace = 3;  // characters after the last column
constexpr int kDateChars = 10;  // a date drawn in its three parts, at most

// A rule counts even with blank text, because its code alone makes it draw.
bool DrawsNothing(const TReportCell& cell) {
  return !IsRuleCode(cell.code) && TrimSpaces(cell.text).empty();
}

bool IsDate(const TReportCell& cell) {
  return (cell.code == 'd' || cell.code == 'e') && cell.text.size() >= 7;
}

class TRightEdge {
 public:
  TRightEdge(const TReportDevice& device, const TReportFonts& fonts, int charWidth)
      : device_(device), fonts_(fonts), cw_(charWidth) {}

  void Line(std::string_view codedLine, TReportLayout layout, const TReportWidths& widths) {
    for (const TPlacedCell& placed : PlaceCells(codedLine, layout, widths, TSideScroll{})) {
      const TReportCell& cell = placed.cell;
      if (DrawsNothing(cell)) continue;
      // A text longer than its column is cut there: at column 10, width 5 and 8 pixels a
      // character, nothing counts beyond pixel 120.
      Reach(std::min(Right(placed), (placed.column + placed.width) * cw_));
    }
  }
  void Reach(int x) { edge_ = std::max(edge_, x); }
  int Edge() const { return edge_; }

 private:
  // Where the cell's drawing ends, before its column cuts it.
  int Right(const TPlacedCell& placed) const {
    const TReportCell& cell = placed.cell;
    const int left = placed.column * cw_;
    // Rules and these codes end at the column's edge however short their text is, so no text is
    // measured.
    if (IsRuleCode(cell.code) || cell.code == 'r' || cell.code == 'R' || cell.code == 'M')
      return left + placed.width * cw_;  // to the column's right edge
    // Figures line up on their point, about a character each.
    if (cell.code == 'n') return left + int(cell.text.size()) * cw_;
    if (IsDate(cell)) return left + kDateChars * cw_;
    return left + TextWidth(cell);
  }
  int TextWidth(const TReportCell& cell) const {
    TReportFont font = fonts_.normal;
    font.bold = IsBoldCode(cell.code);
    font.italic = cell.italic;
    return device_.TextWidth(font, std::string(cell.text));
  }

  const TReportDevice& device_;
  const TReportFonts& fonts_;
  int cw_;
  int edge_ = 0;
};

}  // namespace

int PrintedPixelWidth(const TReportContent& content, const TReportDevice& device,
                      const TReportFonts& fonts, const TReportMeasures& measures,
                      const std::string& todayText) {
  const int cw = measures.charWidth;
  TRightEdge edge(device, fonts, cw);
  const TReportWidths& body = content.BodyWidths();
  if (content.ShowDateToday) edge.Line(todayText, TReportLayout::Body, body);
  if (content.ShowIdentifier) edge.Line(content.Identifier, TReportLayout::Body, body);
  if (!content.NoHeading) {
    if (!TrimSpaces(content.Title).empty()) {
      const int title = device.TextWidth(fonts.title, content.Title);
      // TitleColumn answers in characters, hence the factor cw before the title's pixel width is
      // added.
      edge.Reach(TitleColumn(content, title, cw) * cw + title);
    }
    for (const std::string& line : content.UpperLines())
      edge.Line(line, TReportLayout::Upper, content.UpperWidths());
    for (const std::string& line : content.LowerLines())
      edge.Line(line, TReportLayout::Lower, content.LowerWidths());
    for (const std::string& line : content.TitleLines()) edge.Line(line, TReportLayout::Body, body);
  }
  for (const std::string& line : content.BodyLines()) edge.Line(line, TReportLayout::Body, body);
  // With nothing drawn the edge stays 0 and only the space remains, 24 pixels at 8 a character.
  return edge.Edge() + kRightSpace * cw;
}

}  // namespace tw
