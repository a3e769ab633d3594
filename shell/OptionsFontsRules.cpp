/*
 * Edits the global ReportFont and ReportFonts records and raises the host's settings flag. The two
 * size setters adjust each other's field, and the plain setters skip the flag when nothing
 * differs.
 */
#include "shell/OptionsFontsRules.h"

#include <cmath>

#include "base/Numbers.h"

namespace tw {

const std::vector<std::string>& ZoomItems() {
  static const std::vector<std::string> items = {"60",  "70",  "80",  "90",  "100", "110",
                                                 "120", "130", "140", "150", ""};
  return items;
}

void TOptionsFontsRules::SetFontName(const std::string& name) {
  if (name.empty() || name == ReportFont.Name) return;
  ReportFont.Name = name;
  host_.Flags.Settings = true;
}

void TOptionsFontsRules::SetTitleSize(int size) {
  if (size == ReportFonts.TitleSize) return;
  ReportFonts.TitleSize = size;
  // With main size 12, a title size of 10 pulls the main size down to 10.
  if (size < ReportFont.Size) ReportFont.Size = size;
  host_.Flags.Settings = true;
}

void TOptionsFontsRules::SetMainSize(int size) {
  if (size == ReportFont.Size) return;
  ReportFont.Size = size;
  // With title size 14, a main size of 16 lifts the title to 16.
  if (ReportFonts.TitleSize < size) ReportFonts.TitleSize = size;
  host_.Flags.Settings = true;
}

// The range is tested before rounding, so 59.6 is refused although it would round to 60.
std::string TOptionsFontsRules::LeaveZoom(const std::string& text) {
  bool valid = false;
  const double zoom = ParseNumber(text, valid);
  if (valid && zoom >= kMinZoom && zoom <= kMaxZoom) {
    Set(ReportFonts.Zoom, static_cast<int>(std::lround(zoom)));
  }
  return std::to_string(ReportFonts.Zoom);
}

void TOptionsFontsRules::Reset() {
  PresetReportFonts(ReportFont, ReportFonts);
  host_.Flags.Settings = true;
}

}  // namespace tw
