#pragma once
// Text measures of a report on a real screen or printer.
#include <QFont>

#include "controls/ReportMeasures.h"

class QPaintDevice;

namespace tw {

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
