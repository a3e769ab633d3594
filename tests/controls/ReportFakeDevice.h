#pragma once
// A device with simple, exact text measures, so that layout tests know
// every pixel: a text is as high as its font's pixel size and each
// character is 0.6 of that size wide.
#include "controls/ReportMeasures.h"

namespace tw::test {

class TFakeReportDevice : public TReportDevice {
 public:
  explicit TFakeReportDevice(int dpiY = 96) : dpiY_(dpiY) {}
  int DpiY() const override { return dpiY_; }
  int TextHeight(const TReportFont& font, const std::string&) const override {
    return font.pixelSize;
  }
  int TextWidth(const TReportFont& font, const std::string& text) const override {
    return static_cast<int>(text.size() * font.pixelSize * 0.6);
  }

 private:
  int dpiY_;
};

}  // namespace tw::test
