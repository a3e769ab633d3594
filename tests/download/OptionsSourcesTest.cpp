#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "download/DownloadTestEnv.h"
#include "download/OptionsSources.h"
#include "support/FaultyFileOps.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using Model = TExternalSourceModel;

// A source as the data-source dialog would make it.
TMasterFile HandSource(const char* name, std::uint8_t method = dmIndependent) {
  TMasterFile source;
  TMasterFiles::ClearSource(source);
  source.Name = name;
  source.ListFile = "list";
  source.Prefix = "abc";
  source.Path = "/prices";
  source.Method = method;
  source.PriceFile.Layout = 1;
  return source;
}

class OptionsSourcesTest : public ::testing::Test {
 protected:
  OptionsSourcesTest() { host.Shown(); }

  // Names of the sources in order.
  static std::string Order() {
    std::string names;
    for (int n = 1; n <= MasterFiles.Count; ++n)
      names += (n > 1 ? "," : "") + MasterFiles.Sources[n].Name;
    return names;
  }

  test::DownloadEnv down;
  test::ScriptedDownSwitch control{down.setup, down.lists};
  test::DownOptionsServices services{down.setup};
  TOptDownHost host{services, down.setup, down.lists};
  // The dialog's answer: the record it closes with, or nothing for Cancel.
  std::function<std::optional<TMasterFile>(const Model&)> dialog;
  std::vector<int> dialogModes;
  TOptionsSourcesModel page{host, control, [this](Model& model) {
                              dialogModes.push_back(model.Mode());
                              const std::optional<TMasterFile> answer =
                                  dialog ? dialog(model) : std::nullopt;
                              if (!answer) return false;
                              model.Leave(TSourceControl::Name, answer->Name);
                              model.Leave(TSourceControl::Prefix, answer->Prefix);
                              model.Leave(TSourceControl::Password, answer->Password);
                              if (answer->Method == dmInternet) model.ChooseMethod("Internet");
                              model.Leave(TSourceControl::ListFile, answer->ListFile);
                              model.Leave(TSourceControl::Path, answer->Path);
                              model.ChooseLayout(false, answer->PriceFile.Layout - 1);
                              return model.Ok();
                            }};
};

TEST_F(OptionsSourcesTest, TheGridShowsEachSourceAndAnEmptyRowWhileThereIsRoom) {
  test::DefineSources({"A", "B"});
  MasterFiles.Sources[1].PriceFile = {"", "csv", 1};
  MasterFiles.Sources[2].PriceFile = {"", "pric", 3};
  MasterFiles.Sources[2].Path = "/data/b";
  MasterFiles.Sources[2].ListFile = "blist";
  EXPECT_EQ(page.Rows(),
            (std::vector<TSourceRow>{
                {"A", "csv", "", "", "Comma"}, {"B", "pric", "/data/b", "blist", "Fixed"}, {}}));
  EXPECT_EQ(page.PanelText(), "1:2[5]");
  EXPECT_EQ(page.PanelHint(), "Highlighted row is 1; number of entries is 2; max entries is 5");

  struct StateCase {
    int row;
    bool edit, up, down;
  };
  for (const StateCase c : {StateCase{1, true, false, true}, StateCase{2, true, true, false},
                            StateCase{3, false, false, false}}) {
    page.SelectRow(c.row);
    EXPECT_EQ(page.EditEnabled(), c.edit) << c.row;
    EXPECT_EQ(page.UpEnabled(), c.up) << c.row;
    EXPECT_EQ(page.DownEnabled(), c.down) << c.row;
  }
  page.SelectRow(9);
  EXPECT_EQ(page.Row(), 3);
  EXPECT_TRUE(page.AddEnabled() && page.SortEnabled());

  test::DefineSources({"A", "B", "C", "D", "E"});
  EXPECT_EQ(page.Rows().size(), 5u);
  EXPECT_FALSE(page.AddEnabled());
  dialog = [](const Model&) { return HandSource("F"); };
  page.Add();
  EXPECT_TRUE(dialogModes.empty());
  page.AddPreset();
  EXPECT_EQ(Order(), "A,B,C,D,E");
  EXPECT_TRUE(down.env.port.messages.empty());
}

struct AddCase {
  char order;
  int row;
  std::string after;
  int rowAfter;
};

TEST_F(OptionsSourcesTest, ANewSourceStandsAtTheHighlightedRowInTheUsersOrder) {
  const AddCase cases[] = {
      {'M', 1, "New,B,A", 1},
      {'M', 2, "B,New,A", 2},
      {'M', 3, "B,A,New", 4},  // the new last source: on to the empty row
      {'A', 1, "B,A,New", 4},  // OK sorts
  };
  dialog = [](const Model&) { return HandSource("New"); };
  for (const AddCase& c : cases) {
    SCOPED_TRACE(std::string(1, c.order) + std::to_string(c.row));
    test::DefineSources({"B", "A"});
    MasterFiles.SortOrder = c.order;
    MasterFiles.CurrentSource = 2;
    host.Flags = {};
    down.notices.clear();
    page.SelectRow(c.row);
    EXPECT_EQ(page.Add(), TSourcesNext::Stay);
    EXPECT_EQ(Order(), c.after);
    EXPECT_EQ(page.Row(), c.rowAfter);
    EXPECT_EQ(MasterFiles.Sources[MasterFiles.CurrentSource].Name, "A");
    EXPECT_TRUE(host.Flags.Settings && host.Flags.Sources);
    EXPECT_EQ(down.notices, (std::vector<std::string>{"list", "sources"}));
  }
  EXPECT_EQ(dialogModes, std::vector<int>(4, Model::smAdd));
}

TEST_F(OptionsSourcesTest, TheFirstSourceIsTheNormalOneAndACancelledDialogAddsNothing) {
  MasterFiles.Clear();
  page.Add();
  EXPECT_EQ(MasterFiles.Count, 0);
  EXPECT_TRUE(down.notices.empty());
  EXPECT_FALSE(host.Flags.Any());

  dialog = [](const Model&) { return HandSource("Only"); };
  page.Add();
  EXPECT_EQ(MasterFiles.Count, 1);
  EXPECT_EQ(MasterFiles.CurrentSource, 1);
}

TEST_F(OptionsSourcesTest, ANewSourceOfTheGenericPrefixSwitchesToUpdatingByCode) {
  struct CodeCase {
    const char* name;
    const char* prefix;
    bool byCode;
  };
  for (const CodeCase c : {CodeCase{"Hand", "cmp", true}, CodeCase{"Zevu3000", "cmp", false},
                           CodeCase{"Hand", "abc", false}}) {
    SCOPED_TRACE(std::string(c.name) + " " + c.prefix);
    MasterFiles.Clear();
    MiscDown.UpdateByCode = false;
    host.Flags = {};
    dialog = [&c](const Model&) {
      TMasterFile source = HandSource(c.name);
      source.Prefix = c.prefix;
      return source;
    };
    page.Add();
    EXPECT_EQ(MiscDown.UpdateByCode, c.byCode);
    EXPECT_EQ(host.Flags.Matching, c.byCode);
  }
}

TEST_F(OptionsSourcesTest, AnInternetSourceOffersTheInternetPageWhenTheConnectionIsIncomplete) {
  MasterFiles.Clear();
  ActiveConnection.NeverDial = false;
  ActiveConnection.Server = "-";
  dialog = [](const Model&) { return HandSource("Web", dmInternet); };
  down.env.port.QueueAnswer(mrYes);
  EXPECT_EQ(page.Add(), TSourcesNext::InternetPage);
  down.env.port.QueueAnswer(mrNo);
  page.SelectRow(1);
  EXPECT_EQ(page.Edit(), TSourcesNext::Stay);
  EXPECT_EQ(down.Headings(),
            (std::vector<std::string>{"Internet Connection", "Internet Connection"}));

  ActiveConnection.NeverDial = true;
  EXPECT_EQ(page.Open(), TSourcesNext::Stay);  // edits the highlighted source
  dialog = [](const Model&) { return HandSource("Local"); };
  page.SelectRow(2);
  EXPECT_EQ(page.Open(), TSourcesNext::Stay);  // adds on the empty row
  EXPECT_EQ(Order(), "Web,Local");
  EXPECT_EQ(down.env.port.messages.size(), 2u);
}

TEST_F(OptionsSourcesTest, AnEditedSourceIsCopiedBackWithItsTypeOfData) {
  test::DefineSources({"A", "Service"});
  TMasterFiles::SetOrvaniteOchlvSource(MasterFiles.Sources[2]);
  const TMasterFile before = MasterFiles.Sources[2];
  page.SelectRow(2);
  page.Edit();  // cancelled
  EXPECT_EQ(MasterFiles.Sources[2], before);
  EXPECT_TRUE(down.notices.empty());

  dialog = [](const Model& model) {
    TMasterFile edited = model.Source();
    edited.Password = "changed";
    return edited;
  };
  page.Edit();
  TMasterFile expected = before;
  expected.Password = "changed";
  EXPECT_EQ(MasterFiles.Sources[2], expected);
  EXPECT_EQ(dialogModes, (std::vector<int>{Model::smEdit, Model::smEdit}));
  EXPECT_EQ(down.notices, std::vector<std::string>{"list"});
  EXPECT_TRUE(host.Flags.Settings);
}

struct DeleteCase {
  bool confirmed;   // the data-source dialog's "Delete"
  bool windowOpen;  // the source's list window
  int answer;       // to "Delete Download File"
  bool removeFails;
  std::string after;  // sources left
  bool fileKept;
  std::vector<std::string> headings;
};

TEST_F(OptionsSourcesTest, DeletingAsksAboutTheListFileAndNeverRemovesAListInUse) {
  const DeleteCase cases[] = {
      {false, false, 0, false, "A,B,C", true, {}},
      {true, true, 0, false, "A,B,C", true, {"Download List Open"}},
      {true, false, mrCancel, false, "A,B,C", true, {"Delete Download File"}},
      {true, false, mrNo, false, "A,C", true, {"Delete Download File"}},
      {true, false, mrYes, false, "A,C", false, {"Delete Download File"}},
      {true, false, mrYes, true, "A,C", true, {"Delete Download File", "Cannot Delete File"}},
  };
  const fs::path folder = down.env.documents.path() / "B";
  fs::create_directories(folder);
  const fs::path listFile = folder / "blist.ms3";
  for (const DeleteCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.answer) + " " + std::to_string(c.windowOpen));
    test::DefineSources({"A", "B", "C"});
    MasterFiles.Sources[2].Path = folder.string();
    MasterFiles.Sources[2].ListFile = "blist";
    MasterFiles.CurrentSource = 3;
    test::WriteBytes(listFile, "list");
    down.env.port.messages.clear();
    down.notices.clear();
    control.openWindows = c.windowOpen ? std::vector<int>{2} : std::vector<int>{};
    dialog = [&c](const Model& model) {
      return c.confirmed ? std::optional<TMasterFile>(model.Source()) : std::nullopt;
    };
    if (c.answer) down.env.port.QueueAnswer(c.answer);
    test::FaultyFileOps faulty;
    faulty.failFrom = c.removeFails ? 0 : -1;
    faulty.error = EACCES;
    ScopedFileOps installed(faulty);

    page.SelectRow(2);
    page.Delete();
    EXPECT_EQ(Order(), c.after);
    EXPECT_EQ(fs::exists(listFile), c.fileKept);
    EXPECT_EQ(down.Headings(), c.headings);
    const bool deleted = c.after == "A,C";
    EXPECT_EQ(MasterFiles.CurrentSource, deleted ? 2 : 3);  // C, wherever it stands
    const std::vector<std::string> told = {"list", "sources"};
    EXPECT_EQ(down.notices, deleted ? told : std::vector<std::string>{});
  }
  EXPECT_EQ(dialogModes, std::vector<int>(6, Model::smDelete));
  const MessageRequest& cannot = down.env.port.messages.back();
  EXPECT_EQ(cannot.text,
            "Cannot delete download file [" + listFile.string() + "].\r\rPermission denied.");
}

TEST_F(OptionsSourcesTest, AListFileAlreadyGoneIsNoFailure) {
  test::DefineSources({"A"});
  MasterFiles.Sources[1].Path = (down.env.documents.path() / "nothing").string();
  MasterFiles.Sources[1].ListFile = "alist";
  dialog = [](const Model& model) { return model.Source(); };
  down.env.port.QueueAnswer(mrYes);
  page.Delete();
  EXPECT_EQ(MasterFiles.Count, 0);
  EXPECT_EQ(down.Headings(), std::vector<std::string>{"Delete Download File"});
  EXPECT_EQ(page.Row(), 1);
}

TEST_F(OptionsSourcesTest, MovingASourceKeepsItHighlightedInTheUsersOrder) {
  test::DefineSources({"A", "B", "C"});
  MasterFiles.SortOrder = 'A';
  MasterFiles.CurrentSource = 3;
  page.SelectRow(3);
  page.Up();
  EXPECT_EQ(Order(), "A,C,B");
  EXPECT_EQ(page.Row(), 2);
  EXPECT_EQ(MasterFiles.SortOrder, 'M');
  EXPECT_EQ(MasterFiles.CurrentSource, 2);
  page.Up();
  page.Up();  // already first
  EXPECT_EQ(Order(), "C,A,B");
  page.SelectRow(2);
  page.Down();
  EXPECT_EQ(Order(), "C,B,A");
  EXPECT_EQ(page.Row(), 3);
  EXPECT_EQ(down.notices, std::vector<std::string>(3, "list"));
  EXPECT_TRUE(host.Flags.Settings);

  page.SelectRow(1);
  page.SortByName();
  EXPECT_EQ(Order(), "A,B,C");
  EXPECT_EQ(page.Row(), 3);  // C, still highlighted
  EXPECT_EQ(MasterFiles.SortOrder, 'A');
}

TEST_F(OptionsSourcesTest, ThePresetIsAddedOnceAndOnlyWhenTheUserAgrees) {
  test::DefineSources({"A", "orvaniteclose"});
  down.env.port.QueueAnswer(mrNo);
  page.AddPreset();
  down.env.port.QueueAnswer(mrYes);
  page.AddPreset();
  EXPECT_EQ(page.Row(), 2);  // the source of that name
  EXPECT_EQ(down.Headings(),
            (std::vector<std::string>{"Enter Data Source", "Enter Data Source", "Duplicate Name"}));
  EXPECT_EQ(down.env.port.messages[2].text,
            "This will enter details of a data source with a reference name of OrvaniteClose ."
            "\r\rAn entry using this reference name already exists.\r\r"
            "You cannot have two entries with the same name.");
  EXPECT_EQ(Order(), "A,orvaniteclose");

  test::DefineSources({"A"});
  page.SelectRow(1);
  down.env.port.QueueAnswer(mrYes);
  page.AddPreset();
  TMasterFile preset;
  TMasterFiles::SetOrvaniteCloseSource(preset);
  EXPECT_EQ(MasterFiles.Sources[1], preset);
  EXPECT_TRUE(dialogModes.empty());
}

}  // namespace
}  // namespace tw
