#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Folders.h"
#include "data/Companies.h"
#include "data/CompaniesTestTable.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileWriter.h"
#include "data/PortfolioTestSupport.h"
#include "data/SelectedList.h"
#include "download/AddCodesRun.h"
#include "download/SeriesTestSupport.h"
#include "services/GenSwitch.h"
#include "settings/MasterFiles.h"
#include "shell/DataDocuments.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

class ScriptedAddCodesProgress : public TAddCodesProgress {
 public:
  std::vector<std::string> steps;
  std::vector<int> cancelAtPolls;
  int polls = 0;
  int cleared = 0;

  void Show(const std::string& caption, int files) override {
    steps.push_back(caption + " " + std::to_string(files));
  }
  void Step(const std::string& fileName, int position) override {
    steps.push_back(fileName + " " + std::to_string(position));
  }
  bool CancelPressed() override {
    const int poll = polls++;
    return std::find(cancelAtPolls.begin(), cancelAtPolls.end(), poll) != cancelAtPolls.end();
  }
  void ClearCancel() override { ++cleared; }
  void Hide() override { steps.push_back("hide"); }
};

// Companies and Portfolio folders in a private tree, and data source 1's
// download list: Acme is ACM, Bolt BLT.
class AddCodesRunTest : public PortfolioTestBase {
 protected:
  AddCodesRunTest() {
    for (int kind : {fkPortfolio, fkCompanies, fkBank}) {
      DataPaths[kind] = (temp / std::to_string(kind)).string();
      fs::create_directories(DataPaths[kind]);
    }
    SetProgPath(temp / "program");
    GenSwitch().Documents = &documents;
    ForgetCurrent(fkCompanies);
    ForgetCurrent(fkPortfolio);
    Companies().Clear();
    MasterFiles.Clear();
    MasterFiles.Count = 1;
    MasterFiles.CurrentSource = 1;
    MasterFiles.Sources[1].Name = "Prices";
    MasterFiles.Sources[1].Path = (temp / "source").string();
    MasterFiles.Sources[1].ListFile = "prices";
    MakeList();
  }
  ~AddCodesRunTest() override {
    lists.Close();
    GenSwitch().Documents = nullptr;
    ForgetCurrent(fkCompanies);
    ForgetCurrent(fkPortfolio);
    Companies().Clear();
    SetProgPath();
  }

  void MakeList() {
    TDownloadList& list = lists.Select(1);
    list.SetFileName(1);
    for (const auto& [code, name] : {std::pair{"ACM", "Acme"}, std::pair{"BLT", "Bolt"}}) {
      TDownloadRec record;
      record.Code = code;
      record.Name = name;
      list.AppendRecord();
      list.PutRecord(list.LastRecord(), record);
    }
    list.Close();
  }
  static fs::path Folder(int kind) { return DataPaths[kind]; }
  static void WriteCompanies(const std::string& name, const std::vector<TTestName>& names,
                             bool locked = false) {
    auto table = std::make_unique<TDatePrices>();
    FillTable(*table, {}, names);
    TDataFileHeader header;
    header.Locked = locked;
    WriteBytes(Folder(fkCompanies) / name, CompaniesTextBytes(header, false, *table).Bytes);
  }
  static void WritePortfolio(const std::string& name, const std::string& security,
                             const std::string& code) {
    auto p = std::make_unique<TPortfolio>();
    AddSecurity(*p, security, code);
    WriteBytes(Folder(fkPortfolio) / name, PortfolioFileBytes(*p, {}).Bytes);
  }
  TAddCodesSummary Run(TAddCodesMode mode, int kind, const std::string& target) {
    TAddCodesRun run(GenSwitch(), progress);
    return run.Run(mode, kind, Folder(kind).string(), target);
  }

  TempDir temp;
  TSelectedList lists;
  TDataDocuments documents{lists};
  ScriptedAddCodesProgress progress;
};

TEST_F(AddCodesRunTest, EveryFileThatCanBeIsCodedAndTheSummarySaysWhatHappened) {
  WriteCompanies("alpha.pr7", {{"Acme", "", {}}, {"Cray", "", {}}});
  WriteCompanies("locked.pr7", {{"Acme", "", {}}}, true);
  WriteBytes(Folder(fkCompanies) / "damaged.pr7", "PR7\r\nthis is no Companies file\r\n");
  const std::string locked = ReadBytes(Folder(fkCompanies) / "locked.pr7");

  const TAddCodesSummary summary =
      Run(TAddCodesMode::AddCodes, fkCompanies, TAddCodesRun::kAllFiles);

  EXPECT_EQ(summary.Processed, 1);
  EXPECT_THAT(summary.Locked, ElementsAre("locked.pr7"));
  ASSERT_EQ(summary.Failed.size(), 1u);
  EXPECT_THAT(summary.Failed[0], HasSubstr("damaged.pr7 ("));
  const SeriesFile alpha = ReadSeries(Folder(fkCompanies) / "alpha.pr7");
  EXPECT_EQ(alpha.Find("Acme")->Code, "ACM");
  EXPECT_EQ(alpha.Find("Cray")->Code, "");
  EXPECT_EQ(ReadBytes(Folder(fkCompanies) / "locked.pr7"), locked);
  EXPECT_FALSE(AddCodesAfterLoad);
  EXPECT_THAT(progress.steps, ElementsAre("Adding codes... 3", "alpha.pr7 1", "damaged.pr7 2",
                                          "locked.pr7 3", "hide"));
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Code names");
  EXPECT_THAT(ui_.messages[0].text, Not(HasSubstr("successfully")));
  EXPECT_THAT(ui_.messages[0].text, HasSubstr("Skipped, locked: locked.pr7"));
}

TEST_F(AddCodesRunTest, EditingNamesSkipsOldPortfoliosAndSucceedsWithoutFailures) {
  WritePortfolio("mine.ac7", "Acme plc", "ACM");
  WriteBytes(Folder(fkPortfolio) / "old.ac7", "AC4\r\nOld portfolio\r\n");

  const TAddCodesSummary summary =
      Run(TAddCodesMode::EditNames, fkPortfolio, TAddCodesRun::kAllFiles);

  EXPECT_EQ(summary.Processed, 1);
  EXPECT_THAT(summary.OldVersion, ElementsAre("old.ac7"));
  TPortfolioSecurities read;
  ASSERT_TRUE(TPortfolio::ReadSecuritiesOfFile(Folder(fkPortfolio) / "mine.ac7", read).ok());
  ASSERT_EQ(read.Records.size(), 1u);
  EXPECT_EQ(read.Records[0].Name, "Acme");
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(AddCodesSummaryText(summary, TAddCodesMode::EditNames),
            "Names edited successfully.\r\rFiles processed: 1\r"
            "Skipped, version 4 or older: old.ac7");
  EXPECT_EQ(ui_.messages[0].text, AddCodesSummaryText(summary, TAddCodesMode::EditNames));
  EXPECT_EQ(Current(fkPortfolio).Name, "mine");
}

TEST_F(AddCodesRunTest, CancelAsksAndYesStopsWithoutASummary) {
  for (const char* name : {"a.pr7", "b.pr7", "c.pr7"}) WriteCompanies(name, {{"Bolt", "", {}}});
  progress.cancelAtPolls = {0, 1};
  ui_.QueueAnswer(mrNo);
  ui_.QueueAnswer(mrYes);

  const TAddCodesSummary summary =
      Run(TAddCodesMode::AddCodes, fkCompanies, TAddCodesRun::kAllFiles);

  EXPECT_TRUE(summary.Cancelled);
  EXPECT_EQ(summary.Processed, 2);
  EXPECT_EQ(progress.cleared, 1);
  ASSERT_EQ(ui_.messages.size(), 2u);
  EXPECT_EQ(ui_.messages[1].heading, "Cancel Adding Code Names");
  EXPECT_EQ(ReadSeries(Folder(fkCompanies) / "c.pr7").Find("Bolt")->Code, "");
}

}  // namespace
}  // namespace tw::test
