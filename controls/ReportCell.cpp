/*
 * Splits a coded line into cells and answers how wide, bold or aligned each one is. SplitCodedLine
 * gives each cell its slot number, which the width functions later look up in the caller's
 * TReportWidths, so the slots it skips must agree with the slots CodeWidth adds up.
 */
#include "controls/ReportCell.h"

#include <algorithm>
#include <cctype>

namespace tw {

namespace {

constexpr int kFullLine = 255;
constexpr int kFixedCellT = 12;

// Slots consumed after the cell's own one.
int ExtraSlots(char code) {
  switch (code) {
    case '2':
    // 'v' spans three slots, but the first belongs to the cell before it, so only one extra is
    // skipped.
    case 'v':
      return 1;
    case '3':
      return 2;
    default:
      return 0;
  }
}

}  // namespace

std::vector<TReportCell> SplitCodedLine(std::string_view line) {
  std::vector<TReportCell> cells;
  if (line.empty()) return cells;
  if (line.front() != '|') {
    cells.push_back({'l', false, line.substr(0, kMaxCellText), 1, true});
    return cells;
  }
  int number = 1;
  size_t pos = 0;
  while (pos + 1 < line.size() && line[pos] == '|') {
    const char code = line[pos + 1];
    const bool italic = pos + 2 < line.size() && line[pos + 2] == 'i';
    const size_t start = std::min(pos + 3, line.size());
    const size_t limit = std::min(line.size(), start + kMaxCellText);
    size_t end = line.find('|', start);
    // A cell cut at the limit leaves pos on a character other than "|", which ends the loop: the
    // rest of the line is dropped.
    if (end == std::string_view::npos || end > limit) end = limit;
    cells.push_back({code, italic, line.substr(start, end - start), number, false});
    // "|l A|2 B|r C" gives the numbers 1, 2 and 4.
    number += 1 + ExtraSlots(code);
    pos = end;
  }
  if (!cells.empty()) cells.back().last = true;
  return cells;
}

bool IsBoldCode(char code) {
  // isupper needs the cast: a byte above 0x7F may be a negative char, which it does not accept.
  return std::isupper(static_cast<unsigned char>(code)) || IsRuleCode(code);
}

bool IsRuleCode(char code) { return code == '-' || code == '=' || code == '+' || code == '#'; }

bool IsDoubleRule(char code) { return code == '=' || code == '#'; }

bool IsShortRule(char code) { return code == '+' || code == '#'; }

bool IsExportRightAligned(char code, TReportLayout layout) {
  switch (code) {
    case '#':
    case '+':
    case '-':
    case '=':
    case 'e':
    case 'n':
    case 'r':
    case 'R':
      return true;
    case 'M':
      return layout == TReportLayout::Body;
    default:
      return false;
  }
}

int CodeWidth(const TReportCell& cell, const TReportWidths& widths) {
  const int n = cell.number;
  switch (cell.code) {
    case 'C':
      return kFullLine;
    case '2':
      return widths.Slot(n) + widths.Slot(n + 1);
    case '3':
      return widths.Slot(n) + widths.Slot(n + 1) + widths.Slot(n + 2);
    case 't':
      return kFixedCellT;
    case 'w':
      // With slots of 20 and 15, the "t" cell takes 12 and this one 23, together the full 35.
      return widths.Slot(n - 1) + widths.Slot(n) - kFixedCellT;
    case 'v':
      return widths.Slot(n - 1) + widths.Slot(n) + widths.Slot(n + 1) - kFixedCellT;
    default:
      return widths.Slot(n);
  }
}

int DrawnWidth(const TReportCell& cell, const TReportWidths& widths) {
  const char c = cell.code;
  const bool keepsWidth = c == 'r' || c == 'R' || c == 'M' || IsRuleCode(c);
  if (cell.last && !keepsWidth) return kFullLine;
  return CodeWidth(cell, widths);
}

}  // namespace tw
