// A chart dialog's copies go back through the window's setters one at a
// time, logo and grid first, in the same order from every specify dialog.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "charting/ChartColours.h"
#include "chartwin/ChartDialogCopies.h"
#include "chartwin/ChartWindowFixture.h"

namespace tw {
namespace {

using Calls = std::vector<std::string>;

// Records each setter's call as its code, with what tells the calls apart.
class RecordingSetters : public TNameSetters {
 public:
  Calls calls;
  void SetLogo(bool, int, int) override { calls.push_back("LGO"); }
  void SetGrid(bool, int, uint8_t) override { calls.push_back("GRD"); }
  void SetPlotItem(std::string_view code, const TItemRecord&, int) override {
    calls.emplace_back(code);
  }
  void SetAverage(int n, const TAverageData& average) override {
    calls.push_back("AVE" + std::to_string(n) + ":" + std::to_string(average.Period));
  }
  void SetComparison(const TItemRecord&, const TNameRecord* name) override {
    calls.push_back("COM:" + (name ? name->Name : std::string("none")));
  }
  void SetBuySell(bool on) override { calls.push_back(on ? "BS:on" : "BS:off"); }
  void SetTriggers(bool on) override { calls.push_back(on ? "TRG:on" : "TRG:off"); }
};

Calls Expected(const std::string& comparison) {
  return {"LGO", "GRD", "PRI", "AVE1:11", "AVE2:12", "AVE3:13",  "AVE4:14", "AVE5:15", "HIG",
          "LOW", "STP", "ICH", "CND",     "OCH",     comparison, "ROC",     "MOM",     "RSI",
          "MAC", "MEI", "TRX", "WLM",     "STO",     "MFI",      "ARO",     "ACD",     "FOR",
          "CMF", "VOL", "PAF", "KAG",     "BS:on",   "TRG:on"};
}

class NameSettingsApplyTest : public test::ChartWindowTest {
 protected:
  NameSettingsApplyTest() {
    for (int n = 1; n <= kNameAverages; ++n) settings.Averages[n].Period = 10 + n;
    settings.Items.TriggerLinesShown = settings.Items.BuySellLinesShown = true;
  }
  TPlotNameData settings;
  TGridLogoSettings gridLogo;
  RecordingSetters setters;
};

TEST_F(NameSettingsApplyTest, EveryDialogReachesTheSettersInOneOrder) {
  TNameData compared;
  TNameRecord record;
  record.Name = "Zeta";
  compared.SetRecord(record);
  const TNameData noName;
  Chart().SetChartKind(kChartIndicator);  // where the indicator dialog's items go
  struct Case {
    const char* dialog;
    std::function<void()> apply;
    std::string comparison;
  };
  const std::vector<Case> cases = {
      {"basic with a comparison",
       [&] { ApplyBasicDialog(model, setters, settings, gridLogo, compared); }, "COM:Zeta"},
      {"basic without one", [&] { ApplyBasicDialog(model, setters, settings, gridLogo, noName); },
       "COM:none"},
      {"indicator", [&] { ApplyIndicatorDialog(model, setters, settings, gridLogo); }, "COM:none"},
      {"diagram", [&] { ApplyDiagramDialog(model, setters, settings, gridLogo); }, "COM:none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    setters.calls.clear();
    c.apply();
    EXPECT_EQ(setters.calls, Expected(c.comparison));
  }
}

std::vector<std::string> Captions(const TChartData& chart) {
  std::vector<std::string> captions;
  for (const TTextData& text : chart.Texts)
    if (!text.Caption.empty()) captions.push_back(text.Caption);
  return captions;
}

// The indicator dialog over a price chart would put its indicators' legends
// there and draw nothing: a price chart takes only its grid and logo, and
// an indicator chart takes the indicators too.
TEST_F(NameSettingsApplyTest, TheIndicatorDialogsIndicatorsReachOnlyAnIndicatorChart) {
  model.SetScreenName(1, Name(1));
  model.PlotIndicatorChart(1, 1);  // the price above, the rate of change below
  model.ShowGrids();
  screen.Prepare();
  const struct {
    const char* chart;
    int index;
    bool takesMacd;
  } cases[] = {{"price", 1, false}, {"indicator", 2, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chart);
    model.SelectChart(c.index);
    TAskPlotIndic dialog;
    FillIndicator(dialog, model);
    dialog.IndicatorSettings.Items.Macd.Shown = true;
    dialog.GridLogoSettings.GridOn = !Chart(c.index).Settings().GridsShown;
    const std::size_t legends = Captions(Chart(c.index)).size();
    ApplyIndicatorDialog(model, model, dialog.IndicatorSettings, dialog.GridLogoSettings);
    EXPECT_EQ(Items(c.index).Macd.Shown, c.takesMacd);
    EXPECT_EQ(Captions(Chart(c.index)).size(), legends + (c.takesMacd ? 1 : 0));
    EXPECT_EQ(Chart(c.index).Settings().GridsShown, dialog.GridLogoSettings.GridOn);
  }
}

TEST_F(NameSettingsApplyTest, TheLinesDialogSetsLogoAndGridFirstAndTheLineFlagsLast) {
  Open();
  TAskPlotLines dialog;
  FillLines(dialog, model);
  dialog.Settings.TriggersShown = true;
  dialog.Texts[3].Caption = "Peak";
  dialog.Texts[3].Shown = true;
  ApplyLinesDialog(model, setters, dialog);
  EXPECT_EQ(setters.calls, (Calls{"LGO", "GRD", "BS:off", "TRG:on"}));
  EXPECT_EQ(Chart().Texts[3].Caption, "Peak");
}

// A pen as the recording canvas writes it: colour, width, style.
std::string PenCall(int32_t colour, int width, const char* style) {
  char text[40];
  std::snprintf(text, sizeof text, "Pen %06X %d %s", static_cast<unsigned>(colour), width, style);
  return text;
}

// The lines a recorded drawing drew with the pen given, as "horizontal"
// and "vertical".
std::set<std::string> LinesDrawnWith(const Calls& calls, const std::string& pen) {
  std::set<std::string> lines;
  bool inPen = false;
  for (const std::string& call : calls) {
    if (call.rfind("Pen ", 0) == 0) inPen = call == pen;
    int x1, y1, x2, y2;
    if (!inPen || std::sscanf(call.c_str(), "Line %d %d %d %d", &x1, &y1, &x2, &y2) != 4) continue;
    if (y1 == y2) lines.insert("horizontal");
    if (x1 == x2) lines.insert("vertical");
  }
  return lines;
}

// The Grid page of every chart dialog: the colour and style picked there
// reach both grid scales of the chart, and the grid is drawn in them
// across and down the plot.
TEST_F(NameSettingsApplyTest, EveryGridPageReachesBothGridScales) {
  Open();
  const int32_t colour = ChartColours(12);
  const std::string pen = PenCall(colour, 1, "dotted");
  struct Case {
    const char* dialog;
    std::function<void()> pickAndApply;
  };
  const std::vector<Case> cases = {
      {"basic",
       [&] {
         TAskPlotBasic d;
         FillBasic(d, model);
         d.SetGridLine(colour, psDash);
         ApplyBasicDialog(model, model, d.PlotSettings, d.GridLogoSettings, d.ComparisonName);
       }},
      {"indicator",
       [&] {
         TAskPlotIndic d;
         FillIndicator(d, model);
         d.SetGridLine(colour, psDash);
         ApplyIndicatorDialog(model, model, d.IndicatorSettings, d.GridLogoSettings);
       }},
      {"diagram",
       [&] {
         TAskPlotDiags d;
         FillDiagram(d, model);
         d.SetGridLine(colour, psDash);
         ApplyDiagramDialog(model, model, d.DiagramSettings, d.GridLogoSettings);
       }},
      {"lines",
       [&] {
         TAskPlotLines d;
         FillLines(d, model);
         d.SetGridLine(colour, psDash);
         ApplyLinesDialog(model, model, d);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    model.SetGrid(true, ChartColours(0), kGridDottedSquares);
    Drawn();
    c.pickAndApply();
    for (const TChartGridScale* grid : {&Chart().HorzGrid, &Chart().VertGrid}) {
      EXPECT_EQ(grid->LineColour, colour);
      EXPECT_EQ(grid->LineStyle, kGridPenDots);
    }
    EXPECT_EQ(LinesDrawnWith(Drawn(), pen), (std::set<std::string>{"horizontal", "vertical"}));
  }
}

// The colours picked on the trigger page reach every one of the chart's
// trigger lines, with their styles, and the line each draws takes them.
TEST_F(NameSettingsApplyTest, TheTriggerPagesColoursAndStylesReachEveryTriggerLine) {
  Open();
  TAskPlotLines dialog;
  FillLines(dialog, model);
  const int32_t high = ChartColours(12), low = ChartColours(13);
  dialog.SetTriggerLine(true, high, psDot);
  dialog.SetTriggerLine(false, low, psDash);
  ApplyLinesDialog(model, setters, dialog);
  for (const int n : {1, TChartData::kTriggers}) {
    SCOPED_TRACE(n);
    const TTriggerData& trigger = Chart().Triggers[n];
    EXPECT_EQ(trigger.HighColour, high);
    EXPECT_EQ(trigger.LowColour, low);
    EXPECT_EQ(trigger.HighStyle, psDot);
    EXPECT_EQ(trigger.LowStyle, psDash);
    EXPECT_EQ(trigger.Colour, trigger.IsHigh ? high : low);
    EXPECT_EQ(trigger.Style, trigger.IsHigh ? psDot : psDash);
  }
}

TEST_F(NameSettingsApplyTest, TheBasicCopiesComeBackUnchangedAndChangeNothing) {
  Open();
  Items().Candles.Shown = true;
  TAskPlotBasic dialog;
  FillBasic(dialog, model);
  EXPECT_EQ(dialog.GridLogoSettings, GridLogoOf(Chart()));
  Drawn();
  ApplyBasicDialog(model, model, dialog.PlotSettings, dialog.GridLogoSettings,
                   dialog.ComparisonName);
  EXPECT_TRUE(Drawn().empty()) << "nothing changed, so nothing is drawn again";
  EXPECT_TRUE(Items().Candles.Shown);
}

}  // namespace
}  // namespace tw
