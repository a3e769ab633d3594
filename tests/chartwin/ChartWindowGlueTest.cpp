// What joins a chart window to the program: the controller's notices, the
// status texts, the presentation options and the names' prices.
#include <filesystem>

#include "chartwin/ChartWindowFixture.h"
#include "chartwin/ChartWindowLinks.h"
#include "companies/CompSwitch.h"
#include "companies/CompSwitchFakes.h"
#include "services/ControllerNotices.h"

namespace tw {
namespace {

using test::ChartWindowTest;

// The main window's side of the Companies controller's notices.
class FakeMainWindow {
 public:
  // Moves the program-wide notices aside before putting its own in place; the destructor moves
  // them back. The handlers hold this object's address, so they must not stay installed after it
  // is gone.
  FakeMainWindow() : saved_(std::move(CompNotices())) {
    TCompNotices& notices = CompNotices();
    notices.OnShowChartBar = [this] { log.push_back("chart bar"); };
    notices.OnShowChartBar2 = [this] { log.push_back("chart bar 2"); };
    notices.OnAutoPlotChanged = [this](bool on) { log.push_back(on ? "AutoPlot" : "no AutoPlot"); };
    notices.OnPauseChanged = [this](bool on) { log.push_back(on ? "Pause" : "no Pause"); };
  }
  ~FakeMainWindow() { CompNotices() = std::move(saved_); }

  std::vector<std::string> log;

 private:
  TCompNotices saved_;
};

TEST_F(ChartWindowTest, ChartBarEventsAndNoticesReachTheMainWindowThroughTheController) {
  FakeMainWindow main;
  test::FakeCompWindows windows;
  TCompSwitch comp{gen, companies, windows, {.ChartName = &names}};
  LinkToController(model, comp);
  std::vector<std::string> status;
  // Collects the texts the chart screen sends out through the program's general switch.
  gen.OnStatusText = [&status](const std::string& text, const std::string&) {
    status.push_back(text);
  };
  Open(1);
  model.Activate();
  screen.ShowStatus("10.0 % pa");  // the measuring tool
  screen.ClearStatus();
  model.Close();
  // The whole log is compared, so the order counts and an extra or repeated notice fails too.
  // Closing the window has to leave AutoPlot and Pause reported as off.
  EXPECT_EQ(main.log, (std::vector<std::string>{"chart bar", "chart bar 2", "chart bar",
                                                "no AutoPlot", "no Pause"}));
  // The measuring text must be the first to arrive, so opening and activating the window may send
  // no status text before it.
  EXPECT_EQ(status.front(), "10.0 % pa");
}

TEST_F(ChartWindowTest, HeadersTheOptionsTurnOnAreStillOnWhenTheScreenIsLoadedAgain) {
  // Screen files go to the private folder, where the second model finds headers.sc1 further down.
  DataPaths[fkScreen] = dir.path().string();
  Open(1);
  // Full headers must be off at first, or the check after ApplyChartOptions would prove nothing.
  ASSERT_FALSE(screen.Settings().FullHeader);
  ChartDesign.SecondaryFullHeader = true;
  ChartDesign.LineWidth = 2;
  model.ApplyChartOptions();
  EXPECT_TRUE(screen.Settings().FullHeader);
  EXPECT_EQ(screen.Settings().LineThickness, 2);
  ASSERT_TRUE(model.SaveScreenByName("headers"));

  // A second screen with its own tools and model, so no screen settings are carried over in memory
  // from the first.
  test::TFakeSurface otherSurface{640, 480};
  TScreenData other{&otherSurface};
  TScreenTools otherTools{other};
  TPlotChartModel reloaded{other, otherTools, gen, loader};
  ASSERT_TRUE(reloaded.LoadScreenFile(dir / "headers.sc1"));
  EXPECT_TRUE(other.Settings().FullHeader);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ChartWindowTest, ReloadingPricesNamesInOneMessageTheNamesWhoseFilesAreGone) {
  Open(1);
  TNameRecord gone = Name(2);
  gone.FileName = "sold";
  // Name 2 gets a file of its own, a copy of the shares file, so that its prices can be loaded
  // first and the file removed afterwards without touching name 1.
  test::WriteBytes(dir / "sold.pr7", test::ReadBytes(dir / "shares.pr7"));
  model.SetScreenName(2, gone);
  std::filesystem::remove(dir / "sold.pr7");
  TNameRecord elsewhere = Name(3);
  elsewhere.FileName = "../shares";  // not a plain base name: never looked for
  model.SetScreenName(3, elsewhere);

  // The reload reports success although two of the three names fail. Both failures share one
  // message, and name 1, whose file is still there, is left out of it.
  EXPECT_TRUE(model.ReloadPrices());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].heading, "Prices Not Reloaded");
  const std::string& text = ui.messages[0].text;
  EXPECT_NE(text.find(gone.Name + "  [sold]"), std::string::npos) << text;
  EXPECT_NE(text.find(elsewhere.Name), std::string::npos) << text;
  EXPECT_EQ(text.find(Name(1).Name), std::string::npos) << "name 1 reloaded";
  // A failed reload must not empty the name: the 300 dates read before the file was removed are
  // still there.
  EXPECT_EQ(screen.Names[2].Record().DateCount, kDates) << "keeps the prices it had";
  EXPECT_TRUE(Chart().Settings().Drawable);
}

}  // namespace
}  // namespace tw
