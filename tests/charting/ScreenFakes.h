#pragma once
// A chart screen's panel for headless tests: a client size, a display
// width and a recording canvas with fixed text metrics.
#include "charting/RecordingCanvas.h"
#include "charting/ScreenData.h"
#include "settings/ChartDefaults.h"

namespace tw::test {

class TFakeSurface : public IScreenSurface {
 public:
  TFakeSurface(int width, int height, int displayWidth = 1280)
      : width_(width), height_(height), display_(displayWidth) {}

  int ClientWidth() const override { return width_; }
  int ClientHeight() const override { return height_; }
  int DisplayWidth() const override { return display_; }
  ICanvas& ResizeBitmap(int width, int height) override {
    BitmapWidth = width;
    BitmapHeight = height;
    return Canvas;
  }
  void DisplayBitmap() override { ++Displays; }
  // The recording canvas keeps no pixels: a picture of the bitmap's size
  // in one colour.
  TPicture Picture() const override { return TPicture(BitmapWidth, BitmapHeight, PictureColour); }

  void Resize(int width, int height) {
    width_ = width;
    height_ = height;
  }

  TRecordingCanvas Canvas;
  int BitmapWidth = 0, BitmapHeight = 0;
  int Displays = 0;
  TRgb PictureColour{90, 90, 90};

 private:
  int width_, height_, display_;
};

// Chart defaults and design choices at their presets for the test's
// length, restored afterwards.
class TScopedChartPresets {
 public:
  TScopedChartPresets() : defaults_(ChartDefaults), design_(ChartDesign) {
    SetDefaultChartOptions(ChartDefaults);
    ChartDesign = TOptChartDesign{};
  }
  ~TScopedChartPresets() {
    ChartDefaults = defaults_;
    ChartDesign = design_;
  }

 private:
  TOptChartDefaults defaults_;
  TOptChartDesign design_;
};

}  // namespace tw::test
