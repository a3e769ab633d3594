#include "controls/ReportTextWriter.h"

#include <algorithm>

#include "controls/ReportCell.h"
#include "controls/ReportLinePlan.h"
#include "core/TextHelpers.h"

namespace tw {

namespace {

constexpr char kLineEnd[] = "\r\n";

// Fixed width: each cell padded to its column; texts are never cut.
void AppendFixedCell(std::string& out, const TReportCell& cell, TReportLayout layout,
                     const TReportWidths& widths) {
  const bool body = layout == TReportLayout::Body;
  const int width = body ? CodeWidth(cell, widths) : widths.Slot(cell.number);
  if (width <= 0) return;
  if (IsRuleCode(cell.code)) {
    out += ' ';
    out += RepeatChar(IsDoubleRule(cell.code) ? '=' : '-', width - 1);
    return;
  }
  std::string text(cell.text);
  if (body && cell.code == 'M') text += ' ';
  const int pad = std::max(width - int(text.size()), 0);
  if (IsExportRightAligned(cell.code, layout)) {
    out += Spaces(pad);
    out += text;
  } else {
    out += text;
    out += Spaces(pad);
  }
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

// Separated: each cell in the column of its own position, no spans.
void AppendSeparatedLine(std::string& out, std::string_view line, TTextLayout layout,
                         const TReportWidths& widths) {
  const std::vector<TReportCell> cells = SplitCodedLine(line);
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) out += layout == TTextLayout::TabSeparated ? '\t' : ',';
    const int slot = widths.Slot(int(i) + 1);
    if (slot == 0) continue;
    const TReportCell& cell = cells[i];
    if (IsRuleCode(cell.code))
      out += RepeatChar(IsDoubleRule(cell.code) ? '=' : '-', slot);
    else
      out += SeparatedCellText(std::string(cell.text), layout);
  }
}

void AppendLines(std::string& out, const std::vector<std::string>& lines, TTextLayout layout,
                 const TReportContent& content, TReportLayout cellLayout) {
  const TReportWidths& widths = WidthsOf(content, cellLayout);
  for (const std::string& line : lines) {
    if (layout == TTextLayout::FixedWidth) {
      for (const TReportCell& cell : SplitCodedLine(line))
        AppendFixedCell(out, cell, cellLayout, widths);
    } else {
      AppendSeparatedLine(out, line, layout, widths);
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
