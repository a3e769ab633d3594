/*
 * Checks that the splash service makes a window only through its MakeSplash function, keeps at
 * most one and ignores calls while there is none. The fake window logs its own making, calls and
 * end, so one list shows the whole life in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/Splash.h"

namespace tw {
namespace {

class FakeSplash : public TSplashWindow {
 public:
  explicit FakeSplash(std::vector<std::string>& log) : log_(log) { log_.push_back("shown"); }
  ~FakeSplash() override { log_.push_back("freed"); }
  void SetMax(int n) override { log_.push_back("max " + std::to_string(n)); }
  void Step() override { log_.push_back("step"); }
  void Repaint() override { log_.push_back("repaint"); }

 private:
  std::vector<std::string>& log_;
};

TEST(SplashService, TheSplashLivesFromShowToHideAndIsOnlyEverOne) {
  // Declared before the service, so it outlives any window, whose destructor still writes to it.
  std::vector<std::string> log;
  TSplashService splash;
  splash.StepSplash();  // none yet: nothing
  splash.ShowSplash();  // no maker: nothing shown
  EXPECT_FALSE(splash.SplashShown());

  splash.MakeSplash = [&] { return std::make_unique<FakeSplash>(log); };
  splash.ShowSplash();
  // Adds no second "shown" to the log, as the first window is still up.
  splash.ShowSplash();
  splash.SetSplashMax(3);
  splash.StepSplash();
  splash.RepaintSplash();
  EXPECT_TRUE(splash.SplashShown());
  splash.HideSplash();
  splash.HideSplash();
  splash.StepSplash();
  EXPECT_EQ(log, (std::vector<std::string>{"shown", "max 3", "step", "repaint", "freed"}));
}

}  // namespace
}  // namespace tw
