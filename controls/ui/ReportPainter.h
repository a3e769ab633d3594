#pragma once
// Draws the lines of a report with a QPainter, on the screen and on paper
// alike: cells in their columns, numbers aligned on their decimal points,
// dates in three parts, rules, and the title.
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <array>
#include <string>

#include "controls/ReportLinePlan.h"
#include "controls/ReportMeasures.h"

class QPainter;
class QPaintDevice;

namespace tw {

// The page on the device: its left and right edges, the top of its first
// line, and the bottom below which no rule is drawn.
struct TReportPageFrame {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

class TReportPainter {
 public:
  // The painter, report and measures must outlive this object.
  TReportPainter(QPainter& painter, const TReportContent& content, const TReportFonts& fonts,
                 const TReportMeasures& measures, const TReportPageFrame& frame);

  // Draws one placed line; the date line shows todayText.
  void Draw(const TPlacedLine& placed, const TSideScroll& side, const std::string& todayText);

 private:
  struct TCellFont {
    QFont font;
    QFontMetrics metrics;
  };

  static TCellFont MakeFont(const TReportFont& base, bool bold, bool italic, QPaintDevice* device);
  const TCellFont& CellFont(bool bold, bool italic) const;
  QColor CellColor(bool bold) const;
  int LineTop(int line) const;
  void DrawTitle(int line, int shift);
  void DrawCodedLine(std::string_view codedLine, TReportLayout layout, int line,
                     const TSideScroll& side);
  void DrawCell(const TPlacedCell& placed, int top);
  void DrawText(const TReportCell& cell, int left, int right, int top);
  void DrawDate(const TReportCell& cell, int left, int top);
  void DrawRule(char code, int left, int right, int top);

  QPainter& painter_;
  const TReportContent& content_;
  const TReportMeasures& measures_;
  TReportPageFrame frame_;
  TCellFont title_;
  std::array<TCellFont, 4> cellFonts_;  // plain, bold, italic, bold italic
};

}  // namespace tw
