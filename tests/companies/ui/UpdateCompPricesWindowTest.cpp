// The Companies price updater through the open prices window: the list's
// date goes in through the window's date column and the grid shows the
// prices; the window offers its update commands only where they can run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QToolButton>
#include <filesystem>

#include "base/Folders.h"
#include "base/Globals.h"
#include "base/ScriptedUiPort.h"
#include "companies/UpdateCompPrices.h"
#include "companies/ui/EnterCompPrices.h"
#include "companies/ui/EnterCompPricesGrid.h"
#include "controls/RunContext.h"
#include "data/CompaniesTestTable.h"
#include "data/DownloadList.h"
#include "data/SelectedList.h"
#include "services/GenSwitch.h"
#include "settings/MasterFiles.h"
#include "settings/OptOperation.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw::test {
namespace {

// The constructor body can use temp because members are built before it runs, and the destructor
// body closes the lists and clears the company table while all members still exist.
class UpdateCompPricesWindowTest : public ::testing::Test {
 protected:
  UpdateCompPricesWindowTest() {
    // Source 1 gets one download list with a single record, Beta at 7.5, dated 10Jan20. The tests
    // count on that name, price and date. Reload comes last, after the record and the date have
    // been written.
    MiscOper.MatchingFiles = false;
    MasterFiles.Clear();
    MasterFiles.Count = 1;
    MasterFiles.Sources[1].Name = "Prices";
    MasterFiles.Sources[1].Path = (temp / "source").string();
    MasterFiles.Sources[1].ListFile = "prices";
    TDownloadList& list = lists.Select(1);
    list.SetFileName(1);
    TDownloadRec record;
    record.Name = "Beta";
    record.Price = 7.5;
    list.AppendRecord();
    list.PutRecord(list.LastRecord(), record);
    list.SetListDate("10Jan20");
    lists.Reload(1);
  }
  ~UpdateCompPricesWindowTest() override {
    lists.Close();
    Companies().Clear();
  }
  void Open(const std::string& name) {
    MakeOpen(fkCompanies, temp / (name + ".pr7"));
    FillTable(*Companies().Prices, {"02Jan20", "03Jan20"},
              {{"Delta", "D", {100, 101}}, {"Beta", "", {3, 4}}});
  }
  // ReloadAll is program-wide, so it is set just around ReloadFromFile and put back at once.
  // Pending events run first, so the window has its size before the contents are loaded and drawn.
  static void Show(TEnterCompPrices& window) {
    window.resize(1000, 600);
    window.show();
    QApplication::processEvents();
    ReloadAll = true;
    window.ReloadFromFile();
    ReloadAll = false;
    window.ShowContents();
  }

  // Declared first and so destroyed last, after the lists, the message port and the temporary
  // folder.
  ProgramStateGuard state;
  TempDir temp;
  ScriptedUiPort ui;
  TSelectedList lists;
};

// The table starts with two dates and with Beta as its second name. The update has to add 10Jan20
// as date 3 and put the list's 7.5 in Beta's row, so cell (2, 3) shows 7.50. No message may appear
// on the way.
TEST_F(UpdateCompPricesWindowTest, TheListsDateGoesInThroughTheWindowsDateColumn) {
  Open("mine");
  TEnterCompPrices window(Companies());
  Show(window);
  TUpdateCompPrices updater(GenSwitch(), Companies());
  window.SetInteractive(true);
  TRunContext context;
  context.Source = 1;
  lists.Select(1);
  updater.FromDownloadList(context, window, lists.Day());

  const TDatePrices& table = *Companies().Prices;
  ASSERT_EQ(table.DateCount, 3);
  EXPECT_EQ(window.Prices().CurrentDate(), "10Jan20");
  EXPECT_THAT(window.Prices().HeaderText(3), ::testing::HasSubstr("10Jan20"));
  EXPECT_THAT(window.Prices().PriceCell(2, 3), ::testing::HasSubstr("7.50"));
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(UpdateCompPricesWindowTest, TheUpdateCommandsNeedNamesDatesAndNoIndexFile) {
  const struct {
    const char* file;
    bool withDates;
    bool upload;
    bool download;
  } cases[] = {
      {"mine", true, true, true}, {"mine", false, true, false}, {"RPI", true, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + (c.withDates ? " with dates" : " without dates"));
    Open(c.file);
    // Taking date 1 away until none is left keeps the file name the same, so this case differs
    // from the first by its dates alone.
    if (!c.withDates)
      while (Companies().Prices->DateCount > 0) Companies().Prices->DeleteDate(1);
    TEnterCompPrices window(Companies());
    // Both commands have a handler in every case, so a difference in their enabled state can come
    // from the file name or the dates alone.
    window.OnUpload = [] {};
    window.OnDownload = [] {};
    Show(window);
    window.UpdateCommands();
    EXPECT_EQ(window.Button("Upload")->isEnabled(), c.upload);
    EXPECT_EQ(window.Button("Download")->isEnabled(), c.download);
  }
}

}  // namespace
}  // namespace tw::test
