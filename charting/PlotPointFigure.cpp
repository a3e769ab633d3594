/*
 * Draws point-and-figure marks as small bitmaps built from text patterns. Walk prepares both marks
 * first, then WalkPointFigure reports each box to Mark, which places the bitmap or fills its
 * rectangle when erasing.
 */
#include "charting/PlotPointFigure.h"

#include <string_view>
#include <vector>

namespace tw {
namespace {

constexpr int32_t kWhite = 0xFFFFFF;

using TRows = std::vector<std::string_view>;

const TRows kChevronSmall{"oooXooo", "ooXoXoo", "oXoooXo", "XoooooX"};
const TRows kChevronLarge{"ooooXoooo", "oooXXXooo", "ooXXoXXoo", "oXXoooXXo", "XXoooooXX"};
const TRows kCrossSmall{"XoooX", "oXoXo", "ooXoo", "oXoXo", "XoooX"};
const TRows kCrossLarge{"XXoooXX", "oXXoXXo", "ooXXXoo", "oooXooo",
                        "ooXXXoo", "oXXoXXo", "XXoooXX"};
const TRows kCircleSmall{"oXXXo", "XoooX", "XoooX", "XoooX", "oXXXo"};
const TRows kCircleLarge{"oXXXXXo", "XXoooXX", "XXoooXX", "XXoooXX",
                         "XXoooXX", "XXoooXX", "oXXXXXo"};

TSmallBitmap BitmapOf(const TRows& rows, bool reversed, int32_t colour) {
  TSmallBitmap bitmap;
  bitmap.Height = static_cast<int>(rows.size());
  // The first row sets the width, so a pattern needs at least one row and all its rows equally
  // long.
  bitmap.Width = static_cast<int>(rows.front().size());
  for (int r = 0; r < bitmap.Height; ++r) {
    // Reading the rows from the bottom up turns the chevron to point down.
    const std::string_view row = rows[std::size_t(reversed ? bitmap.Height - 1 - r : r)];
    for (char c : row) bitmap.Pixels.push_back(c == 'X' ? colour : kWhite);
  }
  return bitmap;
}

}  // namespace

TSmallBitmap TPlotPointFigure::MarkBitmap(bool up) const {
  const bool small = PenWidth == 1;
  // The colours swap between the marks on an inverted axis; a black mark
  // takes the chart's scale colour.
  int32_t colour = (up != Inverted) ? UpColour : DownColour;
  if (colour == 0) colour = Colour;
  if (LineStyle == 0) return BitmapOf(small ? kChevronSmall : kChevronLarge, !up, colour);
  if (up) return BitmapOf(small ? kCrossSmall : kCrossLarge, false, colour);
  return BitmapOf(small ? kCircleSmall : kCircleLarge, false, colour);
}

void TPlotPointFigure::Walk() {
  upMark_ = MarkBitmap(true);
  downMark_ = MarkBitmap(false);
  TDiagramWalkSettings settings = WalkSettings();
  settings.Reversal = Reversal;
  // The up and down marks of a set are equally wide, so one width serves both.
  WalkPointFigure(Working(), settings, upMark_.Width + 2, *this);
}

void TPlotPointFigure::Mark(int x, double level, bool rising) {
  const std::optional<int> y = LevelRow(level);
  if (!y || !(PlotTop < *y && *y < PlotBottom)) return;
  // On an inverted axis a rising box takes downMark_, which MarkBitmap then coloured with
  // UpColour: the shape flips while the colour still means rising.
  const TSmallBitmap& mark = (rising != Inverted) ? upMark_ : downMark_;
  if (Erasing) {
    Canvas->SetBrush(EraseColour);
    // The rectangle must keep the offset and size used by AndCopy below, or parts of a mark would
    // remain.
    Canvas->FillRect({x, *y - 1, x + mark.Width, *y - 1 + mark.Height});
  } else {
    Canvas->AndCopy(x, *y - 1, mark);
  }
}

}  // namespace tw
