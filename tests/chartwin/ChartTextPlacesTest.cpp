// Texts the user wrote on a chart stay where they were put through every
// change that stacks the chart's own legends again, and the legends stay
// in their order in the column.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "chartwin/ChartDialogCopies.h"
#include "chartwin/ChartWindowFixture.h"

namespace tw {
namespace {

class ChartTextPlacesTest : public test::ChartWindowTest {
 protected:
  // A text written in "Draw Lines and Text" in the first free slot, with a
  // price and a date when given, applied as OK applies it.
  void Write(const std::string& caption, double price = 0, double date = 0) {
    TAskPlotLines dialog;
    FillLines(dialog, model);
    dialog.SetCurrent(TAskPlotLines::kText, Chart().FreeText());
    dialog.SetTextCaption(caption);
    dialog.TextTyped();
    if (price != 0) dialog.SetTextPrice(price);
    if (date != 0) dialog.SetTextDate(date);
    ApplyLinesDialog(model, model, dialog);
  }
  const TTextData& Text(const std::string& caption) {
    return Chart().Texts[Chart().FindText(caption)];
  }
  // The captions of the texts the chart stacks, top to bottom.
  std::vector<std::string> Legends() {
    std::vector<std::pair<int, std::string>> rows;
    for (const TTextData& text : Chart().Texts)
      if (!text.Caption.empty() && !text.Fixed)
        rows.emplace_back(Chart().Frame().YOfValue(text.AnchorValue), text.Caption);
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> captions;
    for (const auto& row : rows) captions.push_back(row.second);
    return captions;
  }
  // What re-stacks the chart's legends.
  struct Step {
    const char* what;
    std::function<void()> run;
  };
  std::vector<Step> Restacks() {
    return {
        {"Log/Lin", [this] { model.ToggleLogScale(); }},
        {"Log/Lin back", [this] { model.ToggleLogScale(); }},
        {"a scales Apply",
         [this] {
           TChartData copy;
           copy.Assign(Chart());
           copy.SetValueTop(Chart().Settings().ValueTop * 1.25);
           model.ApplyScaleChart(copy);
         }},
        {"a period change", [this] { model.SetPeriod(6); }},
        {"thick lines, a larger font", [this] { model.ToggleLineWidth(); }},
        {"a resize",
         [this] {
           surface.Resize(900, 620);
           screen.PaintScreen();
         }},
        {"the screen saved and opened again",
         [this] {
           DataPaths[fkScreen] = dir.path().string();
           EXPECT_TRUE(model.SaveScreenByName("texts"));
           EXPECT_TRUE(model.LoadScreenFile(dir / ("texts" + DottedExtension(fkScreen))));
         }},
        {"Log/Lin after opening", [this] { model.ToggleLogScale(); }},
    };
  }
};

TEST_F(ChartTextPlacesTest, TextsWrittenInTheDialogKeepTheirPlaceThroughEveryRestack) {
  Open(5);
  screen.PaintingEnabled = true;
  const TChartSettings& s = Chart().Settings();
  const double date = std::floor((s.DateFrom * 2 + s.DateTo) / 3);
  const double price = std::round((s.ValueBottom + s.ValueTop) / 2);
  const std::vector<std::string> legends = Legends();
  ASSERT_EQ(legends.size(), 3u);
  Write("Results", price, date);
  Write("Note");
  const TTextData& note = Text("Note");
  ASSERT_NE(note.AnchorDate * note.AnchorValue, 0) << "placed when it was drawn";
  const double noteDate = note.AnchorDate, noteValue = note.AnchorValue;

  for (const Step& step : Restacks()) {
    SCOPED_TRACE(step.what);
    step.run();
    EXPECT_EQ(Text("Results").AnchorValue, price);
    EXPECT_EQ(Text("Results").AnchorDate, date);
    // A screen file keeps four decimals.
    EXPECT_NEAR(Text("Note").AnchorValue, noteValue, 0.0001);
    EXPECT_NEAR(Text("Note").AnchorDate, noteDate, 0.0001);
    EXPECT_EQ(Legends(), legends);
  }
  EXPECT_EQ(screen.Settings().LineThickness, 2);
}

// Changing an average in the basic dialog draws it again, which takes its
// legend out of the column and adds it back: it goes back to its own row,
// and stays there when the legends are stacked again.
TEST_F(ChartTextPlacesTest, ALegendDrawnAgainKeepsItsRowInTheColumn) {
  Open(5);
  screen.PaintingEnabled = true;
  const std::vector<std::string> legends = Legends();
  ASSERT_EQ(legends.size(), 3u);
  ASSERT_NE(legends[1].find("Ave"), std::string::npos) << legends[1];
  TAskPlotBasic dialog;
  FillBasic(dialog, model);
  dialog.PlotSettings.Averages[1].Colour = ChartColours(12);
  ApplyBasicDialog(model, model, dialog.PlotSettings, dialog.GridLogoSettings,
                   dialog.ComparisonName);
  EXPECT_EQ(Legends(), legends);
  for (const Step& step : Restacks()) {
    SCOPED_TRACE(step.what);
    step.run();
    EXPECT_EQ(Legends(), legends);
  }
}

}  // namespace
}  // namespace tw
