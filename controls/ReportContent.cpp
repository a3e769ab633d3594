/*
 * Builds the coded lines of a report and keeps the widths of their columns. An adder appends one
 * coded cell to buffer_ and, unless it is a title or a rule, records a width in its block's set;
 * an End method then passes the buffer to a section through EndLine, which empties it and freezes
 * the set it is given. The blocks share the one buffer, so a line must be ended before cells for
 * another are added.
 */
#include "controls/ReportContent.h"

#include <algorithm>
#include <cmath>

#include "controls/ReportNumberText.h"

namespace tw {

TFontSpec PresetReportFont() {
  TFontSpec font;
  TOptReportFonts unused;
  PresetReportFonts(font, unused);
  return font;
}

namespace {

constexpr double kDashLimit = 0.00005;
constexpr int kDateWidth = 10;
// Cell text can never hold the cell separator; a "|" in a name from a file
// shows as a broken bar instead of splitting the cell.
constexpr char kSeparator = '|';
constexpr char kBrokenBar = '\xA6';

int TextWidth(std::string_view text, int width) {
  // A given width stands even when the text is longer: 30 characters with width 20 record 20, and
  // the text itself is not cut.
  return width == 0 ? static_cast<int>(text.size()) : width;
}

}  // namespace

void TReportContent::AddCell(char code, std::string_view text) {
  buffer_ += kSeparator;
  buffer_ += code;
  buffer_ += italicsLine_ ? 'i' : ' ';
  const size_t start = buffer_.size();
  buffer_ += text;
  // Starts after this cell's own code, so the separators that AddCell wrote itself stay. One byte
  // replaces one byte, so the text keeps its length.
  std::replace(buffer_.begin() + start, buffer_.end(), kSeparator, kBrokenBar);
}

void TReportContent::AddTextCell(TReportWidths& widths, char code, std::string_view text,
                                 int width) {
  AddCell(code, text);
  widths.Record(TextWidth(text, width));
}

void TReportContent::AddNumberCell(TReportWidths* widths, int width, int decimals, double value,
                                   bool commas, bool trailingSign) {
  const TReportNumber number = ReportNumberText(width, decimals, value, commas, trailingSign);
  AddCell('n', number.text);
  if (widths) widths->Record(number.width);
}

void TReportContent::EndLine(std::vector<std::string>* section, TReportWidths* widths,
                             bool setsWidth) {
  if (section) section->push_back(buffer_);
  buffer_.clear();
  if (!italicsBlock_) italicsLine_ = false;
  int sum = 0;
  // reportWidth_ changes only when Freeze returns true. An upper line sets it, even to less; the
  // others can only raise it: after an upper sum of 60, a lower 50 leaves 60 and a body 72 makes
  // it 72.
  if (widths && widths->Freeze(sum)) reportWidth_ = setsWidth ? sum : std::max(reportWidth_, sum);
}

// Upper heading block.

void TReportContent::AddUpperText(std::string_view text, int width) {
  AddTextCell(upperWidths_, 'l', text, width);
}
void TReportContent::AddUpperRight(std::string_view text, int width) {
  AddTextCell(upperWidths_, 'r', text, width);
}
void TReportContent::AddUpperLabel(std::string_view text, int width) {
  AddTextCell(upperWidths_, 'L', text, width);
}
void TReportContent::AddUpperNumber(int width, int decimals, double value) {
  // ShowCommas is read as the cell is added, so a later change does not reach numbers already in a
  // line.
  AddNumberCell(&upperWidths_, width, decimals, value, ShowCommas, false);
}
void TReportContent::EndUpperLine() { EndLine(&upper_, &upperWidths_, true); }

// Lower heading block.

void TReportContent::AddLowerText(std::string_view text, int width) {
  AddTextCell(lowerWidths_, 'l', text, width);
}
void TReportContent::AddLowerLabel(std::string_view text, int width) {
  AddTextCell(lowerWidths_, 'L', text, width);
}
void TReportContent::AddLowerTitleRight(std::string_view text, int width) {
  AddTextCell(lowerWidths_, 'R', text, width);
}
void TReportContent::AddLowerTitleM(std::string_view text, int width) {
  AddTextCell(lowerWidths_, 'M', text, width);
}
void TReportContent::AddLowerNumber(int width, int decimals, double value) {
  AddNumberCell(&lowerWidths_, width, decimals, value, false, false);
}
void TReportContent::AddLowerNumberTrailMinus(int width, int decimals, double value) {
  AddNumberCell(&lowerWidths_, width, decimals, value, false, true);
}
void TReportContent::EndLowerLine() { EndLine(&lower_, &lowerWidths_, false); }

// Column titles.

void TReportContent::AddTitleLeft(std::string_view text) { AddCell('L', text); }
void TReportContent::AddTitleRight(std::string_view text) { AddCell('R', text); }
void TReportContent::AddTitleCellM(std::string_view text) { AddCell('M', text); }
void TReportContent::AddTitleCellC(std::string_view text) { AddCell('C', text); }
void TReportContent::EndTitleLine() { EndLine(&titles_, nullptr, false); }

// Body.

void TReportContent::AddBodyText(std::string_view text, int width) {
  AddTextCell(bodyWidths_, 'l', text, width);
}
void TReportContent::AddBodySpan2(std::string_view text, int width) {
  AddTextCell(bodyWidths_, '2', text, width);
  // Recorded a second time because SplitCodedLine numbers the next cell two further on; with one
  // record the later cells of the line would read the wrong slots.
  bodyWidths_.Record(TextWidth(text, width));
}
void TReportContent::AddBodySpan3(std::string_view text, int width) {
  AddTextCell(bodyWidths_, '3', text, width);
  bodyWidths_.Record(TextWidth(text, width));
  bodyWidths_.Record(TextWidth(text, width));
}
void TReportContent::AddBodyCellT(std::string_view text, int width) {
  AddTextCell(bodyWidths_, 't', text, width);
}
void TReportContent::AddBodyCellW(std::string_view text, int width) {
  AddTextCell(bodyWidths_, 'w', text, width);
}
void TReportContent::AddBodyCellV(std::string_view text, int width) {
  AddTextCell(bodyWidths_, 'v', text, width);
}
void TReportContent::AddBodyBoldLeft(std::string_view text, int width) {
  AddTextCell(bodyWidths_, 'L', text, width);
}
void TReportContent::AddBodyRight(std::string_view text, int width) {
  AddTextCell(bodyWidths_, 'r', text, width);
}
void TReportContent::AddBodyDate(std::string_view dateText, int width) {
  AddCell('d', dateText);
  // Widths up to 9 count as 10, so 0 or 8 records 10 and 12 records 12.
  bodyWidths_.Record(width > 9 ? width : kDateWidth);
}
void TReportContent::AddBodyDateE(std::string_view dateText, int width) {
  AddCell('e', dateText);
  bodyWidths_.Record(width > 9 ? width : kDateWidth);
}
// The rule records no width and takes that of its column, which other lines have to set.
void TReportContent::AddBodyRule(int kind) { AddCell(kind == 1 ? '-' : '=', ""); }
void TReportContent::AddBodyRuleMark(int kind) { AddCell(kind == 1 ? '+' : '#', ""); }
void TReportContent::AddBodyNumber(int width, int decimals, double value) {
  AddNumberCell(&bodyWidths_, width, decimals, value, ShowCommas, false);
}
void TReportContent::AddBodyNumberTrailMinus(int width, int decimals, double value) {
  AddNumberCell(&bodyWidths_, width, decimals, value, ShowCommas, true);
}
void TReportContent::AddBodyNumberOrDash(int width, int decimals, double value) {
  // The limit is below what four decimals can show: 0.00004 and -0.00004 become a dash, while
  // 0.004 still goes the way of a number even with two decimals.
  if (std::fabs(value) > kDashLimit) return AddBodyNumberTrailMinus(width, decimals, value);
  AddCell('r', "-  ");
  // Records the full column width, not the three characters of the dash, so a dash in the first
  // line does not narrow the column.
  bodyWidths_.Record(width);
}
void TReportContent::EndBodyLine() { EndLine(&body_, &bodyWidths_, false); }
void TReportContent::EndLineNoWidths() { EndLine(&body_, nullptr, false); }
void TReportContent::EndBodyLineHidden() { EndLine(nullptr, &bodyWidths_, false); }

// The look fields such as Title, NormalFont and ShowCommas are kept, so a rebuild need not set
// them again.
void TReportContent::Clear() {
  upper_.clear();
  lower_.clear();
  titles_.clear();
  body_.clear();
  buffer_.clear();
  italicsLine_ = italicsBlock_ = false;
  upperWidths_.Reset();
  lowerWidths_.Reset();
  bodyWidths_.Reset();
  LeadingColumns = 1;
  ++generation_;
}

}  // namespace tw
