/*
 * Turns point sizes into device pixels and derives the line, character and heading measures from
 * them. A caller first makes fonts with ScreenFonts or PrinterFonts, then passes them to
 * MeasureReport with the same device, since pixel sizes mean nothing on another one. Sizes that
 * later serve as divisors are held to at least 1.
 */
#include "controls/ReportMeasures.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

constexpr int kMinReportWidth = 80;
constexpr double kLineSpacing = 1.1;
constexpr double kTitleSpacing = 1.5;

// A point is 1/72 inch: 10 points at 96 dpi are 13.33, so 13 pixels.
int PointsToPixels(double points, const TReportDevice& device) {
  return static_cast<int>(std::nearbyint(points * device.DpiY() / 72.0));
}

// A title size of 0 or less means the title takes the normal font's size.
int TitlePoints(const TReportContent& content) {
  return content.TitleSize > 0 ? content.TitleSize : content.NormalFont.Size;
}

TReportFonts MakeFonts(const TReportContent& content, int titlePixels, int normalPixels) {
  TReportFonts fonts;
  fonts.title = {content.NormalFont.Name, std::max(titlePixels, 1), true, false,
                 content.TitleUnderline};
  fonts.normal = {content.NormalFont.Name, std::max(normalPixels, 1), false, false, false};
  return fonts;
}

}  // namespace

// Zoom is rounded to whole points before the change to pixels: 10 points at 120% become 12 points,
// which is 16 pixels at 96 dpi.
TReportFonts ScreenFonts(const TReportContent& content, const TReportDevice& device, int zoom) {
  const auto zoomed = [&](int points) { return std::nearbyint(points * zoom / 100.0); };
  return MakeFonts(content, PointsToPixels(zoomed(TitlePoints(content)), device),
                   PointsToPixels(zoomed(content.NormalFont.Size), device));
}

TReportFonts PrinterFonts(const TReportContent& content, const TReportDevice& device,
                          double scale) {
  // Truncating keeps a reduced font from being rounded up past the scale: 10 points at 600 dpi are
  // 83 pixels, and at 0.75 that is 62.25, cut to 62.
  const auto scaled = [&](int points) {
    return static_cast<int>(PointsToPixels(points, device) * scale);
  };
  return MakeFonts(content, scaled(TitlePoints(content)), scaled(content.NormalFont.Size));
}

int LaidOutWidth(const TReportContent& content) {
  return std::max(content.ReportWidth(), kMinReportWidth);
}

TReportMeasures MeasureReport(const TReportContent& content, const TReportDevice& device,
                              const TReportFonts& fonts, bool forScreen) {
  TReportMeasures m;
  m.titleHeight = std::max(device.TextHeight(fonts.title, "A"), 1);
  const int normalHeight = device.TextHeight(fonts.normal, "A");
  m.lineHeight = std::max(static_cast<int>(std::nearbyint(normalHeight * kLineSpacing)), 1);
  // Measuring eight digits and dividing by 8 averages out the rounding of a single digit's width.
  m.charWidth = std::max(device.TextWidth(fonts.normal, "88888888") / 8, 1);
  m.gap = m.charWidth / 5;
  // The title's space is counted in normal lines so that the lines below stay on one grid. A
  // 27-pixel title over 18-pixel lines gives 1.5 * 1.5 = 2.25, rounded to 2, plus 1 makes 3.
  m.titleLines =
      static_cast<int>(std::nearbyint(double(m.titleHeight) / m.lineHeight * kTitleSpacing)) + 1;
  m.headingLines = content.NoHeading ? 0
                                     : m.titleLines + int(content.UpperLines().size() +
                                                          content.LowerLines().size() +
                                                          content.TitleLines().size());
  m.totalLines = m.headingLines + int(content.BodyLines().size()) + (forScreen ? 1 : 0);
  // Multiplying as double keeps a very long report from overflowing int.
  m.totalHeight = double(m.totalLines) * m.lineHeight;
  m.reportPixelWidth = (LaidOutWidth(content) + 4) * m.charWidth;
  return m;
}

}  // namespace tw
