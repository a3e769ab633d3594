// "Download Price History" over the open Companies file and two sources'
// download lists: the code found in the chosen source's list and stored,
// the file name following the source, an Independent source refused
// before anything is downloaded, and a history fetched from a local server
// and copied into the Companies file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include "base/Folders.h"
#include "companies/CopyDatesValues.h"
#include "data/Companies.h"
#include "data/CompaniesTestTable.h"
#include "data/CompaniesTextFile.h"
#include "data/SelectedList.h"
#include "download/HistoryCopy.h"
#include "download/PollRunHost.h"
#include "download/ThreadServer.h"
#include "download/ui/HistoryFileDlg.h"
#include "services/GenSwitch.h"
#include "shell/DataDocuments.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// Picks an item as a user would. setCurrentIndex does not emit activated, which Qt keeps for the
// user's own choice, so it is emitted by hand, after the index is set so that handlers read the
// new one.
void Choose(QComboBox* box, int index) {
  box->setCurrentIndex(index);
  emit box->activated(index);
}

// Source 1 "Kestrel Data" fetches histories from the local server and
// lists Heron Foods as HF.; source 2 "Teletext" is Independent and lists
// it as HFT. The open Companies file "heron" holds Heron Foods without a
// code and Acme as ACM.
class HistoryFileDlgTest : public ::testing::Test {
 protected:
  // The order matters: the data folders and the sources must exist before MakeList fills in the
  // sources' paths and OpenCompanies writes its file into the Companies folder.
  HistoryFileDlgTest() {
    for (int kind : {fkPortfolio, fkCompanies, fkBank}) {
      DataPaths[kind] = (temp / std::to_string(kind)).string();
      fs::create_directories(DataPaths[kind]);
    }
    SetProgPath(temp / "program");
    GenSwitch().Documents = &documents;
    MasterFiles.Clear();
    MasterFiles.Count = 2;
    MasterFiles.CurrentSource = 1;
    TMasterFile& web = MasterFiles.Sources[1];
    web.Name = "Kestrel Data";
    web.Method = dmInternet;
    web.WebSite = server.Origin();
    // With [URL] standing for the web site, histories are requested under /hist on the local
    // server, for example /hist/HF_.csv.
    web.HistsLocation = "[URL]/hist";
    web.PriceFile.Extension = "csv";
    // The second source starts as a full copy of the first, so only its name and method differ
    // here. MakeList then gives each its own folder.
    MasterFiles.Sources[2] = web;
    MasterFiles.Sources[2].Name = "Teletext";
    MasterFiles.Sources[2].Method = dmIndependent;
    MakeList(1, "HF.");
    MakeList(2, "HFT");
    OpenCompanies();
  }
  // This body runs before the members are destroyed, so the lists are closed while their folder
  // still exists, and the global Documents pointer is cleared before the object it points to goes.
  ~HistoryFileDlgTest() override {
    lists.Close();
    Companies().Clear();
    GenSwitch().Documents = nullptr;
    ForgetCurrent(fkCompanies);
    SetProgPath();
  }

  // Writes a one-entry list for source n. The list is closed and deselected afterwards, so the
  // dialog has to select the source's list itself.
  void MakeList(int n, const std::string& code) {
    TMasterFile& source = MasterFiles.Sources[n];
    source.Path = (temp / ("source" + std::to_string(n))).string();
    source.ListFile = "prices";
    TDownloadList& list = lists.Select(n);
    TDownloadRec record;
    record.Code = code;
    record.Name = "Heron Foods";
    list.AppendRecord();
    // The record just appended is the last one, so the entry is put there.
    list.PutRecord(list.LastRecord(), record);
    list.Close();
    list.Deselect();
  }
  // The table is written to disc and loaded as a file, which makes "heron" the current Companies
  // file. This is a separate void function because a failing ASSERT returns from its function,
  // which a constructor does not allow.
  void OpenCompanies() {
    auto table = std::make_unique<TDatePrices>();
    test::FillTable(*table, {"06Jan20", "07Jan20"},
                    {{"Acme", "ACM", {1, 2}}, {"Heron Foods", "", {3, 4}}});
    const fs::path path = fs::path(DataPaths[fkCompanies]) / "heron.pr7";
    test::WriteBytes(path, CompaniesTextBytes({}, false, *table).Bytes);
    ASSERT_TRUE(GenSwitch().Files.LoadFileQuiet(fkCompanies, path.string()));
  }
  static std::string StoredCode(const std::string& name) {
    return Companies().Prices->Names[Companies().IndexOfName(name)].Code;
  }
  static std::vector<double> PricesOf(const std::string& name) {
    const TDatePrices& table = *Companies().Prices;
    std::vector<double> prices;
    // Dates count from 1 up to and including DateCount. The name must be one the table holds.
    for (int s = 1; s <= table.DateCount; ++s)
      prices.push_back(table.ValueAt(kSeriesClose, Companies().IndexOfName(name), s));
    return prices;
  }

  test::ProgramStateGuard state;
  ScriptedUiPort ui;
  test::TempDir temp;
  TSelectedList lists;
  // The documents keep a reference to the lists, so they are declared after them and destroyed
  // before them.
  TDataDocuments documents{lists};
  // The second figure after each date, 81 and 91, is the one that PricesOf later reads as the
  // close.
  test::ThreadServer server{"08Jan20,80,81,82,79,100\r\n09Jan20,90,91,92,89,100\r\n"};
};

TEST_F(HistoryFileDlgTest, TheCodeComesFromTheChosenSourcesListAndTheSourceChangesOnlyTheFile) {
  THistoryFileDlg dialog(MasterFiles, lists, nullptr);
  dialog.Prepare({"Acme", "Heron Foods"}, "Heron Foods");
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Download Price History");
  EXPECT_EQ(dialog.NameBox()->currentText(), "Heron Foods");
  // The "-" entry for no source comes first, so an index in the box equals the source's number.
  ASSERT_EQ(dialog.SourceBox()->count(), 3);
  EXPECT_EQ(dialog.SourceBox()->itemText(0), "-");
  EXPECT_EQ(dialog.SourceBox()->currentText(), "Kestrel Data") << "the current source";
  EXPECT_EQ(dialog.CodeText(), "HF.");
  // The full stop of the code becomes an underscore in the file name: HF. gives HF_.csv.
  EXPECT_EQ(dialog.FileText(), "HF_.csv");
  // Preparing the dialog is enough to store the code found in the list, which also leaves the
  // Companies file unsaved.
  EXPECT_EQ(StoredCode("Heron Foods"), "HF.");
  EXPECT_FALSE(Current(fkCompanies).Saved);

  // Source 2 lists the same company as HFT, but a code already stored is not replaced by another
  // source's.
  Choose(dialog.SourceBox(), 2);
  EXPECT_EQ(dialog.CodeText(), "HF.") << "the code stays";
  EXPECT_EQ(dialog.FileText(), "-") << "no histories from an Independent source";
  Choose(dialog.SourceBox(), 0);
  Choose(dialog.NameBox(), 0);
  EXPECT_EQ(dialog.CodeText(), "ACM") << "the stored code, with no source";
  EXPECT_EQ(dialog.FileText(), "-");
  Choose(dialog.SourceBox(), 1);
  EXPECT_EQ(dialog.FileText(), "ACM.csv");
  EXPECT_EQ(dialog.CodeText(), "ACM");
}

TEST_F(HistoryFileDlgTest, AnIndependentSourceIsRefusedBeforeAnythingIsDownloaded) {
  THistoryFileDlg dialog(MasterFiles, lists, nullptr);
  // The objects hold references to those declared above them, so this order also makes them go in
  // a valid order at the end of the test.
  TPollDriver driver;
  THttpFetch fetch{driver};
  TAlwaysOnLine line;
  TPollRunHost host{driver};
  TOptInternet connection;
  TDialupDlg dialup{host, line, fetch, nullptr, connection, MasterFiles};
  TCompaniesHistoryCopy copy;
  TDownHistoryDlg history(dialog, dialup, copy, MasterFiles);
  history.CompaniesFile = "heron";
  std::vector<std::string> pathsAtRefusal;
  // Execute does not return until the dialog closes, so the clicks are queued beforehand and run
  // from the dialog's own event loop.
  QTimer::singleShot(0, &dialog, [&] {
    Choose(dialog.SourceBox(), 2);
    dialog.OkButton()->click();
    EXPECT_TRUE(dialog.isVisible());
    // The requests are copied at this point because the second OK, with source 1, does reach the
    // server.
    pathsAtRefusal = server.Paths();
    Choose(dialog.SourceBox(), 1);
    dialog.OkButton()->click();
  });

  const TDownloadOutcome outcome = history.Execute({"Acme", "Heron Foods"}, "Heron Foods");

  EXPECT_TRUE(pathsAtRefusal.empty());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].heading, "Cannot Download");
  EXPECT_EQ(ui.messages[0].text, "Download method for Teletext is not Internet");
  EXPECT_FALSE(outcome.Failed);
  EXPECT_EQ(server.Paths(), std::vector<std::string>{"/hist/HF_.csv"});
  // The two stored closes, 3 and 4, stay, and the two fetched days are added after them.
  EXPECT_EQ(PricesOf("Heron Foods"), (std::vector<double>{3, 4, 81, 91}));
  EXPECT_EQ(dialog.NameBox()->count(), 0) << "the names go when it closes";
}

TEST_F(HistoryFileDlgTest, AHistoryThatLeavesPricesOutOrFindsNoNameSaysSo) {
  struct Case {
    std::string name;
    std::string prices;
    std::string heading;
  };
  // The first history has a good day followed by one with prices of 2e12, which are left out and
  // reported. The second has good prices but a name that the file does not hold.
  const Case cases[] = {
      {"Heron Foods", "08Jan20,80,81,82,79,100\r\n09Jan20,2e12,2e12,2e12,2e12,100\r\n",
       "Prices Not Copied"},
      {"Nobody", "08Jan20,80,81,82,79,100\r\n", "Name Not Found"},
  };
  for (const Case& c : cases) {
    const fs::path history = temp / "HF_.csv";
    test::WriteBytes(history, c.prices);
    // Messages pile up over the cases, so each case checks that exactly one was added and looks at
    // the last.
    const std::size_t before = ui.messages.size();
    TCompaniesHistoryCopy().CopyHistoryFile("heron", history, c.name);
    ASSERT_EQ(ui.messages.size(), before + 1) << c.name;
    EXPECT_EQ(ui.messages.back().heading, c.heading);
  }
}

TEST_F(HistoryFileDlgTest, CancelDownloadsNothing) {
  THistoryFileDlg dialog(MasterFiles, lists, nullptr);
  THistoryChoice choice;
  // Choose waits for the user, so the Cancel click is queued before it is called.
  QTimer::singleShot(0, &dialog, [&dialog] { dialog.CancelButton()->click(); });
  EXPECT_FALSE(dialog.Choose({"Heron Foods"}, "Heron Foods", choice));
  EXPECT_TRUE(server.Paths().empty());
}

}  // namespace
}  // namespace tw
