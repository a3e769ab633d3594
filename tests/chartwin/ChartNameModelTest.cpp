// The chart-name dialog's model in a temporary data tree: three Companies
// files alpha -> beta -> gamma (beta does not yet name alpha as its
// previous file) and a Portfolio file, stepped through as the chart
// windows' navigation commands do.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/ScriptedUiPort.h"
#include "chartwin/ChartNameModel.h"
#include "chartwin/CompaniesNameLoader.h"
#include "data/Companies.h"
#include "data/CompaniesTextFile.h"
#include "data/DatePrices.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileWriter.h"
#include "data/PriceDataList.h"
#include "data/Securities.h"
#include "data/SelectedList.h"
#include "services/ControllerNotices.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;

struct Listed {
  std::string name;
  std::string code;
};

// Answers the next-file question from a queue; nothing when it is empty.
class QueuedChooser : public TNeighbourChooser {
 public:
  std::vector<std::optional<TNeighbourChoice>> answers;
  std::vector<std::string> asked;

  std::optional<TNeighbourChoice> Choose(int, bool next, const std::string& current,
                                         const std::string&) override {
    asked.push_back((next ? "next of " : "previous of ") + current);
    if (answers.empty()) return std::nullopt;
    std::optional<TNeighbourChoice> answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  }
};

class ChartNameModelTest : public ::testing::Test {
 protected:
  ChartNameModelTest() {
    savedIndex.Assign(NamesIndex());
    NamesIndex().Clear();
    for (const char* folder : {"companies", "portfolios"}) fs::create_directories(dir / folder);
    DataPaths[fkCompanies] = (dir / "companies").string();
    DataPaths[fkPortfolio] = (dir / "portfolios").string();
    WriteCompanies("alpha", {{"Apple", "AAP"}, {"Bread", "BRD"}}, "beta", "");
    WriteCompanies("beta", {{"Cheese", "CHE"}, {"Dough", "DOU"}, {"Egg", "EGG"}}, "gamma", "");
    WriteCompanies("gamma", {{"Fig", "FIG"}}, "", "beta");
    CompNotices().OnNavigationHints = [this](const std::array<std::string, 6>& sent) {
      hints = sent;
    };
    model.Chooser = &chooser;
  }
  ~ChartNameModelTest() override {
    CompNotices().OnNavigationHints = nullptr;
    NamesIndex().Assign(savedIndex);
  }

  fs::path Companies(const std::string& name) const { return dir / "companies" / (name + ".pr7"); }
  // A Companies file of two names in a folder other than the Companies
  // folder, as a user opens one from elsewhere.
  fs::path SmithElsewhere() {
    WriteCompanies("smith", {{"Hazel", "HAZ"}, {"Ivy", "IVY"}}, "", "");
    fs::create_directories(dir / "elsewhere");
    const fs::path moved = dir / "elsewhere" / "smith.pr7";
    fs::rename(Companies("smith"), moved);
    return moved;
  }
  void WriteCompanies(const std::string& file, const std::vector<Listed>& names,
                      const std::string& next, const std::string& previous) {
    auto table = std::make_unique<TDatePrices>();
    int slot = 0;
    table->DateFindOrAdd("04Jan10", slot);
    for (std::size_t i = 0; i < names.size(); ++i) {
      const int n = static_cast<int>(i) + 1;
      table->InsertNameRecord(n);
      table->Names[n].Name = names[i].name;
      table->Names[n].Code = names[i].code;
      double price = 100 + n;
      table->SetValue(kSeriesClose, n, price, 1);
      NamesIndex().AddRecord({file, names[i].name, names[i].code});
    }
    TDataFileHeader header;
    header.Description = file;
    header.NextFile = next;
    header.PreviousFile = previous;
    test::WriteBytes(Companies(file), CompaniesTextBytes(header, false, *table).Bytes);
  }
  std::pair<std::string, std::string> LinksOf(const std::string& file) const {
    std::string next = "?";
    std::string previous = "?";
    TCompanies::ReadNextPrevFiles(Companies(file), next, previous);
    return {next, previous};
  }
  // Chooses the name of a Companies file as the dialog's OK would.
  void Choose(const std::string& file, const std::string& name) {
    model.SetCompaniesFile(file);
    model.SetNameAndCode(name, {});
    model.Prepare();
    bool accepted = false;
    model.Ok(accepted);
    ASSERT_TRUE(accepted) << file << " " << name;
  }
  std::string Chosen() const { return model.NameData().FileName + ":" + model.NameData().Name; }

  test::ProgramStateGuard state;
  ScriptedUiPort ui;
  test::TempDir dir;
  TPriceDataList savedIndex;
  TCompanies companies;
  TCompaniesNameLoader loader{companies};
  QueuedChooser chooser;
  TChartNameModel model{loader};
  std::array<std::string, 6> hints;
};

TEST_F(ChartNameModelTest, StepsFollowTheFileChainAcrossFiles) {
  struct Case {
    const char* file;
    const char* name;
    int step;
    const char* expected;
  };
  const Case cases[] = {
      {"alpha", "Apple", 2, "alpha:Bread"},
      {"alpha", "Bread", 2, "beta:Cheese"},  // next name on the last row: next file's first
      {"beta", "Cheese", 1, "alpha:Bread"},  // previous name on the first row: previous file's last
      {"beta", "Egg", 0, "alpha:Apple"},     // previous file: its first name
      {"beta", "Dough", 3, "gamma:Fig"},     // next file: its first name
      {"beta", "Dough", 1, "beta:Cheese"},
      {"beta", "Dough", 2, "beta:Egg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.name + " step " + std::to_string(c.step));
    Choose(c.file, c.name);
    model.StepSelection(c.step);
    EXPECT_EQ(Chosen(), c.expected);
    EXPECT_GT(model.NameData().DateCount, 0);
  }
}

TEST_F(ChartNameModelTest, ANextStepWritesTheBackLinkIntoTheFileThatLackedIt) {
  const test::ProgramState before = test::ProgramState::Take();
  const std::string gamma = ReadBytes(Companies("gamma"));
  Choose("alpha", "Bread");
  model.StepSelection(2);
  EXPECT_EQ(LinksOf("beta"), std::make_pair(std::string("gamma"), std::string("alpha")));
  EXPECT_EQ(model.NameData().Extra1, "alpha");
  EXPECT_EQ(model.NameData().Extra2, "gamma");
  model.StepSelection(3);
  EXPECT_EQ(Chosen(), "gamma:Fig");
  EXPECT_EQ(ReadBytes(Companies("gamma")), gamma) << "gamma already names beta";
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(before.DifferencesFrom(test::ProgramState::Take()), std::vector<std::string>{});
}

TEST_F(ChartNameModelTest, TheLoadedFileTakesTheLinkInItsDocumentKeepingTheUsersEdit) {
  const std::string beta = ReadBytes(Companies("beta"));
  test::MakeOpen(fkCompanies, Companies("beta"), [](TCurrentFile& f) {
    f.NextFile = "gamma";
    f.Description = "edited, not saved";
    f.Saved = false;
  });
  Choose("alpha", "Bread");
  model.StepSelection(2);
  EXPECT_EQ(Chosen(), "beta:Cheese");
  EXPECT_EQ(ReadBytes(Companies("beta")), beta);
  EXPECT_EQ(Current(fkCompanies).PreviousFile, "alpha");
  EXPECT_EQ(Current(fkCompanies).Description, "edited, not saved");
  EXPECT_FALSE(Current(fkCompanies).Saved);
}

TEST_F(ChartNameModelTest, ALockedFileGetsNoLink) {
  test::MakeOpen(fkCompanies, Companies("beta"), [](TCurrentFile& f) {
    f.NextFile = "gamma";
    f.Locked = true;
  });
  Choose("alpha", "Bread");
  model.StepSelection(2);
  EXPECT_EQ(Current(fkCompanies).PreviousFile, "");
  EXPECT_TRUE(Current(fkCompanies).Saved);
}

TEST_F(ChartNameModelTest, CancellingTheChooserLeavesTheChoiceAndEveryFileAsTheyWere) {
  Choose("gamma", "Fig");
  const TNameRecord before = model.NameData();
  std::vector<std::string> bytes;
  for (const char* file : {"alpha", "beta", "gamma"}) bytes.push_back(ReadBytes(Companies(file)));
  model.StepSelection(2);
  ASSERT_EQ(chooser.asked, std::vector<std::string>{"next of gamma.pr7"});
  EXPECT_EQ(model.NameData(), before);
  EXPECT_EQ(model.ChosenName(), "Fig");
  int i = 0;
  for (const char* file : {"alpha", "beta", "gamma"})
    EXPECT_EQ(ReadBytes(Companies(file)), bytes[i++]);
}

TEST_F(ChartNameModelTest, AChosenNeighbourIsLinkedBothWays) {
  Choose("gamma", "Fig");
  chooser.answers.push_back(TNeighbourChoice{DataPaths[fkCompanies], "alpha.pr7"});
  model.StepSelection(2);
  EXPECT_EQ(Chosen(), "alpha:Apple");
  EXPECT_EQ(LinksOf("gamma"), std::make_pair(std::string("alpha"), std::string("beta")));
  EXPECT_EQ(LinksOf("alpha"), std::make_pair(std::string("beta"), std::string("gamma")));
}

TEST_F(ChartNameModelTest, NeighbourNamesThatAreNoPlainNameOfAnotherFileAreUnknown) {
  for (const char* stored : {"../alpha", "gamma", "GAMMA", "missing", "-"}) {
    SCOPED_TRACE(stored);
    WriteCompanies("gamma", {{"Fig", "FIG"}}, stored, "beta");
    Choose("gamma", "Fig");
    EXPECT_EQ(model.Choice().NextFile, "");
    chooser.asked.clear();
    model.StepSelection(3);
    EXPECT_EQ(chooser.asked.size(), 1u) << "the chooser opens instead";
    EXPECT_EQ(Chosen(), "gamma:Fig");
  }
}

// A Portfolio file of three securities: one held with a code in the names
// index, one sold out, one held with neither code nor Companies file.
void WritePortfolio(const fs::path& path) {
  TPortfolio p;
  const auto add = [&p](const std::string& name, const std::string& code, double holding) {
    TSecurities& securities = p.Securities;
    securities.InsertSecurity(securities.Count() + 1);
    TSecurityRec& security = securities.Rec(securities.Count());
    security.Name = name;
    security.Code = code;
    security.Holding = holding;
    security.Price = security.PreviousPrice = 1;
  };
  add("Dough", "DOU", 10);
  add("Apple", "AAP", 0);
  add("Unlisted", "", 5);
  TDataFileHeader header;
  header.Description = "mine";
  test::WriteBytes(path, PortfolioFileBytes(p, header).Bytes);
}

TEST_F(ChartNameModelTest, APortfolioListsItsSecuritiesWithTheirCompaniesFiles) {
  WritePortfolio(dir / "portfolios" / "mine.ac7");
  model.SetPortfolioFile("mine");
  model.SetNameAndCode("Dough", "DOU");
  model.Prepare();
  model.SetAllNames(false);
  std::vector<std::string> rows;
  for (int i = 0; i < model.RowCount(); ++i)
    rows.push_back(model.Row(i).First + "|" + model.Row(i).File);
  EXPECT_EQ(rows, (std::vector<std::string>{"Dough|beta", "Unlisted|"}));
  EXPECT_EQ(model.Selected(), 0);
  model.SetAllNames(true);
  EXPECT_EQ(model.RowCount(), 3);
  bool accepted = false;
  model.Ok(accepted);
  ASSERT_TRUE(accepted);
  EXPECT_EQ(Chosen(), "beta:Dough");
  EXPECT_EQ(model.NameData().SourceFile, "mine");
  EXPECT_EQ(model.NameData().SourceKind, kSourcePortfolio);
  model.ClickRow(2);
  EXPECT_EQ(model.ChosenName(), "Unlisted");
  model.Ok(accepted);
  EXPECT_FALSE(accepted);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].heading, "Select Company Name");
}

TEST_F(ChartNameModelTest, AllCompaniesStepsOneOrFiftyRowsAndStopsAtTheEnds) {
  NamesIndex().Clear();
  for (int n = 0; n < 120; ++n) {
    const std::string number = std::to_string(1000 + n);
    NamesIndex().AddRecord({"alpha", "N" + number, "C" + number});
  }
  model.ChooseSource(kSourceAllNames);
  model.SetNameAndCode("N1000", "C1000");
  model.Prepare();
  model.StepSelection(1);
  EXPECT_EQ(model.ChosenName(), "N1000") << "previous name on the first row stays";
  model.StepSelection(3);
  EXPECT_EQ(model.ChosenName(), "N1050");
  model.StepSelection(2);
  EXPECT_EQ(model.ChosenName(), "N1051");
  model.StepSelection(3);
  model.StepSelection(3);
  EXPECT_EQ(model.ChosenName(), "N1119") << "the last row";
  model.StepSelection(0);
  EXPECT_EQ(model.ChosenName(), "N1069");
}

TEST_F(ChartNameModelTest, RowsAndSelectionBySourceOrderAndLetter) {
  NamesIndex().AddRecord({"gamma", "9 Lives", "NIN"});
  NamesIndex().AddRecord({"gamma", "+Plus", "PLS"});
  struct Case {
    int source;
    bool nameFirst;
    int letter;
    std::vector<std::string> rows;  // first field of each row
    int selected;
  };
  const Case cases[] = {
      {kSourceCompanies, true, kLetterAll, {"Cheese", "Dough", "Egg"}, 1},
      {kSourceCompanies, false, kLetterAll, {"CHE", "DOU", "EGG"}, 1},
      {kSourceAllNames,
       true,
       kLetterAll,
       {"+Plus", "9 Lives", "Apple", "Bread", "Cheese", "Dough", "Egg", "Fig"},
       5},
      {kSourceAllNames, true, 'D' - 'A' + 1, {"Dough"}, 0},
      {kSourceAllNames, true, kLetterDigits, {"+Plus", "9 Lives"}, -1},
      {kSourceAllNames, false, 'D' - 'A' + 1, {"DOU"}, 0},
      {kSourceAllNames, false, kLetterDigits, {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.source) + (c.nameFirst ? " name" : " code") + " letter " +
                 std::to_string(c.letter));
    model.SetCompaniesFile("beta");
    model.SetNameAndCode("Dough", "DOU");
    model.ChooseSource(c.source);
    if (model.NameFirst() != c.nameFirst) model.ToggleNameFirst();
    model.ChooseLetter(c.letter);
    std::vector<std::string> rows;
    for (int i = 0; i < model.RowCount(); ++i) rows.push_back(model.Row(i).First);
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(model.Selected(), c.selected);
  }
}

TEST_F(ChartNameModelTest, TypingMatchesTheSecondColumnAndEmptyTextTheFirstRow) {
  model.SetCompaniesFile("beta");
  model.Prepare();
  model.TypeCode("do");
  EXPECT_EQ(model.ChosenName(), "Dough");
  model.ToggleNameFirst();
  model.TypeCode("EG");
  EXPECT_EQ(model.ChosenName(), "Egg") << "the second column holds the names";
  model.TypeCode("x");
  EXPECT_EQ(model.Selected(), -1);
  model.TypeCode("");
  EXPECT_EQ(model.Selected(), 0);
  EXPECT_EQ(model.NumberText(), "1:3");
  EXPECT_EQ(model.CompFileText(), "beta.pr7");
}

TEST_F(ChartNameModelTest, FollowingAChartSetsSourceLetterAndFile) {
  struct Case {
    const char* name;
    bool allPrices;
    int letter;
  };
  for (const Case& c : {Case{"Dough", false, 'D' - 'A' + 1}, Case{"3i Group", false, kLetterDigits},
                        Case{"-Minus", false, kLetterDigits}, Case{"Dough", true, kLetterAll}}) {
    SCOPED_TRACE(c.name);
    TNameRecord record;
    record.Name = c.name;
    record.Code = "DOU";
    record.SourceKind = kSourceCompanies;
    record.SourceFile = "beta";
    record.Extra1 = "../alpha";
    record.Extra2 = "gamma";
    record.AllPrices = c.allPrices;
    model.SetFromNameData(record);
    EXPECT_EQ(model.Choice().Letter, c.letter);
    EXPECT_EQ(model.Choice().Source, kSourceCompanies);
    EXPECT_EQ(model.Choice().KindFile[kSourceCompanies], "beta.pr7");
    EXPECT_EQ(model.Choice().PreviousFile, "") << "no plain name";
    EXPECT_EQ(model.Choice().NextFile, "gamma");
  }
}

TEST_F(ChartNameModelTest, AFileNamedInCapitalsIsListedInLowerCaseAndStillSelected) {
  fs::rename(Companies("beta"), dir / "companies" / "BETA.PR7");
  model.SetCompaniesFile("beta");
  model.Prepare();
  EXPECT_EQ(model.KindFiles(), (std::vector<std::string>{"alpha.pr7", "beta.pr7", "gamma.pr7"}));
  EXPECT_EQ(model.RowCount(), 3);
}

TEST_F(ChartNameModelTest, TheLoadedFileOpenedFromAnotherFolderIsOfferedWithItsNames) {
  const fs::path loaded = SmithElsewhere();
  struct Unload {
    ~Unload() { tw::Companies().Clear(); }
  } unload;
  TSelectedList lists;
  ASSERT_TRUE(tw::Companies().Load(loaded, lists).Status.ok());
  test::MakeOpen(fkCompanies, loaded);
  model.Prepare();
  model.ChooseSource(kSourceCompanies);
  EXPECT_EQ(model.Folder(), loaded.parent_path().string());
  EXPECT_EQ(model.KindFiles(), std::vector<std::string>{"smith.pr7"});
  ASSERT_EQ(model.RowCount(), 2);
  model.ClickRow(1);
  bool accepted = false;
  model.Ok(accepted);
  EXPECT_TRUE(accepted);
  EXPECT_EQ(Chosen(), "smith:Ivy");
  EXPECT_GT(model.NameData().DateCount, 0);
  EXPECT_TRUE(ui.messages.empty());
}

// The Chart command of the loaded file's windows names that file to the
// dialog by its name alone; the prices are those of the file the user
// has open, edits not yet saved included, not of a file looked for in the
// Companies folder.
TEST_F(ChartNameModelTest, TheLoadedFileOpenedFromAnotherFolderGivesTheChartItsPrices) {
  const fs::path loaded = SmithElsewhere();
  struct Unload {
    ~Unload() { tw::Companies().Clear(); }
  } unload;
  TSelectedList lists;
  ASSERT_TRUE(tw::Companies().Load(loaded, lists).Status.ok());
  test::MakeOpen(fkCompanies, loaded, [](TCurrentFile& f) { f.Saved = false; });
  double edited = 987.5;
  tw::Companies().Prices->SetValue(kSeriesClose, 2, edited, 1);

  model.UseCompaniesSource("smith");
  model.SelectCompaniesName("smith", "Ivy", "IVY");
  const TNameRecord& chosen = model.NameData();
  EXPECT_EQ(Chosen(), "smith:Ivy");
  EXPECT_EQ(chosen.DateCount, 1);
  EXPECT_EQ(chosen.PriceRow.CodeAt(1), tw::Companies().Prices->Names[2].Close.CodeAt(1));
  EXPECT_NE(chosen.PriceRow.CodeAt(1), kEmptyCode);
  EXPECT_EQ(chosen.SourceFolder, loaded.parent_path().string());

  model.SelectNextName();
  EXPECT_EQ(Chosen(), "smith:Ivy") << "the last name of a file with no next file";
  model.SelectPrevName();
  EXPECT_EQ(Chosen(), "smith:Hazel");
  EXPECT_EQ(model.NameData().DateCount, 1);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ChartNameModelTest, HintsNameTheNeighboursOrADash) {
  WriteCompanies("a-name-of-twelve", {{"Kiwi", "KIW"}}, "", "beta");
  WriteCompanies("beta", {{"Cheese", "CHE"}}, "a-name-of-twelve", "alpha");
  Choose("beta", "Cheese");
  EXPECT_EQ(hints[0], "Plot chart for first name in previous Companies file [alpha.pr7]");
  EXPECT_EQ(hints[1], "Plot chart for previous name in this Companies file [beta.pr7]");
  EXPECT_EQ(hints[2], "Plot chart for next name in this Companies file [beta.pr7]");
  EXPECT_EQ(hints[3], "Plot chart for first name in next Companies file [-]");
  EXPECT_EQ(hints[4], "Pause AutoPlot");
  model.ChooseSource(kSourceAllNames);
  EXPECT_EQ(model.NavigationHints()[0],
            "Plot chart for name fifty names back in Company names list");
}

TEST_F(ChartNameModelTest, OkTellsWhatIsMissing) {
  model.ChooseSource(kSourceCompanies);
  model.ChooseFile("");
  bool accepted = true;
  EXPECT_EQ(model.Ok(accepted), TNameFocus::FileBox);
  EXPECT_FALSE(accepted);
  model.ChooseFile("beta.pr7");
  EXPECT_EQ(model.Ok(accepted), TNameFocus::NameBox);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].heading, "Incomplete Information");
  NamesIndex().Clear();
  model.ChooseSource(kSourceAllNames);
  NamesIndex().AddRecord({"", "Orphan", "ORP"});
  model.ChooseLetter(kLetterAll);
  model.ClickRow(0);
  EXPECT_EQ(model.Ok(accepted), TNameFocus::NameBox);
  ASSERT_EQ(ui.messages.size(), 3u);
  EXPECT_EQ(ui.messages[2].heading, "Select Company Name");
  EXPECT_EQ(ui.messages[2].text,
            "Select name: Orphan\r\rCannot find a Companies file with this name.");
}

}  // namespace
}  // namespace tw
