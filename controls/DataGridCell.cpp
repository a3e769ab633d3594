/*
 * Writes values as grid cell text and reads them back, as the column's descriptor directs. The
 * writers pad with spaces to line numbers up under a plain or bold font. The readers drop the mark
 * prefix through VisibleCellText before they parse.
 */
#include "controls/DataGridCell.h"

#include <algorithm>

#include "base/NumberFormat.h"
#include "base/Numbers.h"
#include "controls/DataGridDate.h"
#include "controls/GridColumn.h"

namespace tw {
namespace {

char MarkDigit(int value) {
  return (value == 1 || value == 2) ? static_cast<char>('0' + value) : '0';
}

int MarkValue(char c) { return (c == '1' || c == '2') ? c - '0' : 0; }

}  // namespace

// The digits are taken by position before the mark, so a short prefix still reads: "1\bX" has stop
// 1 and target 0, "\bX" no marks.
TCellMarks CellMarks(const std::string& cell) {
  const std::size_t mark = cell.find(kCellMark);
  if (mark == std::string::npos) return {};
  TCellMarks marks;
  if (mark >= 1) marks.Stop = MarkValue(cell[0]);
  if (mark >= 2) marks.Target = MarkValue(cell[1]);
  return marks;
}

std::string VisibleCellText(const std::string& cell) {
  const std::size_t mark = cell.find(kCellMark);
  return mark == std::string::npos ? cell : cell.substr(mark + 1);
}

// The old prefix is dropped first, so marking twice does not stack prefixes. Target comes first in
// the arguments but second in the text: target 1, stop 2 gives "21\b".
std::string MarkedCellText(const std::string& cell, int target, int stop) {
  return std::string{MarkDigit(stop), MarkDigit(target), kCellMark} + VisibleCellText(cell);
}

// Width 8 with 2 decimals gives n = 4: 3 spaces before the dash in bold, 7 in plain. Width 0, as
// TextCellText passes, leaves the dash alone.
std::string DashPlaceholder(int width, int decimals, bool bold) {
  int n = decimals <= 0 ? width - 1 : width - decimals - 2;
  // Counted in spaces, like the padding of the numbers beside it: in the
  // plain font a digit is two spaces wide.
  if (!bold) n *= 2;
  return std::string(std::max(n - 1, 0), ' ') + '-';
}

std::string TextCellText(const std::string& text, const std::string& descriptor) {
  if (text.empty() && ShowsZeroAsDash(descriptor)) return DashPlaceholder(0, 0, false);
  return text;
}

std::string DateCellText(const std::string& date, bool bold) {
  if (date.empty()) return DashPlaceholder(5, 0, bold);
  return "  " + date;
}

std::string GridNumberText(double value, int width, int decimals, bool showZero, bool keepZeros,
                           bool bold) {
  std::string text = FormatReal(0, decimals, value);
  int pad = width - static_cast<int>(text.size());
  // A minus sign earns one more space in the plain font: "-1.50" in width 8 gets 2 * 3 + 1 = 7
  // spaces.
  if (!bold) pad = 2 * pad + (value < 0 ? 1 : 0);
  if (pad > 0) text.insert(0, pad, ' ');
  if (!showZero && value == 0) text.clear();
  // Zeros become spaces one for one, from the end up to and including the point: "2.50" ends in
  // one space, "10.00" in three, and the 0 of 10 stays.
  if (!keepZeros && text.find('.') != std::string::npos) {
    for (std::size_t i = text.size(); i-- > 0;) {
      const char c = text[i];
      if (c != '0' && c != '.') break;
      text[i] = ' ';
      if (c == '.') break;
    }
  }
  if (bold) {
    // The min covers a text without any digit, such as a blanked zero, where the search gives
    // npos. Eight leading spaces get 6 more.
    const std::size_t leading = std::min(text.find_first_not_of(' '), text.size());
    text.insert(0, leading * 3 / 4, ' ');
  }
  return text;
}

std::string RealCellText(double value, const std::string& descriptor, bool bold) {
  const int width = ColumnWidth(descriptor);
  const int decimals = ColumnDecimals(descriptor);
  if ((value < 0 && ShowsNegativeAsDash(descriptor)) || (value == 0 && ShowsZeroAsDash(descriptor)))
    return DashPlaceholder(width, decimals, bold);
  return GridNumberText(value, width, decimals, ShowsZero(descriptor),
                        KeepsDecimalZeros(descriptor), bold);
}

std::string StringCellValue(const std::string& cell, const std::string& descriptor) {
  return ColumnType(descriptor) == 'S' ? VisibleCellText(cell) : std::string();
}

double RealCellValue(const std::string& cell, const std::string& descriptor) {
  if (ColumnType(descriptor) != 'R') return 0;
  bool valid = false;
  const std::string text = VisibleCellText(cell);
  const double value =
      AllowsFractions(descriptor) ? ParseFraction(text, valid) : ParseNumber(text, valid);
  return valid ? value : 0;
}

std::string DateCellValue(const std::string& cell, const std::string& descriptor) {
  return ColumnType(descriptor) == 'D' ? ParseGridDate(VisibleCellText(cell)) : std::string();
}

}  // namespace tw
