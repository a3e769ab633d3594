#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "charting/RecordingCanvas.h"
#include "charting/ScreenOverlay.h"

namespace tw {
namespace {

// How often each pixel is inverted, and the clips set around them.
std::map<std::pair<int, int>, int> Inversions(const TOverlay& overlay,
                                              std::vector<std::string>* clips = nullptr) {
  TRecordingCanvas canvas;
  DrawOverlay(canvas, overlay);
  std::map<std::pair<int, int>, int> count;
  for (const std::string& call : canvas.Calls()) {
    int x = 0, y = 0;
    if (std::sscanf(call.c_str(), "Invert %d %d", &x, &y) == 2)
      ++count[{x, y}];
    else if (clips && call.rfind("Clip", 0) == 0)
      clips->push_back(call);
  }
  return count;
}

TEST(ScreenOverlayTest, EveryPixelOfAnItemIsInvertedOnceSoDrawingTwiceRestores) {
  const TCanvasRect clip{0, 0, 100, 100};
  TOverlay overlay;
  overlay.AddHandle(50, 50, 8, clip);
  overlay.Add(TOverlayKind::Segment, 10, 10, 40, 25, {0, 0, 100, 100});
  overlay.Add(TOverlayKind::DottedRect, 60, 60, 70, 66, clip);
  std::vector<std::string> clips;
  const auto count = Inversions(overlay, &clips);
  for (const auto& [pixel, times] : count)
    EXPECT_EQ(times, 1) << pixel.first << "," << pixel.second;
  // The handle: 17 across and 16 more down its column.
  EXPECT_EQ(count.count({50, 50}), 1u);
  EXPECT_EQ(count.count({42, 50}) + count.count({58, 50}) + count.count({50, 42}), 3u);
  // The segment includes both ends.
  EXPECT_EQ(count.count({10, 10}) + count.count({40, 25}), 2u);
  // The dotted rectangle: every other pixel from two past each corner.
  EXPECT_EQ(count.count({62, 60}) + count.count({70, 62}) + count.count({60, 64}), 3u);
  EXPECT_EQ(count.count({61, 60}), 0u);
  EXPECT_EQ(clips.size(), 6u);  // set and cleared around each item
}

TEST(ScreenOverlayTest, AnOverlayOfNothingDrawsNothing) {
  EXPECT_TRUE(Inversions(TOverlay{}).empty());
  TOverlay arcs;
  arcs.AddArc(50, 50, 0, TArcHalf::Upper, {0, 0, 100, 100});
  EXPECT_TRUE(Inversions(arcs).empty());
}

}  // namespace
}  // namespace tw
