/*
 * Frames a copy of a chart screen for printing or saving, and can reduce it to black and white.
 * The background colour travels with the picture because MakeMonochrome separates background from
 * drawing by exact comparison with it.
 */
#include "charting/pictures/ScreenPicture.h"

#include <algorithm>

namespace tw {

namespace {

constexpr int kMargin = 10;
constexpr int kBottomMargin = 20;
constexpr TRgb kBlack{0, 0, 0};
constexpr TRgb kWhite{255, 255, 255};

// The outline of the rectangle inset by `inset` pixels from the edges.
void DrawFrame(TPicture& picture, int inset) {
  const int right = picture.Width() - 1 - inset;
  const int bottom = picture.Height() - 1 - inset;
  // Nothing is left to outline when the insets cross: width 2 with inset 1 gives right 0, less
  // than 1.
  if (right < inset || bottom < inset) return;
  for (int x = inset; x <= right; ++x) {
    picture.SetPixel(x, inset, kBlack);
    picture.SetPixel(x, bottom, kBlack);
  }
  for (int y = inset; y <= bottom; ++y) {
    picture.SetPixel(inset, y, kBlack);
    picture.SetPixel(right, y, kBlack);
  }
}

}  // namespace

TScreenPicture FramedScreenPicture(const TPicture& screen, TRgb background, int lineThickness) {
  TScreenPicture framed{
      TPicture(screen.Width() + 2 * kMargin, screen.Height() + kMargin + kBottomMargin, background),
      background};
  // Each row lands 10 rows down and 30 bytes in. The frame takes at most the two outermost pixels,
  // so it stays in the margin and covers no screen pixel.
  for (int y = 0; y < screen.Height(); ++y)
    std::copy_n(screen.Row(y), static_cast<std::size_t>(screen.Width()) * 3,
                framed.Picture.Row(y + kMargin) + kMargin * 3);
  DrawFrame(framed.Picture, 0);
  if (lineThickness == 2) DrawFrame(framed.Picture, 1);
  return framed;
}

void MakeMonochrome(TScreenPicture& picture) {
  TPicture& p = picture.Picture;
  for (int y = 0; y < p.Height(); ++y)
    for (int x = 0; x < p.Width(); ++x)
      p.SetPixel(x, y, p.Pixel(x, y) == picture.Background ? kWhite : kBlack);
}

bool PrintsMonochrome(bool saving, int colorSetting, int printerColours) {
  return !saving && (colorSetting == 0 || printerColours < 3);
}

}  // namespace tw
