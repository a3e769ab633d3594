// Every download dialog, on each of its pages and in each of its modes,
// offers each mnemonic letter once.
#include <gtest/gtest.h>

#include <filesystem>

#include "download/AddCodesRun.h"
#include "download/ConnectRun.h"
#include "download/DaysToUpdate.h"
#include "download/DownloadNameModel.h"
#include "download/DownloadTestEnv.h"
#include "download/ExternalSourceModel.h"
#include "download/FakeDialLine.h"
#include "download/LoadDays.h"
#include "download/ui/AddCodesDlg.h"
#include "download/ui/AddCodesGauge.h"
#include "download/ui/DaysToUpdateDlg.h"
#include "download/ui/DownloadNameDlg.h"
#include "download/ui/EnterNamesDlg.h"
#include "download/ui/ExternalSourceDlg.h"
#include "download/ui/HistoryFileDlg.h"
#include "download/ui/LoadDaysDlg.h"
#include "download/ui/MergeFilesDlg.h"
#include "download/ui/MergeGaugeDlg.h"
#include "download/ui/OptDownDlg.h"
#include "download/ui/RasConnDlg.h"
#include "download/ui/RasPasswordDlg.h"
#include "download/ui/SortingGauge.h"
#include "download/ui/WizOrvanite.h"
#include "support/TestFiles.h"
#include "support/ui/Mnemonics.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

class DownloadDialogMnemonicsTest : public ::testing::Test {
 protected:
  DownloadDialogMnemonicsTest() {
    down.setup.LoadAll();
    down.setup.MarkFirstRun();
    fs::create_directories(folder);
    test::WriteBytes(folder / "15032013.csv", "UNIV,120\r\n");
    test::WriteBytes(folder / "namelist.csv", "UNIV,Universal plc\r\n");
  }

  test::DownloadEnv down;
  fs::path folder = down.env.documents.path() / "feed";
};

TEST_F(DownloadDialogMnemonicsTest, TheOptionsAndTheDataSourceDialogOnEveryPage) {
  test::DownOptionsServices services{down.setup};
  test::ScriptedDownSwitch control{down.setup, down.lists};
  TOptDownDlg options(services, down.setup, control, nullptr);
  test::ExpectEachMnemonicOnce(options, "Download options");

  // Every column of a price file shows for a source of opening, closing,
  // high and low prices and volumes. (Delete mode disables every field,
  // and a disabled field takes no letter.)
  for (const std::uint8_t feed : {dfClose, dfOCHLV}) {
    TMasterFile record;
    record.DataFeed = feed;
    record.PriceFile.Layout = 1;
    TExternalSourceModel model(TExternalSourceModel::smAdd, record);
    TExternalSourceDlg source(nullptr);
    source.Load(model);
    test::ExpectEachMnemonicOnce(source, "Data source of feed " + std::to_string(feed));
  }

  for (const bool closePrices : {true, false}) {
    TWizOrvaniteModel model(closePrices, down.setup);
    TWizOrvanite wizard(model, nullptr);
    test::ExpectEachMnemonicOnce(wizard, "Data service wizard");
  }
}

TEST_F(DownloadDialogMnemonicsTest, TheListDialogsInEachMode) {
  TMasterFiles sources;
  sources.Count = 1;
  TMasterFile& s = sources.Sources[1];
  s.Name = "Feed";
  s.Path = folder.string();
  s.DateStyle = 3;
  s.PriceFile = {"", "csv", 1, 1, 1, 2, 2};
  s.NameFile = {"namelist", "csv", 1, 1, 1, 2, 2};
  for (const TNameMode mode : {nmAdd, nmEdit, nmDelete, nmPurge, nmUpdateList, nmUpdateFiles}) {
    TDownloadNameModel model{sources};
    model.DialogSource = 1;
    model.Mode = mode;
    model.ReferenceName = "15032013";
    model.Prepare();
    TDownloadNameDlg names(model, nullptr);
    test::ExpectEachMnemonicOnce(names, names.windowTitle().toStdString());
  }

  TDaysToUpdateModel days;
  days.Folder = folder.string();
  days.FileMask = "*.csv";
  days.DateStyle = 3;
  days.ReferenceName = "15032013";
  TDaysToUpdateDlg daysToUpdate(days, nullptr);
  test::ExpectEachMnemonicOnce(daysToUpdate, "Update list/files");

  TLoadDaysModel load;
  load.DaysAvailable = 3;
  load.Folder = folder.string();
  TLoadDaysDlg loadDays(load, nullptr);
  test::ExpectEachMnemonicOnce(loadDays, "Download prices files");

  for (const auto mode : {TAddCodesMode::AddCodes, TAddCodesMode::EditNames}) {
    TAddCodesDlg addCodes(mode, nullptr);
    test::ExpectEachMnemonicOnce(addCodes, addCodes.windowTitle().toStdString());
  }
  THistoryFileDlg history(MasterFiles, down.lists, nullptr);
  test::ExpectEachMnemonicOnce(history, "History file");
  test::ExpectEachMnemonicOnceIn<TMergeFilesDlg>("Merge files");
}

// The dialogs a run shows while it works: a connection, a log-in and the
// gauges. They are made but not shown, as showing starts their run. (The
// download's own run dialog adds no letter to the one of their shared
// frame.)
TEST_F(DownloadDialogMnemonicsTest, TheRunDialogsAndGauges) {
  test::FakeDialLine line;
  TConnectRun run(line, nullptr, TOptInternet{}, folder);
  TRasConnDlg connect(run, nullptr);
  EXPECT_TRUE(test::MnemonicClashesOnEveryPage(connect).empty());

  TPromptRequest request;
  request.TargetLabel = "WebSite:";
  request.Target = "prices.example.net";
  TRasPasswordDlg login(request, nullptr);
  test::ExpectEachMnemonicOnce(login, "Log-in");

  TEnterNamesDlg enterNames(nullptr);
  EXPECT_TRUE(test::MnemonicClashesOnEveryPage(enterNames).empty());
  TAddCodesGauge addCodes(nullptr);
  EXPECT_TRUE(test::MnemonicClashesOnEveryPage(addCodes).empty());
  TMergeGaugeDlg merge(nullptr);
  EXPECT_TRUE(test::MnemonicClashesOnEveryPage(merge).empty());
  TSortingGauge sorting(nullptr);
  EXPECT_TRUE(test::MnemonicClashesOnEveryPage(sorting).empty());
}

}  // namespace
}  // namespace tw
