/*
 * Paints a small fixed report from the font and colour records, reading them afresh at each paint,
 * so a changed setting shows as soon as the widget is asked to repaint.
 */
#include "shell/ui/ReportFontSample.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "controls/ui/ColorComboBox.h"
#include "settings/OptPresentation.h"
#include "shell/ui/OptionsPage.h"

namespace tw {

TReportFontSample::TReportFontSample(QWidget* parent) : QWidget(parent) {
  setObjectName("SamplePanel");
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
  setMinimumHeight(150);
}

void TReportFontSample::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Each font is derived from the one before: body, then bold heading, then title. The underline
  // is cleared at the start so that only the title can carry one.
  QFont body = FontOf(ReportFont, font());
  body.setUnderline(false);
  QFont heading = body;
  heading.setBold(true);
  QFont title = heading;
  // Qt does not accept a point size of zero or less, hence the floor of 1.
  title.setPointSize(std::max(1, ReportFonts.TitleSize));
  title.setUnderline(ReportFonts.Underline);

  const QFontMetrics headingMetrics(heading);
  // The line step is 1.1 times the height of a bold "A", at least 4 pixels: a height of 10 gives
  // 11, a height of 3 gives 3.3 and so 4.
  const int step =
      std::max(4, static_cast<int>(std::lround(1.1 * headingMetrics.boundingRect('A').height())));
  const double digit = headingMetrics.horizontalAdvance("12345678") / 8.0;
  const int x1 = 8;
  // Columns are spaced in average digit widths, so they grow with the font. With digits 7 pixels
  // wide, x2 is 8 + 119 = 127 and x3 is 127 + 105 = 232.
  const int x2 = x1 + static_cast<int>(std::lround(17 * digit));
  const int x3 = x2 + static_cast<int>(std::lround(15 * digit));

  // drawText places text by its baseline, so the title's ascent is added to keep its top 4 pixels
  // below the edge.
  int y = 4 + QFontMetrics(title).ascent();
  painter.setFont(title);
  painter.setPen(ColorOfBgr(ReportFonts.TitleColor));
  painter.drawText(x1, y, "Sample Report");
  y += QFontMetrics(title).descent() + step + step / 2;

  painter.setFont(heading);
  painter.setPen(ColorOfBgr(ReportFonts.HeadingColor));
  const QString label = "Security              :";
  painter.drawText(x1, y, label);
  painter.setFont(body);
  painter.setPen(ColorOfBgr(ReportFont.Color));
  // Measured in the bold font the label was drawn in, with one space added, so that the value
  // starts just behind it.
  painter.drawText(x1 + headingMetrics.horizontalAdvance(label + " "), y, "<All entries>");
  y += 2 * step;

  painter.setFont(heading);
  painter.setPen(ColorOfBgr(ReportFonts.HeadingColor));
  painter.drawText(x1, y, "Security");
  painter.drawText(x2, y, "Date");
  painter.drawText(x3, y, "Price");
  painter.setFont(body);
  painter.setPen(ColorOfBgr(ReportFont.Color));
  const char* rows[][3] = {{"ABC Industrials", "23Feb09", "123.45"},
                           {"XYZ Corporation", "09Nov10", "321.55"}};
  for (const auto& row : rows) {
    y += step;
    painter.drawText(x1, y, row[0]);
    painter.drawText(x2, y, row[1]);
    painter.drawText(x3, y, row[2]);
  }
}

}  // namespace tw
