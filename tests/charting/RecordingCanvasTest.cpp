/*
 * Checks that TRecordingCanvas turns drawing calls into lines of text, replays them on another
 * canvas and measures text by fixed rules, so drawing can be compared as strings.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "charting/RecordingCanvas.h"

namespace tw {
namespace {

using testing::ElementsAre;

TEST(RecordingCanvas, KeepsEveryCallAsTextAndReplaysThemInOrder) {
  TRecordingCanvas canvas;
  canvas.SetPen(0x0000FF, 2, psDash);
  canvas.SetBrush(0xEFFFFF);
  canvas.SetClearBrush();
  canvas.SetFontSize(10);
  canvas.SetTextColour(0x800000);
  canvas.SetClip({1, 2, 30, 40});
  canvas.ClearClip();
  canvas.SetPixel(3, 4, 0x00FF00);
  canvas.InvertPixel(5, 6);
  canvas.Line(1, 2, 3, 4);
  canvas.Rectangle({0, 0, 5, 5});
  canvas.FillRect({1, 1, 2, 2});
  canvas.Arc(10, 10, 4, TArcHalf::Lower);
  canvas.TextOut(7, 8, "\xA3 5");
  // The bitmap is 2 by 3, hence six pixels; the recorded text holds only its place and size.
  canvas.AndCopy(9, 9, TSmallBitmap{2, 3, std::vector<int32_t>(6, 0xFFFFFF)});

  const std::vector<std::string> expected = {
      "Pen 0000FF 2 dashed", "Brush EFFFFF",    "Brush clear",       "Font 10",
      "TextColour 800000",   "Clip 1 2 30 40",  "Clip off",          "Pixel 3 4 00FF00",
      "Invert 5 6",          "Line 1 2 3 4",    "Rectangle 0 0 5 5", "Fill 1 1 2 2",
      "Arc 10 10 4 lower",   "Text 7 8 \xA3 5", "AndCopy 9 9 2 3",
  };
  EXPECT_EQ(canvas.Calls(), expected);

  // Replaying into an empty recorder must give the same list, so no argument is lost.
  TRecordingCanvas copy;
  canvas.Replay(copy);
  EXPECT_EQ(copy.Calls(), expected);
}

TEST(RecordingCanvas, TextMetricsAreFixedPerCharacterAndFollowTheFontSize) {
  TRecordingCanvas canvas;
  EXPECT_EQ(canvas.TextWidth("12345"), 30);  // 8 points: 6 pixels a character
  EXPECT_EQ(canvas.TextHeight("123"), 12);
  canvas.SetFontSize(14);
  EXPECT_EQ(canvas.TextWidth("12345"), 50);
  // Height depends on the font size alone, so an empty string still has one.
  EXPECT_EQ(canvas.TextHeight(""), 21);
  canvas.SetFontSize(1);
  // At size 1 a character is still one pixel wide.
  EXPECT_EQ(canvas.TextWidth("ab"), 2);
  // Measuring leaves no entry; only the two font changes do.
  EXPECT_THAT(canvas.Calls(), ElementsAre("Font 14", "Font 1"));
}

}  // namespace
}  // namespace tw
