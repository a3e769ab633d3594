#pragma once
// Helpers shared by the report tests: a device with simple, exact text
// measures, so that layout tests know every pixel, and readable output of
// placed lines in failure messages.
#include <ostream>

#include "controls/ReportLinePlan.h"
#include "controls/ReportMeasures.h"

namespace tw {

inline void PrintTo(const TPlacedLine& line, std::ostream* out) {
  *out << "{part " << int(line.part) << ", index " << line.index << ", line " << line.line << "}";
}

namespace test {

// A text is as high as its font's pixel size and each character is 0.6 of
// that size wide.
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

}  // namespace test
}  // namespace tw
