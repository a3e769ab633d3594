#pragma once
// A chart window's model over an off-screen chart screen, with a Companies
// file of three generated names by 300 dates in a private Companies folder
// and a chart-name dialog that hands out its names.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/ScriptedUiPort.h"
#include "charting/ScreenFakes.h"
#include "chartwin/CompaniesNameLoader.h"
#include "chartwin/PlotChartModel.h"
#include "chartwin/ScreenFiles.h"
#include "companies/ChartPorts.h"
#include "data/Companies.h"
#include "data/CompaniesFileReading.h"
#include "data/DatePrices.h"
#include "services/GenSwitch.h"
#include "support/CompaniesGenerator.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw::test {

// The program-wide chart-name dialog: OK unless told otherwise, handing
// out the record it was given.
class FakeNameDialog : public TChartNameDialog {
 public:
  bool ok = true;
  TNameRecord chosen;
  std::vector<std::string> captions;
  int asked = 0;

  bool Execute() override {
    ++asked;
    return ok;
  }
  void SetCaptionOverride(const std::string& caption) override { captions.push_back(caption); }
  std::string ChosenName() const override { return chosen.Name; }
  TNameRecord NameData() const override { return chosen; }
  void UsePortfolioSource(const std::string&) override {}
  void UseCompaniesSource(const std::string&) override {}
  void SelectCompaniesName(const std::string&, const std::string&, const std::string&) override {}
  void SetNameAndCode(const std::string&, const std::string&) override {}
  void SelectPrevFile() override {}
  void SelectPrevName() override {}
  void SelectNextName() override {}
  void SelectNextFile() override {}
};

class ChartWindowTest : public ::testing::Test {
 protected:
  static constexpr int kDates = 300;

  ChartWindowTest() {
    DataPaths[fkCompanies] = dir.path().string();
    WriteBytes(dir / "shares.pr7", GenerateCompaniesBytes(3, kDates, false, 7));
    model.NameDialog = &names;
    model.Links.Repaint = [this] { ++repaints; };
    names.chosen = Name(1);
  }

  TNameRecord Name(int n) const { return CompaniesName(dir / "shares.pr7", n); }
  // The window as the Companies controller leaves a new one: name 1 in
  // place, the basic chart plotted, the screen shown and prepared.
  void Open(int kind = 1) {
    model.SetScreenName(1, Name(1));
    model.PlotBasicChart(kind);
    model.ShowGrids();
    screen.Prepare();
  }
  TChartData& Chart(int i = 1) { return screen.Chart(i); }
  TNameItemsRecord& Items(int i = 1) { return screen.Chart(i).NameItems[1].Items; }
  TAverageData& Average(int n, int i = 1) { return screen.Chart(i).NameItems[1].Averages[n]; }
  bool Ticked(TChartItem item) const { return model.Item(item).Checked; }
  bool Enabled(TChartItem item) const { return model.Item(item).Enabled; }
  // What the screen has drawn since the last call.
  std::vector<std::string> Drawn() {
    std::vector<std::string> calls = surface.Canvas.Calls();
    surface.Canvas.ClearCalls();
    return calls;
  }
  std::vector<std::string> Headings() const {
    std::vector<std::string> headings;
    for (const MessageRequest& message : ui.messages) headings.push_back(message.heading);
    return headings;
  }

  ProgramStateGuard state;
  TScopedChartPresets presets;
  ScriptedUiPort ui;
  TempDir dir;
  TGenSwitch gen;
  TFakeSurface surface{640, 480};
  TScreenData screen{&surface};
  TScreenTools tools{screen};
  TCompanies companies;
  TCompaniesNameLoader loader{companies};
  FakeNameDialog names;
  TPlotChartModel model{screen, tools, gen, loader};
  int repaints = 0;
};

}  // namespace tw::test
