#pragma once
// The text of a number cell of a report.
#include <string>

namespace tw {

struct TReportNumber {
  std::string text;
  int width = 0;  // the column width the cell records
};

// The value in fixed point with the given decimals, padded on the left to
// the width (never cut). With commas, thousands commas go in and the width
// grows by one per three digits of the integer part. With a trailing sign
// the absolute value is written followed by "-" for a negative value or a
// space otherwise, one character wider. A hair (0.00005) is added first so
// that values a rounding error below a half go up.
TReportNumber ReportNumberText(int width, int decimals, double value, bool commas,
                               bool trailingSign);

// Inserts thousands commas into a formatted number, leaving the sign and
// any leading spaces whole.
void InsertThousandsCommas(std::string& text);

}  // namespace tw
