// How a chart screen makes the picture it prints or saves.
#include "charting/ScreenData.h"

namespace tw {

namespace {

TRgb RgbOf(int32_t colour) {
  return {static_cast<std::uint8_t>(colour & 0xFF), static_cast<std::uint8_t>((colour >> 8) & 0xFF),
          static_cast<std::uint8_t>((colour >> 16) & 0xFF)};
}

}  // namespace

// A print shows every chart alike: none marked as selected, each header
// in the chart's own colour between side lines instead of grey with
// buttons.
void TScreenData::SetPrintLook(bool on) {
  const int selected = SafeSelected();
  for (int i = 1; i <= kCharts; ++i) {
    TChartData& chart = Chart(i);
    chart.SetSelected(!on && i == selected);
    chart.Header.Fill = on;
    chart.Header.SideLines = on;
  }
}

TScreenPicture TScreenData::RenderPicture() {
  const TRgb background = RgbOf(BackgroundColour());
  if (!surface_ || !PaintingEnabled) return {TPicture(), background};
  SetPrintLook(true);
  Paint();
  TScreenPicture picture = FramedScreenPicture(surface_->Picture(), background, s_.LineThickness);
  SetPrintLook(false);
  Paint();
  return picture;
}

TStatus TScreenData::PrintOrSavePicture(const std::filesystem::path& file, int copies) {
  if (!surface_ || !PaintingEnabled || !OnPrintOrSavePicture)
    return TStatus::Of(StatusCode::Refused, "the chart screen is not shown");
  return OnPrintOrSavePicture(file, copies, [this](bool) { return RenderPicture(); });
}

}  // namespace tw
