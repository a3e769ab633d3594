#include "controls/ui/ReportQtDevice.h"

#include <QFontMetrics>
#include <QPaintDevice>

#include "core/ui/Cp1252.h"

namespace tw {

QFont ToQFont(const TReportFont& font) {
  QFont qfont(QString::fromStdString(font.name));
  qfont.setPixelSize(font.pixelSize);
  qfont.setBold(font.bold);
  qfont.setItalic(font.italic);
  qfont.setUnderline(font.underline);
  return qfont;
}

int TReportQtDevice::DpiY() const { return device_->logicalDpiY(); }

// The height of a line of the font, as tall letters and descenders need.
int TReportQtDevice::TextHeight(const TReportFont& font, const std::string&) const {
  return QFontMetrics(ToQFont(font), device_).height();
}

int TReportQtDevice::TextWidth(const TReportFont& font, const std::string& text) const {
  return QFontMetrics(ToQFont(font), device_).horizontalAdvance(FromCp1252(text));
}

}  // namespace tw
