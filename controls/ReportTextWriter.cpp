#include "controls/ReportTextWriter.h"

#include <algorithm>
#include <optional>

#include "base/TextHelpers.h"
#include "controls/ReportCell.h"
#include "controls/ReportLinePlan.h"

namespace tw {

namespace {

constexpr char kLineEnd[] = "\r\n";

// A cell text on one line of the file: line breaks become spaces.
std::string OneLine(std::string_view text) {
  std::string line(text);
  std::replace_if(
      line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return line;
}

// One cell of a fixed-width line, padded to its column.
struct TFixedField {
  std::string text;
  int width = 0;
  // Starts at the column's left edge, so its tail may be cut; numbers,
  // right-aligned texts and rules are never cut.
  bool leftAligned = false;
};

std::optional<TFixedField> FixedField(const TReportCell& cell, TReportLayout layout,
                                      const TReportWidths& widths) {
  const bool body = layout == TReportLayout::Body;
  const int width = body ? CodeWidth(cell, widths) : widths.Slot(cell.number);
  if (width <= 0) return std::nullopt;
  if (IsRuleCode(cell.code))
    return TFixedField{' ' + RepeatChar(IsDoubleRule(cell.code) ? '=' : '-', width - 1), width};
  std::string text = OneLine(cell.text);
  // A heading across the whole line has nothing after it to line up with.
  if (cell.code == 'C') return TFixedField{text, int(text.size()), true};
  if (body && cell.code == 'M') text += ' ';
  const std::string pad = Spaces(std::max(width - int(text.size()), 0));
  if (IsExportRightAligned(cell.code, layout)) return TFixedField{pad + text, width};
  return TFixedField{text + pad, width, true};
}

bool RunTogether(const TFixedField& left, const TFixedField& right) {
  return !left.text.empty() && left.text.back() != ' ' && !right.text.empty() &&
         right.text.front() != ' ';
}

// Neighbouring columns keep at least one space between them. A text too
// long for its column is cut; where the left one cannot give way, a text
// starting at its column's left moves one place right within its column,
// and otherwise (two numbers that fill their columns) the line widens.
void KeepApart(TFixedField& left, TFixedField& right) {
  if (left.leftAligned && int(left.text.size()) > left.width) left.text.resize(left.width);
  if (!RunTogether(left, right)) return;
  if (left.leftAligned) {
    left.text.back() = ' ';
    return;
  }
  right.text.insert(0, 1, ' ');
  if (right.leftAligned && int(right.text.size()) > right.width && right.text.back() == ' ')
    right.text.pop_back();
}

void AppendFixedLine(std::string& out, std::string_view line, TReportLayout layout,
                     const TReportWidths& widths) {
  std::vector<TFixedField> fields;
  for (const TReportCell& cell : SplitCodedLine(line))
    if (auto field = FixedField(cell, layout, widths)) fields.push_back(std::move(*field));
  for (size_t i = 1; i < fields.size(); ++i) KeepApart(fields[i - 1], fields[i]);
  for (const TFixedField& field : fields) out += field.text;
}

// A cell of a separated file must not carry the separator or a line break
// of its own, or the columns of every later cell would shift.
std::string SeparatedCellText(std::string text, TTextLayout layout) {
  if (layout == TTextLayout::TabSeparated) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    return text;
  }
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  return quoted + '"';
}

// Separated: each cell in the field of its first slot, so that a cell after
// a span lies under the same column title as on the screen; the slots a
// span covers are empty fields. A line of the table (fields > 0) has
// exactly that many fields, so that a spreadsheet reads every row, a
// total or a title shorter than the widest row included, as one table; a
// blank line stays blank.
void AppendSeparatedLine(std::string& out, std::string_view line, TTextLayout layout,
                         const TReportWidths& widths, int fields) {
  const char separator = layout == TTextLayout::TabSeparated ? '\t' : ',';
  const std::vector<TReportCell> cells = SplitCodedLine(line);
  int field = 1;
  for (const TReportCell& cell : cells) {
    // Beyond the table's columns a cell has no slot and so no text.
    if (fields > 0 && cell.number > fields) break;
    for (; field < cell.number; ++field) out += separator;
    const int slot = widths.Slot(cell.number);
    if (slot == 0) continue;
    if (IsRuleCode(cell.code))
      out += RepeatChar(IsDoubleRule(cell.code) ? '=' : '-', slot);
    else
      out += SeparatedCellText(std::string(cell.text), layout);
  }
  if (cells.empty()) return;
  for (; field < fields; ++field) out += separator;
}

// The number of fields of a table line: one per column of the body; 0,
// each line as long as its cells, while the body has no columns.
int TableFields(const TReportContent& content, TReportLayout cellLayout) {
  return cellLayout == TReportLayout::Body ? content.BodyWidths().Count() : 0;
}

void AppendLines(std::string& out, const std::vector<std::string>& lines, TTextLayout layout,
                 const TReportContent& content, TReportLayout cellLayout) {
  const TReportWidths& widths = WidthsOf(content, cellLayout);
  for (const std::string& line : lines) {
    if (layout == TTextLayout::FixedWidth) {
      AppendFixedLine(out, line, cellLayout, widths);
    } else {
      AppendSeparatedLine(out, line, layout, widths, TableFields(content, cellLayout));
    }
    out += kLineEnd;
  }
}

}  // namespace

std::string WriteReportText(const TReportContent& content, TTextLayout layout,
                            const std::string& todayText) {
  std::string out;
  if (content.ShowDateToday) out += todayText + kLineEnd;
  if (content.ShowIdentifier) out += content.Identifier + kLineEnd;
  if (content.ShowDateToday || content.ShowIdentifier) out += kLineEnd;
  if (!content.NoHeading) {
    out += content.Title + kLineEnd + kLineEnd;
    AppendLines(out, content.UpperLines(), layout, content, TReportLayout::Upper);
    AppendLines(out, content.LowerLines(), layout, content, TReportLayout::Lower);
    AppendLines(out, content.TitleLines(), layout, content, TReportLayout::Body);
  }
  AppendLines(out, content.BodyLines(), layout, content, TReportLayout::Body);
  return out;
}

}  // namespace tw
