#pragma once
// Column descriptors of the data grid. Each column carries one short text
// that says how its cells are formatted, parsed and sorted:
//
//   position 1  type letter: S text, D date, I integer, R real;
//               upper case sortable, lower case not
//   position 2  Y show zero values, D show zero (and empty text) as a dash
//   position 3  Y keep trailing decimal zeros, N blank them
//   position 4  Y fractions may be typed (R only)
//   position 5  Y show negative values as a dash
//   then        ":" width ":" decimals
//   last        the backspace character, which marks the text as a descriptor
//
// A text without the mark counts as a text column with every flag off.
#include <string>
#include <vector>

namespace tw {

inline constexpr char kDescriptorMark = '\b';

std::string StringColumnDescriptor();
std::string DateColumnDescriptor();
std::string IntegerColumnDescriptor(int digits);
std::string RealColumnDescriptor(int chars, int decimals);

// Readers of one descriptor.
char ColumnType(const std::string& descriptor);  // upper case; 'S' without a descriptor
bool IsColumnSortable(const std::string& descriptor);
bool ShowsZero(const std::string& descriptor);
bool ShowsZeroAsDash(const std::string& descriptor);
bool KeepsDecimalZeros(const std::string& descriptor);
bool AllowsFractions(const std::string& descriptor);
bool ShowsNegativeAsDash(const std::string& descriptor);
int ColumnWidth(const std::string& descriptor);     // 0 when missing or malformed
int ColumnDecimals(const std::string& descriptor);  // 0 when missing or malformed

// The descriptors of a grid, indexed by column number.
class TGridColumns {
 public:
  // The empty text past the end.
  const std::string& GetColumnDescriptor(int col) const;
  // Grows the list with empty texts as needed.
  void SetColumnDescriptor(int col, const std::string& text);

  void SetZeroAsDash(int col);
  void SetTrimDecimalZeros(int col);  // real columns only
  void SetFractionsAllowed(int col);  // real columns only
  void SetNegativeAsDash(int col);
  void SetColumnSortable(int col);
  void SetColumnUnsortable(int col);

  // Moves a descriptor with its column when the user drags a column.
  void MoveColumn(int from, int to);

 private:
  // Rewrites one character (1-based) when the descriptor reaches it.
  void SetFlag(int col, int position, char value);

  std::vector<std::string> descriptors_;
};

}  // namespace tw
