// The chart window's screen names: editing them (items follow their
// names), the active-name step and the price-history download.
#include <string>
#include <vector>

#include "ChartWindowFixture.h"
#include "chartwin/PriceHistoryPort.h"
#include "chartwin/ScreenNamesModel.h"
#include "settings/MasterFiles.h"
#include "settings/SetupFile.h"
#include "support/FakeDownController.h"

namespace tw::test {
namespace {

// Checks the screen names through two replaced outside parts: the names dialog, whose answer
// EditTo supplies through a link, and the price-history download, which this class stands in for.
// The model applies the names the dialog leaves and moves each name's items to its new slot, which
// the tests read from the screen and from chart 1. For a download, the test sets the result
// beforehand and afterwards looks at the recorded requests and the repaint count.
class FakeHistory : public TPriceHistoryPort {
 public:
  TPriceHistoryResult result;
  std::vector<TPriceHistoryRequest> requests;
  TPriceHistoryResult Download(const TPriceHistoryRequest& request) override {
    requests.push_back(request);
    return result;
  }
};

class PlotChartNamesTest : public ChartWindowTest {
 protected:
  // Names 1 and 2 on a price chart: name 1's price line shown, name 2's
  // not, so that whose items are whose shows.
  void OpenTwoNames() {
    Open();
    model.SetScreenName(2, Name(2));
    screen.Chart(1).NameItems[2].Items.Price.Shown = false;
    ASSERT_TRUE(screen.Chart(1).NameItems[1].Items.Price.Shown);
  }
  // The dialog's OK with the names the edit leaves.
  void EditTo(const std::vector<TNameRecord>& names, int active = 1) {
    // Captures by copy, because the link stays set on the model after EditTo has returned and its
    // arguments are gone.
    model.Links.ShowScreenNames = [=](TScreenNamesModel& dialog) {
      // Empties all six slots first, so a shorter list removes names: EditTo({Name(3)}) leaves
      // slots 2 to 6 blank.
      for (int n = 1; n <= 6; ++n) ClearNameRecord(dialog.ScreenNames[n]);
      for (std::size_t i = 0; i < names.size(); ++i) dialog.ScreenNames[i + 1] = names[i];
      dialog.ActiveIndex = active;
      return true;
    };
    ASSERT_TRUE(model.EditScreenNames(false));
  }
  std::string ScreenName(int n) const { return screen.Names[n].Record().Name; }
  bool PriceShown(int n) const { return screen.Chart(1).NameItems[n].Items.Price.Shown; }

  FakeHistory history;
};

TEST_F(PlotChartNamesTest, ReorderedNamesTakeTheirItemsAlong) {
  OpenTwoNames();
  // Only the order changes, so name 1's price line has to turn up in slot 2 and name 2's hidden
  // one in slot 1.
  EditTo({Name(2), Name(1)}, 2);
  EXPECT_EQ(ScreenName(1), Name(2).Name);
  EXPECT_EQ(ScreenName(2), Name(1).Name);
  EXPECT_FALSE(PriceShown(1));
  EXPECT_TRUE(PriceShown(2));
  EXPECT_EQ(screen.GetActiveName(), 2);
  EXPECT_EQ(screen.Chart(1).Names[1].Record().Name, Name(2).Name) << "spread to the charts";
}

TEST_F(PlotChartNamesTest, ANameThatLeavesTakesItsItemsAndANewNameStartsEmpty) {
  OpenTwoNames();
  // Gives name 2 something to lose: if its items stayed with the slot, name 3 would show a price
  // line below.
  screen.Chart(1).NameItems[2].Items.Price.Shown = true;
  EditTo({Name(1), Name(3)});
  EXPECT_EQ(ScreenName(2), Name(3).Name);
  EXPECT_TRUE(PriceShown(1));
  EXPECT_FALSE(screen.Chart(1).NameItems[2].AnyItemShown());
  // Name 3 moves from slot 2 to slot 1 and must not pick up the price line name 1 had there.
  EditTo({Name(3)});
  EXPECT_EQ(ScreenName(1), Name(3).Name);
  EXPECT_EQ(ScreenName(2), "");
  EXPECT_FALSE(screen.Chart(1).NameItems[1].AnyItemShown()) << "name 3 had no items";
}

TEST_F(PlotChartNamesTest, CancelChangesNothing) {
  OpenTwoNames();
  model.Links.ShowScreenNames = [](TScreenNamesModel&) { return false; };
  EXPECT_FALSE(model.EditScreenNames(false));
  EXPECT_EQ(ScreenName(2), Name(2).Name);
  EXPECT_TRUE(PriceShown(1));
}

TEST_F(PlotChartNamesTest, TheNameStepMovesTheActiveNameWithinTheFilledSlots) {
  OpenTwoNames();
  // A step of -1 goes down the list, to the higher slot number.
  model.StepActiveName(-1);
  EXPECT_EQ(screen.GetActiveName(), 2);
  model.StepActiveName(-1);
  EXPECT_EQ(screen.GetActiveName(), 2) << "slot 3 is empty";
  model.StepActiveName(+1);
  // The first step up returns to slot 1, and this second one stays there instead of wrapping round
  // to the last name.
  model.StepActiveName(+1);
  EXPECT_EQ(screen.GetActiveName(), 1);
}

TEST_F(PlotChartNamesTest, TheDownloadGetsTheNamesAndReloadsUnlessItFailed) {
  OpenTwoNames();
  model.PriceHistory = &history;
  // A reload shows only in the repaint count, so the count is taken before each download.
  const int before = repaints;
  model.DownloadPriceHistory();
  ASSERT_EQ(history.requests.size(), 1u);
  EXPECT_EQ(history.requests[0].Names, (std::vector<std::string>{Name(1).Name, Name(2).Name}));
  EXPECT_EQ(history.requests[0].ActiveName, Name(1).Name);
  EXPECT_EQ(history.requests[0].CompaniesFile, "shares");
  EXPECT_GT(repaints, before) << "reloaded";
  history.result.Failed = true;
  const int afterFirst = repaints;
  model.DownloadPriceHistory();
  EXPECT_EQ(repaints, afterFirst) << "no reload after a failure";
}

TEST_F(PlotChartNamesTest, ACredentialsChangeMarksTheDownloadSettingsChanged) {
  Open();
  model.PriceHistory = &history;
  history.result.CredentialsChanged = true;
  // Cleared first, so that only the download can have set it.
  SetupFile().Changed(scDownload) = false;
  model.DownloadPriceHistory();
  EXPECT_TRUE(SetupFile().Changed(scDownload));
  SetupFile().Changed(scDownload) = false;
}

TEST_F(PlotChartNamesTest, TheHistoryItemShowsOnlyWithADownloadControllerAndAHistorySource) {
  // Leaves a single source, complete but for the controller, so that each check below turns on one
  // condition.
  MasterFiles.Clear();
  MasterFiles.InsertSource(1);
  MasterFiles.Sources[1].Name = "Prices";
  MasterFiles.Sources[1].Method = dmInternet;
  MasterFiles.Sources[1].HistsLocation = "/history";
  MasterFiles.CurrentSource = 1;
  model.UpdateHistoryItem();
  EXPECT_FALSE(model.Item(TChartItem::History).Visible) << "no download controller";
  std::vector<std::string> calls;
  FakeDownController down(calls);
  gen.DownSwitch = &down;
  model.UpdateHistoryItem();
  EXPECT_TRUE(model.Item(TChartItem::History).Visible);
  EXPECT_EQ(model.Item(TChartItem::History).Hint, "Download price history of share from Prices");
  // The controller is still there, so the missing history location alone must hide the item.
  MasterFiles.Sources[1].HistsLocation.clear();
  model.UpdateHistoryItem();
  EXPECT_FALSE(model.Item(TChartItem::History).Visible);
  // The fake controller is a local, so the pointer to it is dropped before it goes out of scope.
  gen.DownSwitch = nullptr;
}

}  // namespace
}  // namespace tw::test
