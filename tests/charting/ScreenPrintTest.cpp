// The picture a chart screen prints or saves: drawn in its print look,
// framed in its margin, and the screen in its own look again afterwards;
// the print or save handed to the panel's printer side with its status.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "charting/ScreenData.h"
#include "charting/ScreenFakes.h"
#include "charting/ScreenFixture.h"

namespace tw {
namespace {

constexpr TRgb kBlack{0, 0, 0};

// A panel that tells the test when the screen takes its picture.
class TWatchedSurface : public test::TFakeSurface {
 public:
  using TFakeSurface::TFakeSurface;
  TPicture Picture() const override {
    if (OnPicture) OnPicture();
    return TFakeSurface::Picture();
  }
  std::function<void()> OnPicture;
};

struct TChartLook {
  bool Selected, Fill, SideLines;
  bool operator==(const TChartLook&) const = default;
};

class ScreenPrintTest : public ::testing::Test {
 protected:
  ScreenPrintTest() : surface_(600, 400), screen_(&surface_) {
    screen_.PaintingEnabled = true;
    screen_.SetFullHeader(true);
    screen_.LayoutCharts();
    test::FillScreen(screen_, 3, 120);
    screen_.SetActiveChart(2);
  }

  std::vector<TChartLook> Looks() {
    std::vector<TChartLook> looks;
    for (int i = 1; i <= TScreenData::kCharts; ++i) {
      const TChartData& chart = screen_.Chart(i);
      looks.push_back({chart.Settings().Selected, chart.Header.Fill, chart.Header.SideLines});
    }
    return looks;
  }

  test::TScopedChartPresets presets_;
  TWatchedSurface surface_;
  TScreenData screen_;
};

TRgb RgbOf(int32_t colour) {
  return {static_cast<std::uint8_t>(colour & 0xFF), static_cast<std::uint8_t>(colour >> 8 & 0xFF),
          static_cast<std::uint8_t>(colour >> 16 & 0xFF)};
}

// The charts are painted in their print look when the picture is taken,
// and the last paint of the render is the screen's ordinary paint.
TEST_F(ScreenPrintTest, TheScreenIsPaintedInItsPrintLookAndThenInItsOwnAgain) {
  const std::vector<TChartLook> own = Looks();
  ASSERT_EQ(own[1], (TChartLook{true, false, false}));
  surface_.Canvas.ClearCalls();
  screen_.Paint();
  const std::vector<std::string> ownPaint = surface_.Canvas.Calls();

  std::vector<TChartLook> taken;
  std::size_t callsWhenTaken = 0;
  surface_.OnPicture = [&] {
    taken = Looks();
    callsWhenTaken = surface_.Canvas.Calls().size();
  };
  surface_.Canvas.ClearCalls();
  screen_.RenderPicture();

  EXPECT_EQ(taken, std::vector<TChartLook>(5, TChartLook{false, true, true}));
  EXPECT_GT(callsWhenTaken, 0u);  // painted before the picture was taken
  EXPECT_EQ(Looks(), own);
  const std::vector<std::string> calls = surface_.Canvas.Calls();
  ASSERT_GE(calls.size(), ownPaint.size());
  EXPECT_EQ(std::vector<std::string>(calls.end() - ownPaint.size(), calls.end()), ownPaint);
}

// The screen's picture sits in a margin of its background inside a black
// frame, two frames deep with thick lines.
TEST_F(ScreenPrintTest, ThePictureIsFramedInTheScreensBackground) {
  for (const int thickness : {1, 2}) {
    SCOPED_TRACE(thickness);
    screen_.SetLineThickness(thickness);
    screen_.LayoutCharts();
    const TScreenPicture picture = screen_.RenderPicture();
    const TPicture& p = picture.Picture;
    ASSERT_EQ(p.Width(), 620);
    ASSERT_EQ(p.Height(), 430);
    const TRgb background = RgbOf(screen_.BackgroundColour());
    EXPECT_EQ(picture.Background, background);
    EXPECT_EQ(p.Pixel(10, 10), surface_.PictureColour);
    EXPECT_EQ(p.Pixel(609, 409), surface_.PictureColour);
    EXPECT_EQ(p.Pixel(5, 200), background);
    EXPECT_EQ(p.Pixel(300, 420), background);
    EXPECT_EQ(p.Pixel(0, 0), kBlack);
    EXPECT_EQ(p.Pixel(619, 429), kBlack);
    EXPECT_EQ(p.Pixel(1, 200), thickness == 2 ? kBlack : background);
    EXPECT_EQ(p.Pixel(300, 428), thickness == 2 ? kBlack : background);
    EXPECT_EQ(p.Pixel(2, 200), background);
  }
}

TEST_F(ScreenPrintTest, PrintingAndSavingGoThroughThePanelWithTheirStatus) {
  const TStatus notShown = screen_.PrintOrSavePicture("chart.png", 1);
  EXPECT_EQ(notShown.code(), StatusCode::Refused);
  EXPECT_EQ(notShown.Text(), "the chart screen is not shown");

  std::filesystem::path givenFile;
  int givenCopies = 0;
  TScreenPicture rendered;
  screen_.OnPrintOrSavePicture = [&](const std::filesystem::path& file, int copies,
                                     const TScreenRender& render) {
    givenFile = file;
    givenCopies = copies;
    rendered = render(true);
    return TStatus::Of(StatusCode::DiscFull, "the disc is full");
  };
  const TStatus status = screen_.PrintOrSavePicture("chart.png", 3);
  EXPECT_EQ(status.code(), StatusCode::DiscFull);
  EXPECT_EQ(status.Text(), "the disc is full");
  EXPECT_EQ(givenFile, "chart.png");
  EXPECT_EQ(givenCopies, 3);
  EXPECT_EQ(rendered.Picture.Width(), 620);

  screen_.PaintingEnabled = false;
  givenCopies = 0;
  EXPECT_EQ(screen_.PrintOrSavePicture({}, 1).code(), StatusCode::Refused);
  EXPECT_EQ(givenCopies, 0);
  EXPECT_TRUE(screen_.RenderPicture().Picture.Empty());
}

}  // namespace
}  // namespace tw
