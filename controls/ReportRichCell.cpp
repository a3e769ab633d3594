/*
 * Turns a coded cell into text and flags that a writer can set directly. The text is trimmed, then
 * padded or replaced by a rule, and last loses its trailing mark, so the split also sees the space
 * that an M cell or short rule has just been given.
 */
#include "controls/ReportRichCell.h"

#include <algorithm>

#include "base/TextHelpers.h"

namespace tw {

namespace {

std::string RuleRun(char code, int width, const TRuleCharWidths& chars) {
  const bool dashes = code == '-' || code == '+';
  const int charWidth = std::max(dashes ? chars.dash : chars.equals, 1);
  // Column width 10 with digit 8 and dash 4 gives 8 * 8.5 / 4 = 17 dashes.
  const int count = static_cast<int>(chars.digit * (width - 1.5) / charWidth);
  std::string run = RepeatChar(dashes ? '-' : '=', count);
  if (IsShortRule(code)) run += ' ';
  return run;
}

}  // namespace

TRichCell PrepareRichCell(const TReportCell& cell, TReportLayout layout,
                          const TReportWidths& widths, const TRuleCharWidths& chars) {
  const char code = cell.code;
  const bool body = layout == TReportLayout::Body;
  TRichCell rich;
  rich.right = IsExportRightAligned(code, layout);
  rich.bold = IsBoldCode(code);
  rich.italic = cell.italic;
  rich.width = CodeWidth(cell, widths);
  rich.text = TrimLeadingSpaces(cell.text);

  if (body && (code == '2' || code == '3')) {
    rich.span = code - '0';
    // For code 2 over slots of 10 and 6 the text is padded to 10 + 6 / 2 = 13 characters.
    const double least = widths.Slot(cell.number) + widths.Slot(cell.number + rich.span - 1) / 2.0;
    while (rich.text.size() < least) rich.text += ' ';
  }
  const bool cellM = body && code == 'M';
  if (cellM) rich.text += ' ';
  if (IsRuleCode(code)) rich.text = RuleRun(code, rich.width, chars);

  const bool number = code == 'n' || cellM || IsShortRule(code);
  if (number && !rich.text.empty()) {
    const char back = rich.text.back();
    if (back == '-' || back == ' ') {
      rich.trail = back == '-' ? TTrailMark::Minus : TTrailMark::Space;
      rich.text.pop_back();
    }
  }
  return rich;
}

}  // namespace tw
