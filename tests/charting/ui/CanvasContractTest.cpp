// The same drawing on the recording canvas and on the QImage canvas: the
// recording must replay to the very same picture, and the picture must
// keep the pixel contract of the canvas interface.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <functional>
#include <string>

#include "charting/RecordingCanvas.h"
#include "charting/ui/CanvasColours.h"
#include "charting/ui/GoldenImage.h"
#include "charting/ui/ImageCanvas.h"

namespace tw {
namespace {

using namespace test::bgr;
// Cream and white differ only in the blue byte, 0xEF against 0xFF, so a wrong channel order shows
// as soon as the two are compared.
constexpr int32_t kCream = 0xEFFFFF;

using Drawing = std::function<void(ICanvas&)>;

// The fill is needed because a new QImage holds undefined pixels. The tests' coordinates rely on
// the default size: column 63 and row 47 are the last ones.
QImage Blank(int width = 64, int height = 48) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// Draws directly and through a recording; both pictures must be equal.
QImage Draw(const Drawing& drawing) {
  // The drawing runs twice, once on each canvas, so it must issue the same calls both times and
  // carry no state over from the first run.
  QImage direct = Blank();
  TImageCanvas directCanvas(direct);
  drawing(directCanvas);

  TRecordingCanvas recording;
  drawing(recording);
  QImage replayed = Blank();
  TImageCanvas replayCanvas(replayed);
  recording.Replay(replayCanvas);
  // A mismatch is recorded without stopping the test. The caller then checks the direct picture,
  // so its own expectations say nothing further about the replay.
  EXPECT_EQ(direct, replayed) << "the recording did not replay to the same picture";
  return direct;
}

// QImage keeps red in the high colour byte and the bgr constants keep it in the low one, so the
// pixel is converted before it is compared.
int32_t At(const QImage& image, int x, int y) { return TImageCanvas::FromRgb(image.pixel(x, y)); }

// One character a pixel: 'x' where the colour is, '.' elsewhere.
std::string Row(const QImage& image, int y, int fromX, int toX, int32_t colour) {
  // Both ends are included: columns 1 to 13 give 13 characters, and the first stands for fromX,
  // not for column 0.
  std::string row;
  for (int x = fromX; x <= toX; ++x) row += At(image, x, y) == colour ? 'x' : '.';
  return row;
}

std::string Column(const QImage& image, int x, int fromY, int toY, int32_t colour) {
  std::string column;
  for (int y = fromY; y <= toY; ++y) column += At(image, x, y) == colour ? 'x' : '.';
  return column;
}

// A line from x = 2 to x = 12 colours the ten pixels 2 to 11. The same holds for sloping and
// vertical lines, so the red line stops at 9 and the blue one starts on the corner at (10, 12).
TEST(CanvasContract, LinesCoverTheirFirstPixelAndStopBeforeTheLast) {
  const QImage image = Draw([](ICanvas& c) {
    c.SetPen(kBlack, 1, psSolid);
    c.Line(2, 2, 12, 2);
    c.Line(2, 5, 8, 9);
    c.SetPen(kRed, 1, psSolid);
    c.Line(2, 12, 10, 12);
    c.SetPen(kBlue, 1, psSolid);
    c.Line(10, 12, 10, 18);
  });
  EXPECT_EQ(Row(image, 2, 1, 13, kBlack), ".xxxxxxxxxx..");
  EXPECT_EQ(At(image, 2, 5), kBlack);
  EXPECT_EQ(At(image, 8, 9), kWhite);
  EXPECT_EQ(Row(image, 12, 1, 11, kRed), ".xxxxxxxx..");
  EXPECT_EQ(Column(image, 10, 11, 19, kBlue), ".xxxxxx..");
}

// A dash is six pixels on and three off, a dot one on and one off, counted from the line's start.
// Leftwards from 20 the dots fall on 20, 18 and so on to 2; 0 is the end point and stays white.
// The empty rows 7 and 9 show that a patterned pen of width 3 still draws one row.
TEST(CanvasContract, DashedAndDottedPensDrawTheirPatternOnePixelWide) {
  const QImage image = Draw([](ICanvas& c) {
    c.SetPen(kBlack, 1, psDash);
    c.Line(0, 1, 21, 1);
    c.SetPen(kBlack, 1, psDot);
    c.Line(0, 3, 21, 3);
    c.Line(20, 5, 0, 5);  // right to left: the pattern starts at 20
    c.SetPen(kBlack, 3, psDot);
    c.Line(0, 8, 21, 8);
  });
  EXPECT_EQ(Row(image, 1, 0, 21, kBlack), "xxxxxx...xxxxxx...xxx.");
  EXPECT_EQ(Row(image, 3, 0, 21, kBlack), "x.x.x.x.x.x.x.x.x.x.x.");
  EXPECT_EQ(Row(image, 5, 0, 21, kBlack), "..x.x.x.x.x.x.x.x.x.x.");
  EXPECT_EQ(Row(image, 7, 0, 21, kBlack), std::string(22, '.'));
  EXPECT_EQ(Row(image, 8, 0, 21, kBlack), "x.x.x.x.x.x.x.x.x.x.x.");
  EXPECT_EQ(Row(image, 9, 0, 21, kBlack), std::string(22, '.'));
}

// The path of the first line is x = 2 to 5. A pen of 2 adds the pixel to the right and the one
// below, giving x = 2 to 6 on rows 2 and 3. A pen of 3 is centred: the path y = 10 to 12 grows to
// 9 to 13, and x = 10 to 9 to 11.
TEST(CanvasContract, WideSolidPensStampASquareOnEveryPixelOfThePath) {
  const QImage image = Draw([](ICanvas& c) {
    c.SetPen(kBlack, 2, psSolid);
    c.Line(2, 2, 6, 2);
    c.SetPen(kBlue, 3, psSolid);
    c.Line(10, 10, 10, 13);
  });
  EXPECT_EQ(Row(image, 1, 1, 8, kBlack), "........");
  EXPECT_EQ(Row(image, 2, 1, 8, kBlack), ".xxxxx..");
  EXPECT_EQ(Row(image, 3, 1, 8, kBlack), ".xxxxx..");
  EXPECT_EQ(Row(image, 4, 1, 8, kBlack), "........");
  EXPECT_EQ(Column(image, 10, 8, 14, kBlue), ".xxxxx.");
  EXPECT_EQ(Row(image, 11, 8, 12, kBlue), ".xxx.");
}

// Right and bottom are exclusive: {2, 2, 8, 6} has its frame on columns 2 and 7 and rows 2 and 5,
// with the brush inside it. FillRect ignores the pen, so the blue block has no black edge.
TEST(CanvasContract, RectanglesFillWithTheBrushAndFrameWithThePen) {
  const QImage image = Draw([](ICanvas& c) {
    c.SetPen(kBlack, 1, psSolid);
    c.SetBrush(kRed);
    c.Rectangle({2, 2, 8, 6});
    c.SetClearBrush();
    c.Rectangle({12, 2, 18, 6});
    c.FillRect({20, 2, 24, 6});  // a clear brush fills nothing
    c.SetBrush(kBlue);
    c.FillRect({30, 2, 33, 4});
    c.Rectangle({40, 2, 40, 9});  // no width
  });
  EXPECT_EQ(Row(image, 2, 1, 9, kBlack), ".xxxxxx..");
  EXPECT_EQ(Row(image, 3, 1, 9, kBlack), ".x....x..");
  EXPECT_EQ(Row(image, 3, 1, 9, kRed), "..xxxx...");
  EXPECT_EQ(Row(image, 5, 1, 9, kBlack), ".xxxxxx..");
  EXPECT_EQ(Row(image, 6, 1, 9, kBlack), ".........");
  EXPECT_EQ(Row(image, 3, 11, 19, kBlack), ".x....x..");
  EXPECT_EQ(Row(image, 3, 11, 19, kWhite), "x.xxxx.xx");
  EXPECT_EQ(Row(image, 3, 19, 25, kWhite), "xxxxxxx");
  EXPECT_EQ(Row(image, 2, 29, 34, kBlue), ".xxx..");
  EXPECT_EQ(Column(image, 31, 1, 5, kBlue), ".xx..");
  EXPECT_EQ(Column(image, 40, 1, 10, kBlack), "..........");
}

// The clip takes in pixels 5 to 14 both ways. The calls under it either cross its edge or lie
// wholly outside, and the last SetPixel shows that ClearClip lets drawing through again.
TEST(CanvasContract, NothingIsDrawnOutsideTheClipRectangle) {
  const QImage image = Draw([](ICanvas& c) {
    c.SetClip({5, 5, 15, 15});
    c.SetBrush(kRed);
    c.FillRect({0, 0, 20, 20});
    c.SetPen(kBlack, 2, psSolid);
    c.Line(0, 10, 30, 10);
    c.Arc(15, 15, 6, TArcHalf::Upper);
    c.SetPixel(2, 2, kBlue);
    c.InvertPixel(3, 3);
    c.AndCopy(3, 3, TSmallBitmap{2, 2, {kBlack, kBlack, kBlack, kBlack}});
    c.ClearClip();
    c.SetPixel(30, 30, kBlue);
  });
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      const bool inside = x >= 5 && x < 15 && y >= 5 && y < 15;
      if (!inside) {
        EXPECT_EQ(At(image, x, y), kWhite) << x << "," << y;
      }
    }
  EXPECT_EQ(Row(image, 10, 4, 15, kBlack), ".xxxxxxxxxx.");
  // The loop above stops at column 19 but the line runs on to 29, so its far part is checked here.
  EXPECT_EQ(Row(image, 10, 20, 30, kWhite), "xxxxxxxxxxx");
  EXPECT_EQ(At(image, 5, 5), kRed);
  EXPECT_EQ(At(image, 30, 30), kBlue);
}

// Radius 8 around (12, 20) puts the ends on columns 4 and 20 of the centre's own row and the top
// at (12, 12). Both halves include that row, hence <= and >= in the loop. The red arc loses its
// right end at x = 18 to a clip that stops before 12.
TEST(CanvasContract, ArcsDrawTheHalfTowardsTheirSideInsideTheClip) {
  const QImage image = Draw([](ICanvas& c) {
    c.SetPen(kBlack, 1, psSolid);
    c.Arc(12, 20, 8, TArcHalf::Upper);
    c.SetPen(kBlue, 1, psDash);  // arcs are always solid
    c.Arc(40, 20, 8, TArcHalf::Lower);
    c.SetClip({0, 30, 12, 48});
    c.SetPen(kRed, 1, psSolid);
    c.Arc(12, 40, 6, TArcHalf::Upper);
  });
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) {
      // Each expectation below reads as "if the pixel has this colour, it lies on the permitted
      // side", so white pixels pass all three.
      const int32_t colour = At(image, x, y);
      EXPECT_TRUE(colour != kBlack || y <= 20) << "upper half below its centre " << x << "," << y;
      EXPECT_TRUE(colour != kBlue || y >= 20) << "lower half above its centre " << x << "," << y;
      EXPECT_TRUE(colour != kRed || x < 12) << "outside the clip " << x << "," << y;
    }
  EXPECT_EQ(Row(image, 20, 3, 21, kBlack), ".x...............x.");
  EXPECT_EQ(At(image, 12, 12), kBlack);
  EXPECT_EQ(Row(image, 20, 31, 49, kBlue), ".x...............x.");
  EXPECT_EQ(At(image, 40, 28), kBlue);
  EXPECT_EQ(At(image, 6, 40), kRed);
  EXPECT_EQ(At(image, 18, 40), kWhite);
}

TEST(CanvasContract, AndCopyOnlyDarkensAndWhiteLeavesThePictureAlone) {
  // The pixels are listed row by row: white, red, blue, then black, green, cream. At (62, 46) just
  // the left two columns fit in the picture, so (63, 47) receives the fifth, green.
  const TSmallBitmap mark{3, 2, {kWhite, kRed, kBlue, kBlack, 0x008000, kCream}};
  const QImage image = Draw([&mark](ICanvas& c) {
    c.SetBrush(kYellow);
    c.FillRect({10, 10, 20, 20});
    c.AndCopy(10, 10, mark);
    c.AndCopy(62, 46, mark);                          // partly outside the picture
    c.AndCopy(14, 14, TSmallBitmap{3, 2, {kBlack}});  // too few pixels: nothing
  });
  // The copy is a bitwise AND of picture and mark. On yellow, 0x00FFFF, red gives 0x0000FF, blue
  // gives 0, and cream, 0xEFFFFF, gives yellow back.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      EXPECT_EQ(At(image, 10 + x, 10 + y), kYellow & mark.At(x, y)) << x << "," << y;
  EXPECT_EQ(At(image, 10, 10), kYellow);
  EXPECT_EQ(At(image, 12, 10), kBlack);    // yellow has no blue
  EXPECT_EQ(At(image, 63, 47), 0x008000);  // white & the mark's green
  EXPECT_EQ(At(image, 14, 14), kYellow);
}

TEST(CanvasContract, InvertingAPixelTwiceRestoresThePicture) {
  // Draw starts from a blank picture each time, so the scene is repeated in front of the
  // inversions.
  const Drawing scene = [](ICanvas& c) {
    c.SetBrush(kCream);
    c.FillRect({0, 0, 30, 30});
    c.SetPen(kRed, 2, psSolid);
    c.Line(0, 0, 29, 20);
  };
  const QImage before = Draw(scene);
  const auto invertAll = [](ICanvas& c) {
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 30; ++x) c.InvertPixel(x, y);
  };
  const QImage once = Draw([&](ICanvas& c) {
    scene(c);
    invertAll(c);
  });
  const QImage twice = Draw([&](ICanvas& c) {
    scene(c);
    invertAll(c);
    invertAll(c);
  });
  EXPECT_EQ(twice, before);
  // Subtracting from 0xFFFFFF flips every bit without a borrow: red 0x0000FF becomes 0xFFFF00 and
  // cream 0xEFFFFF becomes 0x100000.
  EXPECT_EQ(At(once, 0, 0), 0xFFFFFF - kRed);
  EXPECT_EQ(At(once, 29, 29), 0xFFFFFF - kCream);
}

// Every kind of call but text, pinned as a whole.
TEST(CanvasContract, ADrawingWithoutTextKeepsItsChecksum) {
  // Later calls paint over earlier ones, so the checksum depends on their order as well as on
  // their arguments.
  const QImage image = Draw([](ICanvas& c) {
    c.SetBrush(kCream);
    c.FillRect({0, 0, 64, 48});
    c.SetPen(kBlue, 1, psSolid);
    c.SetBrush(kYellow);
    c.Rectangle({4, 4, 60, 44});
    c.SetPen(kRed, 2, psSolid);
    const int points[][2] = {{6, 40}, {15, 30}, {24, 34}, {33, 12}, {45, 18}, {58, 8}};
    for (int i = 1; i < 6; ++i)
      c.Line(points[i - 1][0], points[i - 1][1], points[i][0], points[i][1]);
    c.SetPen(0x008000, 1, psDash);
    c.Line(5, 24, 59, 24);
    c.SetPen(0x808080, 1, psDot);
    c.Line(32, 5, 32, 43);
    // The arc's radius would carry it to x = 65, beyond the picture; the clip ends it at column
    // 59, the rectangle's right edge.
    c.SetClip({4, 4, 60, 44});
    c.SetPen(kBlack, 1, psSolid);
    c.Arc(45, 18, 20, TArcHalf::Lower);
    c.ClearClip();
    // On the yellow ground the red cells turn red and the white ones leave yellow, which makes a
    // chequered mark.
    c.AndCopy(8, 8,
              TSmallBitmap{3, 3, {kRed, kWhite, kRed, kWhite, kRed, kWhite, kRed, kWhite, kRed}});
    c.InvertPixel(50, 40);
    c.SetPixel(51, 40, kBlack);
  });
  // The sum tells that some pixel changed but not which one. A failure prints the new value in
  // hex.
  EXPECT_EQ(test::PixelChecksum(image), 0xfac9bd594f202c23u)
      << std::hex << test::PixelChecksum(image);
}

TEST(CanvasContract, TextIsDrawnWithoutAntialiasingOnItsBrushOrClear) {
  // Drawn directly rather than through Draw, because the checks need the canvas's font and text
  // widths; the replay of text is not covered here.
  QImage image = Blank(120, 40);
  TImageCanvas canvas(image);
  canvas.SetFontSize(8);
  canvas.SetTextColour(kBlue);
  canvas.SetBrush(kYellow);
  canvas.TextOut(2, 2, "Price \xA3 12.5");
  canvas.SetClearBrush();
  canvas.SetTextColour(kRed);
  canvas.TextOut(2, 20, "Clear \x80");
  const QFontMetrics metrics(canvas.Font());
  EXPECT_EQ(canvas.TextHeight("x"), metrics.height());
  EXPECT_EQ(canvas.Font().pixelSize(), 11);  // 8 points at 96 pixels an inch
  EXPECT_EQ(At(image, 2, 2), kYellow);
  // The brush fills the text's box, which starts at x = 2 and is TextWidth wide: its last column
  // is 1 + width, and 2 + width is already white.
  EXPECT_EQ(At(image, 1 + canvas.TextWidth("Price \xA3 12.5"), 2), kYellow);
  EXPECT_EQ(At(image, 2 + canvas.TextWidth("Price \xA3 12.5"), 2), kWhite);
  // Blending at the edge of a glyph would produce a fifth colour, so four permitted colours are
  // enough to detect smoothing.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const int32_t colour = At(image, x, y);
      EXPECT_TRUE(colour == kWhite || colour == kYellow || colour == kBlue || colour == kRed)
          << "an antialiased pixel at " << x << "," << y;
    }
  test::ExpectMatchesGolden(image, "canvas-text", &canvas.Font());
}

}  // namespace
}  // namespace tw
