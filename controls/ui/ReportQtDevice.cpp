#include "controls/ui/ReportQtDevice.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPaintDevice>

#include "base/ui/Cp1252.h"

namespace tw {

QString ReportFontFamily(const std::string& name) {
  // Reports ask for the same name many times over while they are measured.
  static std::string lastName;
  static QString lastFamily;
  if (lastFamily.isEmpty() || name != lastName) {
    const QString named = QString::fromStdString(name);
    const bool installed = !named.isEmpty() && QFontDatabase::hasFamily(named);
    lastFamily = installed ? named : QString::fromStdString(PresetReportFont().Name);
    lastName = name;
  }
  return lastFamily;
}

QFont ToQFont(const TReportFont& font) {
  QFont qfont(ReportFontFamily(font.name));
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
