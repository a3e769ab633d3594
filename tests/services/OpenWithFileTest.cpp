#include <gtest/gtest.h>

#include "base/Folders.h"
#include "services/OpenWithFile.h"
#include "settings/MasterFiles.h"
#include "settings/SettingsTestEnv.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::WriteBytes;

// Answers as the Companies and download readers would for a few names.
class FakeProbe : public TFileContentProbe {
 public:
  int DetectImportLayout(const fs::path& path, int& rows) override {
    rows = path.filename() == "history.csv" ? 12 : 0;
    return rows > 0 ? 4 : 0;
  }
  bool ReadsAsPriceFile(const fs::path& path, int source) override {
    asked.push_back(path.filename().string() + "@" + std::to_string(source));
    return path.filename() != "garbage.c";
  }
  std::vector<std::string> asked;
};

class OpenWithFileTest : public ::testing::Test {
 protected:
  OpenWithFileTest() {
    DataPaths[fkPortfolio] = PortfoliosDataPath();
    DataPaths[fkNotes] = MiscDataPath();
    MasterFiles.Clear();
    MasterFiles.Count = 1;
    MasterFiles.CurrentSource = 1;
    MasterFiles.Sources[1].PriceFile.Extension = "c";
  }

  // Creates an empty file and gives its path.
  std::string Made(const fs::path& path) {
    fs::create_directories(path.parent_path());
    WriteBytes(path, "");
    return path.string();
  }

  test::SettingsEnv env;
  fs::path caller = env.documents / "caller";
  FakeProbe probe;
  TOpenWithFile classifier{&probe};
};

TEST_F(OpenWithFileTest, DataFilesByTheirOwnExtension) {
  const fs::path dir = env.documents / "files";
  struct Case {
    std::string name;
    int code;
  };
  const Case cases[] = {
      {"Smith.ac7", fkPortfolio},  {"old.AC5", fkPortfolio},    {"Smith.acx", fkPortfolio},
      {"Prices.pr7", fkCompanies}, {"Shares.prx", fkCompanies}, {"current.ba3", fkBank},
      {"notes.txt", fkNotes},      {"screen.sc1", fkScreen},    {"Bank.QIF", fkPortfolio},
  };
  for (const Case& c : cases) {
    std::string path = Made(dir / c.name);
    const std::string full = path;
    EXPECT_EQ(classifier.Classify(path, caller), c.code) << c.name;
    EXPECT_EQ(path, full) << c.name;
  }
  // Only the name's own extension counts: a dot in a folder's name is no
  // extension of the file.
  std::string path = Made(dir / "my.projects" / "x.ba3");
  EXPECT_EQ(classifier.Classify(path, caller), fkBank);
  path = Made(dir / "my.accounts" / "readme");
  EXPECT_EQ(classifier.Classify(path, caller), kClassUnknown);
}

TEST_F(OpenWithFileTest, RefusedAndMissingFiles) {
  std::string path;
  EXPECT_EQ(classifier.Classify(path, caller), kClassRefused);
  path = Made(env.documents / "report.OCV");
  EXPECT_EQ(classifier.Classify(path, caller), kClassRefused);

  path = (env.documents / "gone.ac7").string();
  EXPECT_EQ(classifier.Classify(path, caller), kClassUnknown);
  EXPECT_EQ(path, "");
  // A folder is not a data file, whatever its name.
  fs::create_directories(env.documents / "folder.pr7");
  path = (env.documents / "folder.pr7").string();
  EXPECT_EQ(classifier.Classify(path, caller), kClassUnknown);
}

TEST_F(OpenWithFileTest, BareNamesAreLookedForInTheKindsFolder) {
  std::string path = "mine.ac7";
  EXPECT_EQ(classifier.Classify(path, caller), kClassUnknown);
  EXPECT_EQ(path, "");

  const std::string full = Made(fs::path(DataPaths[fkPortfolio]) / "mine.ac7");
  path = "mine.ac7";
  EXPECT_EQ(classifier.Classify(path, caller), fkPortfolio);
  EXPECT_EQ(path, full);

  // With a folder part, a relative path is the caller's.
  const std::string callers = Made(caller / "sub" / "mine.ac7");
  path = "sub/mine.ac7";
  EXPECT_EQ(classifier.Classify(path, caller), fkPortfolio);
  EXPECT_EQ(path, callers);
}

TEST_F(OpenWithFileTest, ContentDecidesForOtherFiles) {
  std::string path = Made(caller / "history.csv");
  EXPECT_EQ(classifier.Classify(path, caller), kClassImportBase + 4);

  path = "20130405.c";
  Made(caller / path);
  EXPECT_EQ(classifier.Classify(path, caller), kClassPriceBase + 1);
  EXPECT_EQ(path, (caller / "20130405.c").string());

  // The price file's extension is compared with regard to case, and a file
  // the source's reader finds nothing in stays unknown.
  path = Made(caller / "20130405.C");
  EXPECT_EQ(classifier.Classify(path, caller), kClassUnknown);
  path = Made(caller / "garbage.c");
  EXPECT_EQ(classifier.Classify(path, caller), kClassUnknown);
  EXPECT_EQ(probe.asked, (std::vector<std::string>{"20130405.c@1", "garbage.c@1"}));

  // Without a current source nothing is asked.
  MasterFiles.CurrentSource = 0;
  path = Made(caller / "20130406.c");
  EXPECT_EQ(classifier.Classify(path, caller), kClassUnknown);
  EXPECT_EQ(probe.asked.size(), 2u);
}

TEST_F(OpenWithFileTest, WithoutAProbeOnlyTheNameDecides) {
  TOpenWithFile nameOnly;
  std::string path = Made(caller / "history.csv");
  EXPECT_EQ(nameOnly.Classify(path, caller), kClassUnknown);
  path = Made(caller / "x.qif");
  EXPECT_EQ(nameOnly.Classify(path, caller), fkPortfolio);
}

}  // namespace
}  // namespace tw
