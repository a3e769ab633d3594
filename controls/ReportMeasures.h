#pragma once
// The measures that lay a report out on the screen or on paper, taken from
// the fonts of the device it goes to. The device is an interface so that
// layout, scrolling and pagination can be worked out, and tested, without
// a screen or a printer.
#include <string>

#include "controls/ReportContent.h"

namespace tw {

// A font as a device draws it; sizes are pixels of that device.
struct TReportFont {
  std::string name;
  int pixelSize = 13;
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

// Text measuring on one screen or printer.
class TReportDevice {
 public:
  virtual ~TReportDevice() = default;
  virtual int DpiY() const = 0;
  // Height and width in pixels of a cp1252 text set in the font.
  virtual int TextHeight(const TReportFont& font, const std::string& text) const = 0;
  virtual int TextWidth(const TReportFont& font, const std::string& text) const = 0;
};

// The title and normal fonts of a report on one device.
struct TReportFonts {
  TReportFont title;
  TReportFont normal;
};

// Screen fonts: the report's sizes scaled by the zoom (percent).
TReportFonts ScreenFonts(const TReportContent& content, const TReportDevice& device, int zoom);
// Printer fonts: the report's own sizes, their pixel height scaled by the
// reduce-to-fit scale and truncated.
TReportFonts PrinterFonts(const TReportContent& content, const TReportDevice& device, double scale);

struct TReportMeasures {
  int titleHeight = 1;
  int lineHeight = 1;
  int charWidth = 1;  // one average digit
  int gap = 0;        // the space kept between a text and its cell edge
  int titleLines = 0;
  int headingLines = 0;  // title, heading blocks and column titles
  int totalLines = 0;
  double totalHeight = 0;
  int reportPixelWidth = 0;
};

// The report width the page is laid out for: never below 80 characters.
int LaidOutWidth(const TReportContent& content);

// Measures the report in the given fonts. The screen keeps one line more
// than the report holds, so the last line never sits on the window's edge.
TReportMeasures MeasureReport(const TReportContent& content, const TReportDevice& device,
                              const TReportFonts& fonts, bool forScreen);

}  // namespace tw
