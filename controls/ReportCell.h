#pragma once
// The coded-line format that drawing, printing and every export read.
//
// A line is a run of cells "|" + code letter + italic mark ("i" or a space)
// + text up to the next "|". A line that does not begin with "|" is one
// plain left-aligned cell; an empty line is a blank line. Cells are numbered
// from 1 and the number picks the cell's width slot; span cells use the
// following slots too, and the cells after them skip those slots.
#include <string_view>
#include <vector>

#include "controls/ReportWidths.h"

namespace tw {

// Which width set a line is laid out with.
enum class TReportLayout : int { Upper = 1, Lower = 2, Body = 3 };

struct TReportCell {
  char code = 'l';
  bool italic = false;
  std::string_view text;  // points into the coded line
  int number = 1;         // first width slot of the cell
  bool last = false;      // the line's last cell
};

// The longest text a cell can carry; the tail of a longer one is lost.
constexpr int kMaxCellText = 255;

std::vector<TReportCell> SplitCodedLine(std::string_view line);

// Upper-case codes and the rule characters are drawn bold in the heading
// colour; everything else plain in the normal colour.
bool IsBoldCode(char code);
bool IsRuleCode(char code);    // - = + #
bool IsDoubleRule(char code);  // = #
bool IsShortRule(char code);   // + # stop one character before the column end
// Right-aligned cells of the export writers; "M" counts as one only in the
// body layout.
bool IsExportRightAligned(char code, TReportLayout layout);

// Width in characters by the code rules: "2" and "3" span two and three
// slots, "t" is 12, "w" and "v" complete a "t" cell, "C" runs to the end.
int CodeWidth(const TReportCell& cell, const TReportWidths& widths);
// Width on screen and paper: as CodeWidth, except that the last cell of a
// line runs to the right edge unless it is right-aligned or a rule.
int DrawnWidth(const TReportCell& cell, const TReportWidths& widths);

}  // namespace tw
