/*
 * Builds, reads and edits the one-line texts that describe grid columns. The readers go through At
 * and NumberField, which give 0 for a text without the mark, so such a text falls back to an
 * unsortable text column. TGridColumns holds one text per column number, and its setters change
 * single characters in place through SetFlag.
 */
#include "controls/GridColumn.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

namespace tw {
namespace {

bool IsDescriptor(const std::string& d) { return d.find(kDescriptorMark) != std::string::npos; }

// The character at a 1-based position of a descriptor, or 0.
char At(const std::string& d, int position) {
  // Positions count from 1. In a short descriptor such as "S..:" position 4 is the colon and
  // position 5 the mark; neither equals a flag letter, so those flags read as off.
  if (!IsDescriptor(d) || position > static_cast<int>(d.size())) return 0;
  return d[position - 1];
}

int WholeNumber(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The number must fill the whole text: "12x", an empty text or a value too large for int gives
  // 0.
  return (ec == std::errc() && ptr == end) ? value : 0;
}

// The width (field 1) or the decimals (field 2) between the colons.
int NumberField(const std::string& d, int field) {
  const std::size_t mark = d.find(kDescriptorMark);
  if (mark == std::string::npos) return 0;
  const std::size_t first = d.find(':');
  if (first == std::string::npos || first > mark) return 0;
  // Both colons must stand before the mark. In "RYYNN:10:2" they are at indexes 5 and 8 and the
  // mark at 10, so field 1 is "10" and field 2 is "2". String and date descriptors have a single
  // colon and give 0 for both.
  const std::size_t second = d.find(':', first + 1);
  if (second == std::string::npos || second > mark) return 0;
  if (field == 1) return WholeNumber(d.substr(first + 1, second - first - 1));
  return WholeNumber(d.substr(second + 1, mark - second - 1));
}

}  // namespace

// The std::string comes first because a literal plus a char would be pointer arithmetic.
std::string StringColumnDescriptor() { return std::string("S..:") + kDescriptorMark; }

std::string DateColumnDescriptor() { return std::string("D....:") + kDescriptorMark; }

std::string IntegerColumnDescriptor(int digits) {
  return "IY...:" + std::to_string(digits) + ":0" + kDescriptorMark;
}

std::string RealColumnDescriptor(int chars, int decimals) {
  return "RYYNN:" + std::to_string(chars) + ":" + std::to_string(decimals) + kDescriptorMark;
}

char ColumnType(const std::string& d) {
  const char letter = At(d, 1);
  return letter ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : 'S';
}

bool IsColumnSortable(const std::string& d) {
  const char letter = At(d, 1);
  return letter && std::isupper(static_cast<unsigned char>(letter));
}

bool ShowsZero(const std::string& d) { return At(d, 2) == 'Y'; }
bool ShowsZeroAsDash(const std::string& d) { return At(d, 2) == 'D'; }
bool KeepsDecimalZeros(const std::string& d) { return At(d, 3) == 'Y'; }
bool AllowsFractions(const std::string& d) { return At(d, 4) == 'Y'; }
bool ShowsNegativeAsDash(const std::string& d) { return At(d, 5) == 'Y'; }
int ColumnWidth(const std::string& d) { return NumberField(d, 1); }
int ColumnDecimals(const std::string& d) { return NumberField(d, 2); }

const std::string& TGridColumns::GetColumnDescriptor(int col) const {
  // Static, so the reference returned for a column outside the list stays valid after the call.
  static const std::string empty;
  if (col < 0 || col >= static_cast<int>(descriptors_.size())) return empty;
  return descriptors_[col];
}

void TGridColumns::SetColumnDescriptor(int col, const std::string& text) {
  if (col < 0) return;
  if (col >= static_cast<int>(descriptors_.size())) descriptors_.resize(col + 1);
  descriptors_[col] = text;
}

void TGridColumns::SetFlag(int col, int position, char value) {
  if (col < 0 || col >= static_cast<int>(descriptors_.size())) return;
  std::string& d = descriptors_[col];
  // A descriptor too short for the position is left alone, so a column with an empty text stays
  // without one.
  if (position <= static_cast<int>(d.size())) d[position - 1] = value;
}

void TGridColumns::SetZeroAsDash(int col) { SetFlag(col, 2, 'D'); }

void TGridColumns::SetTrimDecimalZeros(int col) {
  // ColumnType folds the letter to upper case, so an unsortable real column, marked "r", is
  // changed as well.
  if (ColumnType(GetColumnDescriptor(col)) == 'R') SetFlag(col, 3, 'N');
}

void TGridColumns::SetFractionsAllowed(int col) {
  if (ColumnType(GetColumnDescriptor(col)) == 'R') SetFlag(col, 4, 'Y');
}

void TGridColumns::SetNegativeAsDash(int col) { SetFlag(col, 5, 'Y'); }

// Only the case of the type letter changes, so the column keeps its type.
void TGridColumns::SetColumnSortable(int col) {
  const std::string& d = GetColumnDescriptor(col);
  if (!d.empty())
    SetFlag(col, 1, static_cast<char>(std::toupper(static_cast<unsigned char>(d[0]))));
}

void TGridColumns::SetColumnUnsortable(int col) {
  const std::string& d = GetColumnDescriptor(col);
  if (!d.empty())
    SetFlag(col, 1, static_cast<char>(std::tolower(static_cast<unsigned char>(d[0]))));
}

void TGridColumns::MoveColumn(int from, int to) {
  const int last = std::max(from, to);
  if (from < 0 || to < 0 || from == to) return;
  // The list must reach both positions before the erase and insert below, or their iterators would
  // lie past its end.
  if (last >= static_cast<int>(descriptors_.size())) descriptors_.resize(last + 1);
  std::string moved = std::move(descriptors_[from]);
  descriptors_.erase(descriptors_.begin() + from);
  // The position counts after the erase, so the descriptor ends at index to in either direction:
  // moving 0 to 2 turns A, B, C into B, C, A.
  descriptors_.insert(descriptors_.begin() + to, std::move(moved));
}

}  // namespace tw
