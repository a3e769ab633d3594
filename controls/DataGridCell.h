#pragma once
// Texts of data grid cells. A body cell may begin with a hidden mark
// prefix: the stop digit, the target digit and the backspace character,
// then the visible text ("21\bName" shows Name with stop mark 2 and target
// mark 1). Numbers and dates are formatted into cells by the column's
// descriptor (see GridColumn.h) and read back by it.
//
// "bold" tells whether the grid font is bold: in the plain font a digit is
// as wide as two spaces, so number texts pad with twice as many spaces.
#include <string>

namespace tw {

inline constexpr char kCellMark = '\b';

struct TCellMarks {
  int Stop = 0;    // 0 none, 1 or 2
  int Target = 0;  // 0 none, 1 or 2
};

TCellMarks CellMarks(const std::string& cell);
// The text after the first mark character, or the whole text.
std::string VisibleCellText(const std::string& cell);
// The cell with the given marks (values outside 1..2 mean none) in front
// of its visible text.
std::string MarkedCellText(const std::string& cell, int target, int stop);

// The dash that stands in a number column for a hidden value, placed
// under the units digit of the column's numbers.
std::string DashPlaceholder(int width, int decimals, bool bold);

// What the cell writers store.
std::string TextCellText(const std::string& text, const std::string& descriptor);
std::string DateCellText(const std::string& date, bool bold);
std::string RealCellText(double value, const std::string& descriptor, bool bold);

// The number text of a real cell: right-aligned in the column's width,
// optionally blank for zero and without trailing decimal zeros.
std::string GridNumberText(double value, int width, int decimals, bool showZero, bool keepZeros,
                           bool bold);

// The cell readers: the value of a cell when its column has the matching
// type, else 0 or the empty text. Real cells read as typed numbers, with
// fractions where the column allows them.
std::string StringCellValue(const std::string& cell, const std::string& descriptor);
double RealCellValue(const std::string& cell, const std::string& descriptor);
std::string DateCellValue(const std::string& cell, const std::string& descriptor);

}  // namespace tw
