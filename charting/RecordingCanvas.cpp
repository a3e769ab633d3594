/*
 * Turns each drawing call into a pair: a line of text to compare and a closure that repeats the
 * call on another canvas. Both are stored by Record in call order; Calls reads the texts and
 * Replay runs the closures. Measuring text is not recorded and depends only on the text's length
 * and the last font size.
 */
#include "charting/RecordingCanvas.h"

#include <algorithm>
#include <cstdio>

namespace tw {

namespace {

std::string Hex(int32_t colour) {
  char text[16];
  // The mask drops the top byte, so a colour never takes more than six digits.
  std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(colour) & 0xFFFFFFu);
  return text;
}

std::string StyleName(TPenStyle style) {
  if (style == psDash) return "dashed";
  if (style == psDot) return "dotted";
  return "solid";
}

std::string Numbers(std::initializer_list<int> values) {
  std::string text;
  // Each number brings its own leading space, so the result can be appended straight to a word.
  for (int v : values) text += " " + std::to_string(v);
  return text;
}

std::string RectText(const TCanvasRect& r) { return Numbers({r.Left, r.Top, r.Right, r.Bottom}); }

}  // namespace

void TRecordingCanvas::Record(std::string text, std::function<void(ICanvas&)> action) {
  calls_.push_back({std::move(text), std::move(action)});
}

void TRecordingCanvas::SetPen(int32_t colour, int width, TPenStyle style) {
  Record("Pen " + Hex(colour) + Numbers({width}) + " " + StyleName(style),
         [=](ICanvas& c) { c.SetPen(colour, width, style); });
}

void TRecordingCanvas::SetBrush(int32_t colour) {
  Record("Brush " + Hex(colour), [=](ICanvas& c) { c.SetBrush(colour); });
}

void TRecordingCanvas::SetClearBrush() {
  Record("Brush clear", [](ICanvas& c) { c.SetClearBrush(); });
}

void TRecordingCanvas::SetFontSize(int points) {
  // Kept as well as recorded, because TextWidth and TextHeight calculate from it.
  points_ = points;
  Record("Font" + Numbers({points}), [=](ICanvas& c) { c.SetFontSize(points); });
}

void TRecordingCanvas::SetTextColour(int32_t colour) {
  Record("TextColour " + Hex(colour), [=](ICanvas& c) { c.SetTextColour(colour); });
}

void TRecordingCanvas::SetClip(const TCanvasRect& clip) {
  // The capture copies the rectangle, so a replay does not depend on the caller's object still
  // existing.
  Record("Clip" + RectText(clip), [=](ICanvas& c) { c.SetClip(clip); });
}

void TRecordingCanvas::ClearClip() {
  Record("Clip off", [](ICanvas& c) { c.ClearClip(); });
}

void TRecordingCanvas::SetPixel(int x, int y, int32_t colour) {
  Record("Pixel" + Numbers({x, y}) + " " + Hex(colour),
         [=](ICanvas& c) { c.SetPixel(x, y, colour); });
}

void TRecordingCanvas::InvertPixel(int x, int y) {
  Record("Invert" + Numbers({x, y}), [=](ICanvas& c) { c.InvertPixel(x, y); });
}

void TRecordingCanvas::Line(int x1, int y1, int x2, int y2) {
  Record("Line" + Numbers({x1, y1, x2, y2}), [=](ICanvas& c) { c.Line(x1, y1, x2, y2); });
}

void TRecordingCanvas::Rectangle(const TCanvasRect& rect) {
  Record("Rectangle" + RectText(rect), [=](ICanvas& c) { c.Rectangle(rect); });
}

void TRecordingCanvas::FillRect(const TCanvasRect& rect) {
  Record("Fill" + RectText(rect), [=](ICanvas& c) { c.FillRect(rect); });
}

void TRecordingCanvas::Arc(int centreX, int centreY, int radius, TArcHalf half) {
  Record(
      "Arc" + Numbers({centreX, centreY, radius}) + (half == TArcHalf::Upper ? " upper" : " lower"),
      [=](ICanvas& c) { c.Arc(centreX, centreY, radius, half); });
}

void TRecordingCanvas::TextOut(int x, int y, std::string_view text) {
  // The view is copied into a string because its characters may be gone by the time of a replay.
  Record("Text" + Numbers({x, y}) + " " + std::string(text),
         [x, y, kept = std::string(text)](ICanvas& c) { c.TextOut(x, y, kept); });
}

int TRecordingCanvas::TextWidth(std::string_view text) {
  // At 8 points a character is 6 pixels wide, so "12345" measures 30. The size counts bytes, so a
  // character stored in several bytes counts several times.
  return static_cast<int>(text.size()) * std::max(1, points_ * 3 / 4);
}

int TRecordingCanvas::TextHeight(std::string_view) { return points_ * 3 / 2; }

void TRecordingCanvas::AndCopy(int x, int y, const TSmallBitmap& bitmap) {
  // The text holds only the position and size, so bitmaps of equal size with different pixels read
  // the same in Calls.
  Record("AndCopy" + Numbers({x, y, bitmap.Width, bitmap.Height}),
         [=](ICanvas& c) { c.AndCopy(x, y, bitmap); });
}

std::vector<std::string> TRecordingCanvas::Calls() const {
  std::vector<std::string> texts;
  texts.reserve(calls_.size());
  for (const Call& call : calls_) texts.push_back(call.text);
  return texts;
}

void TRecordingCanvas::Replay(ICanvas& canvas) const {
  // The calls stay stored and can be replayed again. The target must not be this same object,
  // since each action would then add to the list being walked.
  for (const Call& call : calls_) call.action(canvas);
}

}  // namespace tw
