#include <gtest/gtest.h>

#include "settings/MainFormBounds.h"
#include "settings/SettingsTestEnv.h"
#include "settings/SetupFile.h"

namespace tw {
namespace {

// The window's place marks the settings changed only when it moved, so a
// run that changed nothing writes no file at its close.
TEST(MainFormBounds, OnlyARealMoveMarksTheSettingsChanged) {
  test::SettingsEnv env;
  MainFormPlacement = {false, 40, 30, 600, 800};
  SetupFile().OperChanged = false;
  SaveMainFormBounds({false, 40, 30, 600, 800});
  EXPECT_FALSE(SetupFile().OperChanged);

  SaveMainFormBounds({false, 50, 30, 600, 800});
  EXPECT_TRUE(SetupFile().OperChanged);
  EXPECT_EQ(MainFormPlacement.Left, 50);

  // Maximised, the flag is recorded and the normal bounds are kept for
  // the window's return.
  SetupFile().OperChanged = false;
  SaveMainFormBounds({true, 0, 0, 1024, 1280});
  EXPECT_TRUE(SetupFile().OperChanged);
  EXPECT_EQ(RestoreMainFormBounds(), (TMainFormPlacement{true, 50, 30, 600, 800}));
  SetupFile().OperChanged = false;
  SaveMainFormBounds({true, 0, 0, 1000, 1000});
  EXPECT_FALSE(SetupFile().OperChanged);
}

}  // namespace
}  // namespace tw
