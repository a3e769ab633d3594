/*
 * Finds the text of a placed line and works out where its cells go across the page. CodedLineOf
 * gives the text, LayoutOf turns the part into a layout, WidthsOf fetches that layout's widths,
 * and PlaceCells combines them with the scroll state. Nothing is kept between calls.
 */
#include "controls/ReportLinePlan.h"

#include <algorithm>
#include <cmath>

#include "controls/ReportMeasures.h"

namespace tw {

// The pointer refers into the content's own section, so it holds only while that section is
// unchanged. An index outside the section also gives nullptr.
const std::string* CodedLineOf(const TReportContent& content, const TPlacedLine& placed) {
  const std::vector<std::string>* section = nullptr;
  switch (placed.part) {
    case TReportPart::Upper:
      section = &content.UpperLines();
      break;
    case TReportPart::Lower:
      section = &content.LowerLines();
      break;
    case TReportPart::ColumnTitle:
      section = &content.TitleLines();
      break;
    case TReportPart::Body:
      section = &content.BodyLines();
      break;
    default:
      return nullptr;
  }
  if (placed.index < 0 || placed.index >= int(section->size())) return nullptr;
  return &(*section)[placed.index];
}

// Column titles fall under the Body layout, so they take the body's widths and scroll with it.
TReportLayout LayoutOf(TReportPart part) {
  switch (part) {
    case TReportPart::Upper:
      return TReportLayout::Upper;
    case TReportPart::Lower:
      return TReportLayout::Lower;
    default:
      return TReportLayout::Body;
  }
}

const TReportWidths& WidthsOf(const TReportContent& content, TReportLayout layout) {
  switch (layout) {
    case TReportLayout::Upper:
      return content.UpperWidths();
    case TReportLayout::Lower:
      return content.LowerWidths();
    default:
      return content.BodyWidths();
  }
}

std::vector<TPlacedCell> PlaceCells(std::string_view codedLine, TReportLayout layout,
                                    const TReportWidths& widths, const TSideScroll& scroll) {
  std::vector<TPlacedCell> placed;
  const bool hideScrolled = scroll.smart && layout == TReportLayout::Body;
  const int shift = scroll.smart ? 0 : scroll.position - 1;
  int column = 1;
  for (const TReportCell& cell : SplitCodedLine(codedLine)) {
    // With one leading column and position 3, columns 2 and 3 are hidden. The skip leaves the
    // running column as it was, so column 4 closes up to the first.
    if (hideScrolled && cell.number > scroll.leadingColumns &&
        cell.number < scroll.leadingColumns + scroll.position)
      continue;
    const int width = DrawnWidth(cell, widths);
    placed.push_back({cell, column - shift, width});
    column += width;
  }
  return placed;
}

// A 200-pixel title at 10 pixels a character fills 20 of 80 characters; half of the 60 left over
// puts it at column 30. A title wider than the report starts at 1.
int TitleColumn(const TReportContent& content, int titlePixelWidth, int charWidth) {
  const double free = LaidOutWidth(content) - double(titlePixelWidth) / std::max(charWidth, 1);
  return std::max(static_cast<int>(std::nearbyint(free / 2)), 1);
}

}  // namespace tw
