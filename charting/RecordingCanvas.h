#pragma once
// A canvas that draws nothing and keeps every call as a line of text, for
// tests of what the chart engine draws. Text metrics are fixed per
// character so that layouts come out the same on every machine: a
// character is points * 3 / 4 pixels wide (at least 1) and a line of text
// points * 3 / 2 pixels high. Replay sends the same calls to another
// canvas, so one drawing can be compared on a real surface.
#include <functional>
#include <string>
#include <vector>

#include "charting/Canvas.h"

namespace tw {

class TRecordingCanvas : public ICanvas {
 public:
  void SetPen(int32_t colour, int width, TPenStyle style) override;
  void SetBrush(int32_t colour) override;
  void SetClearBrush() override;
  void SetFontSize(int points) override;
  void SetTextColour(int32_t colour) override;
  void SetClip(const TCanvasRect& clip) override;
  void ClearClip() override;
  void SetPixel(int x, int y, int32_t colour) override;
  void InvertPixel(int x, int y) override;
  void Line(int x1, int y1, int x2, int y2) override;
  void Rectangle(const TCanvasRect& rect) override;
  void FillRect(const TCanvasRect& rect) override;
  void Arc(int centreX, int centreY, int radius, TArcHalf half) override;
  void TextOut(int x, int y, std::string_view text) override;
  int TextWidth(std::string_view text) override;
  int TextHeight(std::string_view text) override;
  void AndCopy(int x, int y, const TSmallBitmap& bitmap) override;

  // The calls so far, one line each: "Pen 0000FF 1 dashed", "Line 1 2 3 4",
  // "Text 5 6 abc", colours as six hexadecimal digits BBGGRR.
  std::vector<std::string> Calls() const;
  void Replay(ICanvas& canvas) const;
  void ClearCalls() { calls_.clear(); }

 private:
  struct Call {
    std::string text;
    std::function<void(ICanvas&)> action;
  };
  void Record(std::string text, std::function<void(ICanvas&)> action);

  int points_ = 8;
  std::vector<Call> calls_;
};

}  // namespace tw
