/*
 * Checks that BindScreenStatus passes the chart tools' texts on to a TGenSwitch. Status texts and
 * chart bar events go into one list, so their order can be checked as well as their number. A
 * second test runs the tools on a screen with no events bound.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charting/ScreenFakes.h"
#include "charting/ScreenTools.h"
#include "companies/ScreenStatus.h"
#include "services/GenSwitch.h"

namespace tw {
namespace {

TEST(ScreenStatusTest, ToolTextsReachTheMainWindowsStatusAndTheChartBarEventsFollow) {
  test::TScopedChartPresets presets;
  test::TFakeSurface surface(600, 400);
  TScreenData screen(&surface);
  screen.LayoutCharts();
  TGenSwitch gen;
  std::vector<std::string> calls;
  gen.OnStatusText = [&](const std::string& caption, const std::string& hint) {
    calls.push_back("status '" + caption + "' '" + hint + "'");
  };
  BindScreenStatus(screen, gen);
  // The Companies controller's chart bar, as a fake.
  screen.OnShowChartBar = [&] { calls.push_back("chart bar"); };
  screen.OnShowChartBar2 = [&] { calls.push_back("chart bar 2"); };

  TScreenTools tools(screen);
  tools.SetDrawLineMode(true);
  tools.SetDrawLineMode(false);
  // Switching on gives a text, then chart bar 2; switching off gives chart bar, then an empty
  // text. The assert ends the test before a shorter list is indexed.
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].rfind("status '", 0), 0u);
  EXPECT_NE(calls[0], "status '' ''");
  EXPECT_EQ(calls[1], "chart bar 2");
  EXPECT_EQ(calls[2], "chart bar");
  EXPECT_EQ(calls[3], "status '' ''");
}

TEST(ScreenStatusTest, AnUnboundScreenRunsItsToolsSilently) {
  test::TScopedChartPresets presets;
  test::TFakeSurface surface(600, 400);
  TScreenData screen(&surface);
  screen.LayoutCharts();
  TScreenTools tools(screen);
  tools.SetPercentChangeMode(true);
  tools.SetFindDatePriceMode(true);
  tools.SetPercentChangeMode(false);
  tools.SetFindDatePriceMode(false);
  EXPECT_FALSE(tools.AnyToolActive());
}

}  // namespace
}  // namespace tw
