// Choosing the Companies file that takes a new security's name: index
// files are listed but refused, the loaded file is taken as it is, another
// one is loaded after the save question, a full file is refused.
#include <gtest/gtest.h>

#include "base/ScriptedUiPort.h"
#include "portfolio/SelectPricesFile.h"
#include "tests/support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// Keeps the loaded path and the name count as plain fields that a test may change at any time,
// even between two calls of Accept on the same form.
class FakeCompaniesHost : public TCompaniesFileHost {
 public:
  fs::path folder;
  fs::path loaded;
  bool loadSucceeds = true;
  int names = 10;
  std::vector<fs::path> loads;
  int announced = 0;

  fs::path Folder() override { return folder; }
  fs::path LoadedPath() override { return loaded; }
  bool MakeLoaded(const fs::path& path) override {
    // An attempt is noted even if it then fails, so loads counts the calls and not the successes.
    // A failed one leaves the loaded path as it was.
    loads.push_back(path);
    if (loadSucceeds) loaded = path;
    return loadSucceeds;
  }
  void AnnounceLoaded() override { ++announced; }
  int NameCount() override { return names; }
};

class SelectPricesFileTest : public testing::Test {
 protected:
  SelectPricesFileTest() {
    // The names mix upper and lower case in both name and extension, and notes.txt is there to be
    // left out of the list.
    for (const char* name : {"ftse.pr7", "Aim.pr7", "rpi.pr7", "CPI.PR7", "notes.txt"})
      test::WriteBytes(dir / name, "");
    host.folder = dir.path();
    host.loaded = dir / "ftse.pr7";
  }

  test::TempDir dir;
  FakeCompaniesHost host;
  ScriptedUiPort ui;
};

TEST_F(SelectPricesFileTest, ListsEveryCompaniesFileWithTheLoadedOneChosen) {
  TSelectPricesFile form(host);
  EXPECT_EQ(form.Files(), (std::vector<std::string>{"Aim.pr7", "CPI.PR7", "ftse.pr7", "rpi.pr7"}));
  EXPECT_EQ(form.InitialChoice(), "ftse.pr7");
  // The form was made before this change and still answers with it, so it asks the host each time.
  host.loaded.clear();
  EXPECT_EQ(form.InitialChoice(), "");
}

TEST_F(SelectPricesFileTest, OkRefusesNoFileAndTheIndexFiles) {
  struct Case {
    const char* chosen;
    int warning;
    const char* heading;
    const char* text;
  };
  const Case cases[] = {
      {"", kIncompleteInformation, "", ""},
      {"rpi.pr7", -1, "Cannot Add Security", "Cannot add security to RPI file [rpi.pr7]"},
      {"CPI.PR7", -1, "Cannot Add Security", "Cannot add security to CPI file [cpi.pr7]"},
  };
  // The missing choice gives a standard warning without a text of its own; the index files give
  // their own heading and text with warning -1. CPI.PR7 is recognised in capitals and named in
  // small letters.
  for (const Case& c : cases) {
    TSelectPricesFile form(host);
    form.Chosen = c.chosen;
    const TItemCheck check = form.Accept();
    EXPECT_EQ(check.Field, TSelectPricesFile::spFile) << c.chosen;
    EXPECT_EQ(check.StandardWarning, c.warning) << c.chosen;
    EXPECT_EQ(check.Heading, c.heading) << c.chosen;
    EXPECT_EQ(check.Text, c.text) << c.chosen;
  }
  // All three refusals come before any load, so the file the user had open stays open.
  EXPECT_TRUE(host.loads.empty());
  EXPECT_EQ(host.announced, 0);
}

TEST_F(SelectPricesFileTest, TheLoadedFileIsTakenWithoutLoadingAgain) {
  TSelectPricesFile form(host);
  form.Chosen = "ftse.pr7";
  EXPECT_TRUE(form.Accept().Passed());
  EXPECT_TRUE(host.loads.empty()) << "no save question, no load";
  // The choice is announced even though nothing had to be loaded.
  EXPECT_EQ(host.announced, 1);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SelectPricesFileTest, AnotherFileIsLoadedFirstAndMustHaveRoom) {
  TSelectPricesFile form(host);
  form.Chosen = "Aim.pr7";
  host.loadSucceeds = false;
  // A load that fails or is cancelled keeps the dialog open at the file field and announces
  // nothing.
  const TItemCheck cancelled = form.Accept();
  EXPECT_EQ(cancelled.Field, TSelectPricesFile::spFile);
  EXPECT_TRUE(cancelled.Heading.empty()) << "the question or the load told the user already";
  EXPECT_EQ(host.announced, 0);

  host.loadSucceeds = true;
  // Room can only be judged once the file is loaded, because NameCount speaks of the loaded file.
  // A full file is therefore refused but stays loaded.
  host.names = 500;
  const TItemCheck full = form.Accept();
  EXPECT_EQ(full.Heading, "Companies File Full");
  EXPECT_EQ(full.Text, "Companies file [Aim.pr7] is full.\r\rCannot add security name.");
  EXPECT_EQ(host.loaded, dir / "Aim.pr7");
  EXPECT_EQ(host.announced, 1) << "the main window shows the file that is loaded now";

  // With 499 names there is room for exactly one more.
  host.names = 499;
  EXPECT_TRUE(form.Accept().Passed());
  // The two are the failed attempt and the one that succeeded; the last Accept found Aim.pr7
  // already loaded.
  EXPECT_EQ(host.loads.size(), 2u) << "the file loaded before is not loaded again";
}

}  // namespace
}  // namespace tw
