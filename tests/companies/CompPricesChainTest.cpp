// The Companies entry models over real files in a private data folder:
// chaining on to the next file with the chooser scripted, and edits
// through both windows' models saved and read back.
#include <gtest/gtest.h>

#include "companies/CompNamesModel.h"
#include "companies/CompPricesModel.h"
#include "data/Companies.h"
#include "data/CompaniesTestTable.h"
#include "data/SelectedList.h"
#include "services/GenSwitchTestSupport.h"
#include "shell/DataDocuments.h"
#include "support/FakeEntryRows.h"

namespace tw {
namespace {

using Texts = std::vector<std::string>;

// Three files are written before each test, and the chooser, the save and the load are hooks, so a
// test decides what is chosen and whether the save works while the reading and writing stay real.
class CompPricesChainTest : public ::testing::Test {
 protected:
  CompPricesChainTest() {
    MiscOper.MatchingFiles = false;
    env.gen.Documents = &data;
    Make("first", {"02Jan20", "03Jan20"}, {{"Alpha", "AL", {5, 6}}});
    Make("second", {"02Jan20"}, {{"Beta", "BE", {7}}});
    Make("other", {"06Jan20"}, {{"Gamma", "GA", {8}}});
    // Logs the next file offered and the date of the column, and returns the scripted choice. A
    // nullopt stands for Cancel.
    model.Chain.Choose = [this](const std::string& preset, const std::string& date) {
      asked.push_back(preset + "|" + date);
      return choice;
    };
    model.Chain.Save = [this] {
      // Counts attempts, so a save made to fail is counted too.
      ++saves;
      return saveFails ? false : env.gen.Saver.SaveFile(fkCompanies);
    };
    model.Chain.Load = [this](const std::string& name) {
      return env.gen.Files.LoadFileQuiet(fkCompanies, Path(name).string());
    };
  }
  // Runs while the members still exist, so the document is cleared before the data and the
  // environment go.
  ~CompPricesChainTest() override { data.Clear(fkCompanies); }

  std::filesystem::path Path(const std::string& name) const {
    return env.Normal(fkCompanies, name + ".pr7");
  }
  // The three files pass through the one table in memory, each overwriting the last, so a test
  // must Open the file it wants. A failed ASSERT leaves only this helper, not its caller.
  void Make(const std::string& name, const Texts& dates,
            const std::vector<test::TTestName>& names) {
    env.gen.Files.SetCurrentFile(fkCompanies, name, "");
    test::FillTable(*Companies().Prices, dates, names);
    ASSERT_TRUE(env.gen.Saver.SaveFile(fkCompanies));
  }
  void Open(const std::string& name) {
    ASSERT_TRUE(env.gen.Files.LoadFileOfKind(fkCompanies, Path(name).string(), false));
    model.Reload(true);
  }
  static Texts Dates() {
    Texts texts;
    for (int s = 1; s <= Companies().Prices->DateCount; ++s)
      texts.push_back(Companies().Prices->ShiftedDateOfSlot(s, 0));
    return texts;
  }
  static std::pair<std::string, std::string> ChainOnDisc(const std::filesystem::path& path) {
    // The question marks tell a name that was not read from one that was read as empty.
    std::string next = "?", previous = "?";
    TCompanies::ReadNextPrevFiles(path, next, previous);
    return {next, previous};
  }

  test::GenSwitchEnv env;
  TSelectedList lists;
  TDataDocuments data{lists};
  TCompPricesModel model{Companies()};
  std::optional<std::string> choice = "second.pr7";
  Texts asked;
  int saves = 0;
  bool saveFails = false;
};

TEST_F(CompPricesChainTest, TheChainSavesThisFileAndEntersTheSameDateInTheNext) {
  Open("first");
  model.Select(1, 2);
  ASSERT_TRUE(model.ChainToNextFile());
  // Nothing stands before the bar because the file has no next file yet. Column 2 supplies the
  // date.
  EXPECT_EQ(asked, (Texts{"|03Jan20"}));
  EXPECT_EQ(saves, 1) << "choosing a new next file changed this one";
  EXPECT_EQ(ChainOnDisc(Path("first")).first, "second");
  EXPECT_EQ(Current(fkCompanies).Name, "second");
  EXPECT_EQ(Current(fkCompanies).PreviousFile, "first");
  // The second file held only 02Jan20, so the date carried over is added and becomes column 2,
  // where the cursor lands.
  EXPECT_EQ(Dates(), (Texts{"02Jan20", "03Jan20"})) << "the date added in the next file";
  EXPECT_EQ(model.Row(), 1);
  EXPECT_EQ(model.Column(), 2);

  // Unchanged, with the same next file: nothing is written.
  Open("first");
  // Read after the file is opened again, so the comparison covers only what chaining does to it.
  const std::string before = test::ReadBytes(Path("first"));
  model.Select(1, 1);
  ASSERT_TRUE(model.ChainToNextFile());
  EXPECT_EQ(asked.back(), "second|02Jan20");
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(test::ReadBytes(Path("first")), before);
  EXPECT_EQ(Dates(), (Texts{"02Jan20"})) << "an existing date is found, not added";
}

TEST_F(CompPricesChainTest, AFailedSaveOrACancelledChooserStopsTheChain) {
  Open("first");
  choice = std::nullopt;
  EXPECT_FALSE(model.ChainToNextFile());
  EXPECT_EQ(saves, 0);
  // Choosing a next file changes this one, so it must be saved before the other is loaded. When
  // that fails, the first file and its two dates stay in memory.
  choice = "other.pr7";
  saveFails = true;
  EXPECT_FALSE(model.ChainToNextFile());
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(Current(fkCompanies).Name, "first");
  EXPECT_EQ(Dates(), (Texts{"02Jan20", "03Jan20"}));
}

TEST_F(CompPricesChainTest, EditsThroughBothWindowsSurviveASaveAndALoad) {
  Open("first");
  test::FakeEntryRows rows{8};
  TCompNamesModel names{Companies(), lists};
  names.SetRows(&rows);
  names.RefreshFromDocument(true);
  // Serves both Add and Edit: either way the name gets three decimals, and only Add fills in a
  // name and code.
  names.Dialog = [](TItemMode mode, const TDatePricesName& record, int) {
    TDatePricesName edited = record;
    if (mode == imAdd) edited.Name = "Beta", edited.Code = "BE";
    edited.PriceExponent = 3;
    edited.PriceScale = 1000;
    return std::optional<TDatePricesName>(edited);
  };
  names.Add();
  rows.GoToRecord(1);
  names.Edit();  // Alpha to three decimals
  names.SortBy('C');
  // The names window's model has added a name and re-sorted the shared table, so the prices model
  // must read it again before its rows are used.
  model.Reload(false);
  // The last column is the one for a new date, so the date typed there is added.
  model.Select(0, model.ColumnCount());
  model.EnterDate("06Jan20");
  model.Select(1, 3);
  // A whole number, a point and a fraction: 1 plus 3/8 is 1.375, which three decimals hold
  // exactly.
  model.EnterPrice("1.3/8");
  ASSERT_TRUE(env.gen.Saver.SaveFile(fkCompanies));

  Open("first");
  const TDatePrices& table = *Companies().Prices;
  ASSERT_EQ(table.NameCount, 2);
  EXPECT_EQ(table.SortLetter, 'C');
  EXPECT_EQ(Dates(), (Texts{"02Jan20", "03Jan20", "06Jan20"}));
  // Order[1] lists the names alphabetically whatever the sort letter, so Alpha is first here even
  // in code order.
  const TDatePricesName& alpha = table.Names[table.Order[1][1]];
  const TDatePricesName& beta = table.Names[table.Order[1][2]];
  EXPECT_EQ(alpha.Name, "Alpha");
  EXPECT_EQ(alpha.PriceExponent, 3);
  EXPECT_EQ(beta.Code, "BE");
  EXPECT_EQ(beta.PriceExponent, 3);
  EXPECT_EQ(model.NameText(1), "Alpha") << "AL before BE";
  EXPECT_EQ(model.PriceCell(1, 2), std::string(14, ' ') + "6.000");
  EXPECT_EQ(model.PriceCell(1, 3), std::string(14, ' ') + "1.375");
  // Beta was added after this date already existed, so its price there is zero, shown with its
  // three decimals.
  EXPECT_EQ(model.PriceCell(2, 1), std::string(14, ' ') + "0.000");
}

}  // namespace
}  // namespace tw
