#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/CurrentFile.h"
#include "base/Globals.h"
#include "controls/CommandStart.h"
#include "data/Companies.h"
#include "data/DownloadList.h"
#include "data/PriceDecimals.h"
#include "data/SelectedList.h"
#include "download/SeriesTestSupport.h"
#include "download/SourceSeries.h"
#include "services/GenSwitch.h"
#include "shell/DataDocuments.h"

namespace tw {
namespace {

using test::ReadSeries;
using test::WriteSeries;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The letter the user chooses (none: Cancel), and the gauges shown.
class ScriptedMergeDialogs : public TMergeDialogs {
 public:
  std::optional<int> choice;
  int gauges = 0;

  bool ChooseLetter(int& chosen) override {
    if (choice) chosen = *choice;
    return choice.has_value();
  }
  std::unique_ptr<TMergeGauge> ShowGauge() override {
    ++gauges;
    return std::make_unique<test::SilentMergeGauge>();
  }
};

// Source 1 "Orvanite", its list in a private folder, its Companies files
// in the test's Companies folder.
class SourceSeriesTest : public test::SeriesTestBase {
 protected:
  SourceSeriesTest() {
    DataPaths[fkCompanies] = folder.string();
    MasterFiles.Clear();
    MasterFiles.Count = 1;
    TMasterFile& source = MasterFiles.Sources[1];
    source.Name = "Orvanite";
    source.Prefix = "orvanite";
    source.Path = (temp / "source").string();
    source.ListFile = "orvanite";
    list.SelectSource(1);
    work.EnableWindows = [this](bool on) { windows.push_back(on); };
  }
  ~SourceSeriesTest() override {
    list.Close();
    CancelRequest = false;
  }

  void Entries(const std::vector<std::pair<std::string, std::string>>& entries) {
    for (const auto& [code, name] : entries) {
      TDownloadRec entry;
      entry.Code = code;
      entry.Name = name;
      list.AppendRecord();
      list.PutRecord(list.LastRecord(), entry);
    }
  }

  // The program's list, and the list of the source's window.
  TSelectedList lists;
  TDownloadList list;
  // The Cancel of the progress dialog reaches the build through it.
  TCommandStart start{1};
  ScriptedMergeDialogs merge;
  TSourceSeries work{loaded, merge, lists};
  std::vector<bool> windows;
};

TEST_F(SourceSeriesTest, BuildingPutsEveryEntryInItsLettersSeriesWhateverTheListsOrder) {
  Entries(
      {{"ZET", "Zeta plc"}, {"ACM", "Acme"}, {"BET", "Beta"}, {"ALP", "Alpha"}, {"1ST", "1st"}});
  EXPECT_TRUE(work.BuildFiles(start.Run(), list));
  EXPECT_THAT(ReadSeries(PathOf("orva_a01.pr7")).Names(), ElementsAre("Acme", "Alpha"));
  EXPECT_THAT(ReadSeries(PathOf("orva_b01.pr7")).Names(), ElementsAre("Beta"));
  EXPECT_THAT(ReadSeries(PathOf("orva_z01.pr7")).Names(), ElementsAre("Zeta plc"));
  EXPECT_THAT(ReadSeries(PathOf("orva_#01.pr7")).Names(), ElementsAre("1st"));
  EXPECT_THAT(windows, ElementsAre(false, true));
  EXPECT_EQ(list.CodeAt(1), "ZET") << "the list keeps its order";

  CancelRequest = true;
  Entries({{"GAM", "Gamma"}});
  EXPECT_FALSE(work.BuildFiles(start.Run(), list)) << "a cancelled build did not finish";
  EXPECT_THAT(windows, ElementsAre(false, true, false, true));
}

// The program's list may have another source selected, as an update from
// it leaves it: a build still sizes each name's prices by its own list's.
TEST_F(SourceSeriesTest, ABuildTakesItsOwnListsPricesWhicheverSourceIsSelected) {
  ASSERT_NE(FirstPriceExponent(1.5), FirstPriceExponent(95000)) << "the prices tell apart";
  TMasterFile& other = MasterFiles.Sources[2];
  other = MasterFiles.Sources[1];
  other.Name = "Other";
  other.ListFile = "other";
  MasterFiles.Count = 2;
  TDownloadList otherList;
  otherList.SelectSource(2);
  otherList.AppendRecord();
  otherList.PutRecord(1, {.Code = "ACM", .Name = "Acme", .Price = 95000});
  otherList.Close();
  list.AppendRecord();
  list.PutRecord(1, {.Code = "ACM", .Name = "Acme", .Price = 1.5});
  lists.Select(2);

  EXPECT_TRUE(work.BuildFiles(start.Run(), list));
  const test::SeriesFile built = ReadSeries(PathOf("orva_a01.pr7"));
  ASSERT_NE(built.Find("Acme"), nullptr);
  EXPECT_EQ(built.Find("Acme")->PriceExponent, FirstPriceExponent(1.5));
}

TEST_F(SourceSeriesTest, MergingAsksTheLetterAndMergesOnlyThatLettersSeries) {
  WriteSeries(PathOf("orva_a01.pr7"), {{"Acme", "ACM", {}}});
  WriteSeries(PathOf("orva_a04.pr7"), {{"Alpha", "ALP", {}}});
  WriteSeries(PathOf("orva_b01.pr7"), {{"Beta", "BET", {}}});
  WriteSeries(PathOf("orva_b02.pr7"), {{"Bravo", "BRV", {}}});

  work.MergeFiles(start.Run());  // Cancel at the letter
  EXPECT_EQ(merge.gauges, 0);
  EXPECT_THAT(windows, IsEmpty());
  EXPECT_TRUE(std::filesystem::exists(PathOf("orva_a04.pr7")));

  merge.choice = 1;
  work.MergeFiles(start.Run());
  EXPECT_EQ(merge.gauges, 1);
  EXPECT_THAT(windows, ElementsAre(false, true));
  EXPECT_THAT(ReadSeries(PathOf("orva_a01.pr7")).Names(), ElementsAre("Acme", "Alpha"));
  EXPECT_FALSE(std::filesystem::exists(PathOf("orva_a04.pr7")));
  EXPECT_TRUE(std::filesystem::exists(PathOf("orva_b02.pr7"))) << "another letter stays";
  EXPECT_THAT(Headings(), IsEmpty());
}

TEST_F(SourceSeriesTest, ABuildFirstPutsBackTheFilesAStoppedMergeOfTheSeriesMovedAside) {
  const auto fixture = [this] {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    WriteSeries(PathOf("orva_a01.pr7"), {{"Acme", "ACM", {}}});
    WriteSeries(PathOf("orva_a02.pr7"), {{"Alpha", "ALP", {}}});
  };
  ASSERT_FALSE(test::KilledMergeLeaving(series, 1, "orva_a01.pr7.old", fixture).empty());
  ASSERT_FALSE(std::filesystem::exists(PathOf("orva_a01.pr7")));
  ui.messages.clear();
  Entries({{"ACM", "Acme"}, {"ALP", "Alpha"}});

  EXPECT_TRUE(work.BuildFiles(start.Run(), list));

  EXPECT_THAT(ReadSeries(PathOf("orva_a01.pr7")).Names(), ElementsAre("Acme"));
  EXPECT_THAT(ReadSeries(PathOf("orva_a02.pr7")).Names(), ElementsAre("Alpha"));
  EXPECT_FALSE(std::filesystem::exists(PathOf("orva_a03.pr7"))) << "no name taken twice";
  EXPECT_THAT(Headings(), ElementsAre("Merge Files"));
}

// The loaded file may be one of the merged ones: what it holds in memory
// is dropped, so that a later save cannot put the old series back.
TEST_F(SourceSeriesTest, AMergeDropsTheLoadedCompaniesFileAfterTheSaveQuestion) {
  TDataDocuments documents{lists};
  GenSwitch().Documents = &documents;
  struct Unbind {
    ~Unbind() {
      GenSwitch().Documents = nullptr;
      ForgetCurrent(fkCompanies);
      Companies().Clear();
    }
  } unbind;
  WriteSeries(PathOf("orva_a01.pr7"), {{"Acme", "ACM", {}}});
  WriteSeries(PathOf("orva_a02.pr7"), {{"Alpha", "ALP", {}}});
  ASSERT_TRUE(
      GenSwitch().Files.LoadFileOfKind(fkCompanies, PathOf("orva_a02.pr7").string(), false));
  GenSwitch().FileModified(fkCompanies);
  merge.choice = 1;

  ui.QueueAnswer(mrCancel);  // "Save Current Companies File"
  work.MergeFiles(start.Run());
  EXPECT_EQ(merge.gauges, 0);
  EXPECT_TRUE(Current(fkCompanies).Loaded);

  ui.QueueAnswer(mrNo);
  work.MergeFiles(start.Run());
  EXPECT_EQ(merge.gauges, 1);
  EXPECT_FALSE(Current(fkCompanies).Loaded);
  EXPECT_EQ(Companies().Prices->NameCount, 0);
  EXPECT_THAT(ReadSeries(PathOf("orva_a01.pr7")).Names(), ElementsAre("Acme", "Alpha"));
  EXPECT_THAT(Headings(),
              ElementsAre("Save Current Companies File", "Save Current Companies File"));
}

}  // namespace
}  // namespace tw
