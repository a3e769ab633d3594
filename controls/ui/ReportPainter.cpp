/*
 * Paints report lines that have already been placed on a page. Draw picks the text for a line's
 * part; apart from the title, the coded line is split by PlaceCells into cells, and DrawCell sends
 * each one on as text, a date or a rule. Positions are counted in columns and lines and turned
 * into pixels with the measures and the page frame. The cells set the painter's clip, font and pen
 * as they go, and the clip is lifted again at the end of each line.
 */
#include "controls/ui/ReportPainter.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "base/ui/Cp1252.h"
#include "controls/ReportColor.h"
#include "controls/ui/ReportQtDevice.h"

namespace tw {

namespace {

constexpr int kDateColumn = 10;

QColor ToQColor(int value) {
  const TReportColor color = TReportColor::FromColorValue(value);
  return QColor(color.red, color.green, color.blue);
}

// Characters up to and including the decimal point; without a point, the
// whole number less a trailing sign.
int AlignmentCount(std::string_view text) {
  // "12.50" gives 3, and so does "125-", so the two line up where the whole number ends.
  const size_t point = text.find('.');
  if (point != std::string_view::npos) return int(point) + 1;
  const bool sign = !text.empty() && (text.back() == '-' || text.back() == ' ');
  return int(text.size()) - (sign ? 1 : 0);
}

}  // namespace

// The metrics are taken for the painter's device, so that widths measured here match what is drawn
// there. Bold adds to a base font that is already bold, while italic replaces the base setting.
TReportPainter::TCellFont TReportPainter::MakeFont(const TReportFont& base, bool bold, bool italic,
                                                   QPaintDevice* device) {
  TReportFont font = base;
  font.bold = font.bold || bold;
  font.italic = italic;
  const QFont qfont = ToQFont(font);
  return {qfont, QFontMetrics(qfont, device)};
}

TReportPainter::TReportPainter(QPainter& painter, const TReportContent& content,
                               const TReportFonts& fonts, const TReportMeasures& measures,
                               const TReportPageFrame& frame)
    : painter_(painter),
      content_(content),
      measures_(measures),
      frame_(frame),
      title_(MakeFont(fonts.title, true, false, painter.device())),
      cellFonts_{{MakeFont(fonts.normal, false, false, painter.device()),
                  MakeFont(fonts.normal, true, false, painter.device()),
                  MakeFont(fonts.normal, false, true, painter.device()),
                  MakeFont(fonts.normal, true, true, painter.device())}} {}

const TReportPainter::TCellFont& TReportPainter::CellFont(bool bold, bool italic) const {
  // The index follows the order the constructor fills the array in: 0 plain, 1 bold, 2 italic, 3
  // both. Change the two together.
  return cellFonts_[(bold ? 1 : 0) + (italic ? 2 : 0)];
}

QColor TReportPainter::CellColor(bool bold) const {
  // The heading colour goes with the cell's code; a normal font that is itself bold keeps its own
  // colour.
  return ToQColor(bold ? content_.HeadingColor : content_.NormalFont.Color);
}

int TReportPainter::LineTop(int line) const {
  return frame_.top + (line - 1) * measures_.lineHeight;
}

void TReportPainter::Draw(const TPlacedLine& placed, const TSideScroll& side,
                          const std::string& todayText) {
  // Position 1 means unscrolled; position 5 moves the title 4 columns to the left. In smart mode
  // the title stays put.
  const int shift = side.smart ? 0 : 1 - side.position;
  switch (placed.part) {
    case TReportPart::Title:
      return DrawTitle(placed.line, shift);
    case TReportPart::Date:
      return DrawCodedLine(todayText, TReportLayout::Body, placed.line, side);
    case TReportPart::Identifier:
      return DrawCodedLine(content_.Identifier, TReportLayout::Body, placed.line, side);
    default:
      // A part without a coded line yields null and draws nothing.
      if (const std::string* line = CodedLineOf(content_, placed))
        DrawCodedLine(*line, LayoutOf(placed.part), placed.line, side);
  }
}

void TReportPainter::DrawTitle(int line, int shift) {
  const QString title = FromCp1252(content_.Title);
  const int column =
      TitleColumn(content_, title_.metrics.horizontalAdvance(title), measures_.charWidth);
  painter_.setFont(title_.font);
  painter_.setPen(ToQColor(content_.TitleColor));
  // The clip is as high as the title's own line, not a body line, and cuts a scrolled title at the
  // frame's sides.
  painter_.setClipRect(
      QRect(frame_.left, LineTop(line), frame_.right - frame_.left, measures_.titleHeight));
  painter_.drawText(frame_.left + (column + shift) * measures_.charWidth,
                    LineTop(line) + title_.metrics.ascent(), title);
  painter_.setClipping(false);
}

void TReportPainter::DrawCodedLine(std::string_view codedLine, TReportLayout layout, int line,
                                   const TSideScroll& side) {
  const TReportWidths& widths = WidthsOf(content_, layout);
  for (const TPlacedCell& placed : PlaceCells(codedLine, layout, widths, side))
    DrawCell(placed, LineTop(line));
  // Lifts the clip of the last cell, which would otherwise limit whatever is painted next.
  painter_.setClipping(false);
}

void TReportPainter::DrawCell(const TPlacedCell& placed, int top) {
  const int cw = measures_.charWidth;
  const int left = frame_.left + placed.column * cw;
  const int right = left + placed.width * cw;
  // Only the clip is cut to the frame. The uncut left and right go on to the drawing methods, so a
  // cell scrolled partly out keeps its text in place.
  const int clipLeft = std::max(left, frame_.left);
  const int clipRight = std::min(right, frame_.right);
  if (clipRight <= clipLeft) return;
  painter_.setClipRect(QRect(clipLeft, top, clipRight - clipLeft, measures_.lineHeight));

  const TReportCell& cell = placed.cell;
  const bool bold = IsBoldCode(cell.code);
  painter_.setFont(CellFont(bold, cell.italic).font);
  painter_.setPen(CellColor(bold));
  // Rules come first. A date code with fewer than seven characters cannot be cut into day, month
  // and year and is drawn as plain text.
  if (IsRuleCode(cell.code))
    DrawRule(cell.code, left, right, top);
  else if ((cell.code == 'd' || cell.code == 'e') && cell.text.size() >= 7)
    DrawDate(cell, left, top);
  else
    DrawText(cell, left, right, top);
}

void TReportPainter::DrawText(const TReportCell& cell, int left, int right, int top) {
  const TCellFont& font = CellFont(IsBoldCode(cell.code), cell.italic);
  const QString text = FromCp1252(std::string(cell.text));
  const int gap = measures_.gap;
  int x;
  switch (cell.code) {
    case 'r':
    case 'R':
      x = right - font.metrics.horizontalAdvance(text) - gap;
      break;
    case 'M':
      x = right - measures_.charWidth - font.metrics.horizontalAdvance(text) - gap;
      break;
    case 'n': {
      const int count = AlignmentCount(cell.text);
      // Puts the end of the integer part where fixed-width characters would end. With left 100,
      // charWidth 8 and gap 1, the "12." of "12.50" ends at 100 + 24 - 1 = 123, whatever its real
      // width.
      x = left + count * measures_.charWidth - font.metrics.horizontalAdvance(text.left(count)) -
          gap;
      break;
    }
    default:
      x = left - gap;
  }
  // Text too wide for its cell starts at the left edge, so the clip takes its end and not its
  // beginning.
  x = std::max(x, left);
  // A "W" leans out of its box; one pixel keeps its left stroke whole.
  if (x <= left && text.startsWith(QLatin1Char('W'))) x = left + 1;
  if (cell.italic) --x;
  painter_.drawText(x, top + font.metrics.ascent(), text);
}

// Dates stand in three parts so that a column of them lines up whatever the
// widths of the month names: day, month centred in a box as wide as "May",
// year.
void TReportPainter::DrawDate(const TReportCell& cell, int left, int top) {
  const TCellFont& font = CellFont(IsBoldCode(cell.code), cell.italic);
  // Characters 0-1 are the day, 2-4 the month and 5-6 the year; anything after them is dropped.
  const QString text = FromCp1252(std::string(cell.text.substr(0, 7)));
  const int italic = cell.italic ? 1 : 0;
  const int digit = font.metrics.horizontalAdvance(QLatin1Char('8'));
  const int dayWidth = 2 * digit + 2 * italic;
  const int monthBox =
      font.metrics.horizontalAdvance(QStringLiteral("May")) + measures_.charWidth / 2;
  int x = left;
  // With charWidth 8, digits 7 wide, a month box of 28 and gap 1, an upright date is 56 wide and
  // moves right by 80 - 56 - 1 = 23. The max stops a date wider than the column from moving left
  // by the excess.
  if (cell.code == 'e')  // ends at the right edge of a ten-character column
    x += std::max(kDateColumn * measures_.charWidth - (monthBox + 2 * dayWidth + italic), 0) -
         measures_.gap;
  const int baseline = top + font.metrics.ascent();
  const QString month = text.mid(2, 3);
  painter_.drawText(x, baseline, text.left(2));
  painter_.drawText(x + dayWidth + (monthBox - font.metrics.horizontalAdvance(month)) / 2, baseline,
                    month);
  painter_.drawText(x + dayWidth + monthBox, baseline, text.mid(5, 2));
}

void TReportPainter::DrawRule(char code, int left, int right, int top) {
  const int lh = measures_.lineHeight;
  const int penWidth = std::max(lh / 10, 1);
  // At least one pixel more than the pen, so that the two lines of a double rule stay apart in
  // very low lines.
  const int spacing = std::max(lh / 4, penWidth + 1);
  const int quarter = static_cast<int>(std::nearbyint(lh * 0.25));
  // Starts from the current pen to keep the colour DrawCell has set.
  QPen pen = painter_.pen();
  pen.setWidth(penWidth);
  painter_.setPen(pen);
  const int x1 = left + measures_.charWidth;
  // With right 200, charWidth 8 and gap 1, a rule ends at 199 and a short one at 191.
  const int x2 = right - (IsShortRule(code) ? measures_.charWidth : 0) - measures_.gap;
  const auto rule = [&](int y) {
    // The cell's clip does not stop at the frame's bottom, so a rule that would fall there is left
    // out here.
    if (y < frame_.bottom) painter_.drawLine(x1, y, x2, y);
  };
  // For a line height of 20, spacing and quarter are both 5: a double rule lies at top + 8 and top
  // + 13, a single one at top + 10.
  if (IsDoubleRule(code)) {
    rule(top + quarter - spacing / 2 + spacing);
    rule(top + quarter - spacing / 2 + 2 * spacing);
  } else {
    rule(top + quarter + spacing);
  }
}

}  // namespace tw
