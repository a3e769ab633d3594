// "Download prices files" over its model: the days offered with those not
// yet downloaded chosen, the box and the counts following the clicks, and
// OK refused while no day is chosen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "base/Clock.h"
#include "download/ui/LoadDaysDlg.h"
#include "settings/SettingsTestEnv.h"

namespace tw {
namespace {

using namespace std::chrono_literals;

// Tuesday 19 March 2013 at 19:00.
struct FixedClock {
  FixedClock() {
    SetClock([] { return MakeLocalTime(2013, 3, 19, 19, 0); });
  }
  ~FixedClock() { SetClock({}); }
};

// Files ready from 18:30 the next day: Monday's, Friday's and Thursday's
// files are offered, Friday's already downloaded.
TLoadDaysModel ThreeDays(const std::filesystem::path& folder) {
  TLoadDaysModel model;
  model.DaysAvailable = 3;
  model.TimeReady = 18h + 30min;
  model.Folder = folder.string();
  test::WriteBytes(folder / "15032013.csv", "x");
  return model;
}

class LoadDaysDlgTest : public ::testing::Test {
 protected:
  LoadDaysDlgTest() {
    dialog.show();
    QApplication::setActiveWindow(&dialog);
  }

  std::vector<bool> Selection() const {
    std::vector<bool> selected;
    for (int i = 0; i < dialog.DaysBox()->count(); ++i)
      selected.push_back(dialog.DaysBox()->item(i)->isSelected());
    return selected;
  }
  QString Counts() const {
    return dialog.CountText(0) + " " + dialog.CountText(1) + " " + dialog.CountText(2);
  }

  test::SettingsEnv env;
  FixedClock clock;
  TLoadDaysModel model = ThreeDays(env.documents.path());
  TLoadDaysDlg dialog{model, nullptr};
};

TEST_F(LoadDaysDlgTest, TheDaysNotYetDownloadedAreChosenAndTheBoxFollowsTheClicks) {
  EXPECT_EQ(dialog.windowTitle(), "Download prices files");
  ASSERT_EQ(dialog.DaysBox()->count(), 3);
  EXPECT_EQ(dialog.DaysBox()->item(0)->text(), "18032013.csv");
  EXPECT_EQ(Selection(), (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(dialog.LoadAllBox()->isChecked());
  EXPECT_EQ(Counts(), "3 1 2");

  dialog.DaysBox()->item(1)->setSelected(true);
  EXPECT_FALSE(dialog.LoadAllBox()->isChecked());
  EXPECT_EQ(Counts(), "3 0 3");
  EXPECT_TRUE(model.Selected(1));

  dialog.DaysBox()->clearSelection();
  EXPECT_EQ(Counts(), "3 3 0");
  dialog.LoadAllBox()->click();
  EXPECT_EQ(Selection(), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(Counts(), "3 1 2");

  dialog.OkButton()->click();
  EXPECT_EQ(dialog.result(), mrOk);
  EXPECT_EQ(model.Files, (std::vector<std::string>{"18032013.csv", "14032013.csv"}));
}

TEST_F(LoadDaysDlgTest, OkWithNothingChosenSaysSelectDateAndStays) {
  dialog.DaysBox()->clearSelection();
  dialog.OkButton()->setFocus();
  dialog.OkButton()->click();
  EXPECT_TRUE(dialog.isVisible());
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].heading, "Select Date");
  EXPECT_EQ(env.port.messages[0].text, "No date has been selected");
  EXPECT_EQ(dialog.focusWidget(), dialog.DaysBox());
}

}  // namespace
}  // namespace tw
