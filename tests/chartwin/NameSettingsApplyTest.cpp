// A chart dialog's copies go back through the window's setters one at a
// time, logo and grid first, in the same order from every specify dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  void SetTriggers(bool on) override { calls.push_back(on ? "TRG:on" : "TRG:off"); }
};

Calls Expected(const std::string& comparison) {
  return {"LGO", "GRD", "PRI", "AVE1:11", "AVE2:12", "AVE3:13", "AVE4:14",  "AVE5:15",
          "HIG", "LOW", "STP", "ICH",     "CND",     "OCH",     comparison, "ROC",
          "MOM", "RSI", "MAC", "MEI",     "TRX",     "WLM",     "STO",      "MFI",
          "ARO", "ACD", "FOR", "CMF",     "VOL",     "PAF",     "KAG",      "TRG:on"};
}

class NameSettingsApplyTest : public test::ChartWindowTest {
 protected:
  NameSettingsApplyTest() {
    for (int n = 1; n <= kNameAverages; ++n) settings.Averages[n].Period = 10 + n;
    settings.Items.TriggerLinesShown = true;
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

TEST_F(NameSettingsApplyTest, TheLinesDialogSetsLogoAndGridFirstAndTheTriggersLast) {
  Open();
  TAskPlotLines dialog;
  FillLines(dialog, model);
  dialog.Settings.TriggersShown = true;
  dialog.Texts[3].Caption = "Peak";
  dialog.Texts[3].Shown = true;
  ApplyLinesDialog(model, setters, dialog);
  EXPECT_EQ(setters.calls, (Calls{"LGO", "GRD", "TRG:on"}));
  EXPECT_EQ(Chart().Texts[3].Caption, "Peak");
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
