#pragma once
// Text measures of a report on a real screen or printer.
#include <QFont>

#include "controls/ReportMeasures.h"

class QPaintDevice;

namespace tw {

// The family a report is drawn in: the named one when the desktop has it,
// else the preset report font. Never a substitute of the desktop's choosing,
// which may be wider and push the report off the paper. The name itself is
// left as the user chose it.
QString ReportFontFamily(const std::string& name);

// The Qt font of a report font, sized in the device's pixels.
QFont ToQFont(const TReportFont& font);

class TReportQtDevice : public TReportDevice {
 public:
  // The device is not owned and must outlive this object.
  explicit TReportQtDevice(QPaintDevice* device) : device_(device) {}
  int DpiY() const override;
  int TextHeight(const TReportFont& font, const std::string& text) const override;
  int TextWidth(const TReportFont& font, const std::string& text) const override;

 private:
  QPaintDevice* device_;
};

}  // namespace tw
