#pragma once
// Where the lines of a report go on a window or a page, and where the cells
// of one line go across it. The screen and the printer both draw from these
// plans, so what is shown and what is printed are worked out in one place.
#include <vector>

#include "controls/ReportCell.h"
#include "controls/ReportContent.h"

namespace tw {

enum class TReportPart { Date, Identifier, Title, Upper, Lower, ColumnTitle, Body };

struct TPlacedLine {
  TReportPart part = TReportPart::Body;
  int index = 0;  // the line's place in its section, from 0
  int line = 1;   // line on the window or page, from 1

  friend bool operator==(const TPlacedLine&, const TPlacedLine&) = default;
};

// The coded line of a placed line and the layout it is drawn in; the date,
// identifier and title parts have no coded line (nullptr).
const std::string* CodedLineOf(const TReportContent& content, const TPlacedLine& placed);
TReportLayout LayoutOf(TReportPart part);
const TReportWidths& WidthsOf(const TReportContent& content, TReportLayout layout);

struct TPlacedCell {
  TReportCell cell;
  int column = 1;  // first character column, counted from the page's left edge
  int width = 0;   // in characters
};

// How the body columns are scrolled sideways. Smart scrolling hides the
// columns after the leading ones up to the scroll position; plain
// scrolling shifts every line by whole characters.
struct TSideScroll {
  bool smart = false;
  int leadingColumns = 1;
  int position = 1;  // 1 when not scrolled
};

std::vector<TPlacedCell> PlaceCells(std::string_view codedLine, TReportLayout layout,
                                    const TReportWidths& widths, const TSideScroll& scroll);

// Character column of the title, centred over the laid-out report width.
int TitleColumn(const TReportContent& content, int titlePixelWidth, int charWidth);

}  // namespace tw
