#pragma once
// One cell as the rich-text and HTML writers set it: the text without its
// leading spaces, spans padded, rules turned into runs of "-" or "=", and
// the trailing sign of a number split off so that the writer can keep the
// numbers of a column aligned on their last digit.
#include <string>

#include "controls/ReportCell.h"

namespace tw {

// Printer widths of "8", "-" and "=": a rule becomes as many "-" or "="
// characters as fill its column in the report's font.
struct TRuleCharWidths {
  int digit = 8;
  int dash = 4;
  int equals = 8;
};

// What was cut off the end of a number.
enum class TTrailMark { None, Minus, Space };

struct TRichCell {
  std::string text;
  bool right = false;  // right-aligned
  bool bold = false;   // bold, in the heading colour
  bool italic = false;
  TTrailMark trail = TTrailMark::None;
  int width = 0;  // in characters, by the code rules
  int span = 1;   // columns a body span cell covers
};

TRichCell PrepareRichCell(const TReportCell& cell, TReportLayout layout,
                          const TReportWidths& widths, const TRuleCharWidths& chars);

}  // namespace tw
