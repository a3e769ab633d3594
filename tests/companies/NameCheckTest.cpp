// The name-check pages over a Companies folder and a Portfolio folder:
// what is read, every filter and caption, the sorts, and the report.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <tuple>

#include "CurrentSourceList.h"
#include "PriceEntry.h"
#include "base/FileOps.h"
#include "base/ScriptedUiPort.h"
#include "companies/NameCheckPage.h"
#include "companies/NameCheckReading.h"
#include "companies/NameCheckReport.h"
#include "data/CompaniesTestTable.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileWriter.h"
#include "data/PortfolioTestSupport.h"
#include "data/PriceDataList.h"
#include "data/SelectedList.h"
#include "settings/MasterFiles.h"
#include "settings/OptDownload.h"
#include "support/GoldenCases.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw::test {
namespace {

// Writes small Companies and Portfolio folders, reads them into a full list, hands that list to a
// page and compares the page's cells, captions and messages with what the files hold. Most tests
// go through ReadPage, which also checks that reading leaves the program's state as it was. It
// compares against a snapshot in before_, so a test that changes settings takes the snapshot again
// before it reads. The scripted UI port collects messages, and the fake progress object stands in
// for the Cancel button. The expected rows follow from the fixture's names, so a name added there
// changes the expectations of many tests.
TNameCheckState FilterState(int filter) {
  TNameCheckState state;
  state.Filter = filter;
  return state;
}

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// A name's prices are given in the order of these dates, so {1, 2, 3} is shown as price 3 at
// 06Jan20.
const std::vector<std::string> kDates = {"02Jan20", "03Jan20", "06Jan20"};

// Cancels at the check after the given number of files.
class FakeProgress : public TCheckProgress {
 public:
  // A negative count turns cancelling off, which is what ReadPage uses.
  explicit FakeProgress(int cancelAfter = -1) : cancelAfter_(cancelAfter) {}
  void SetMaximum(int steps) override { maximum = steps; }
  void SetFileName(const std::string& text) override { files.push_back(text); }
  void StepProgress() override { ++position; }
  void SetProgress(int p) override { position = p; }
  // Compares with the steps taken so far: with a limit of 1 the answer turns true once the first
  // file has been stepped over.
  bool Cancelled() override { return cancelAfter_ >= 0 && position >= cancelAfter_; }

  int maximum = 0;
  int position = 0;
  std::vector<std::string> files;

 private:
  int cancelAfter_;
};

// Each test gets fresh folders, a loaded Portfolio whose memory differs from its file, a names
// index and a current download source. The contents overlap on purpose: Alpha and Beta are found
// everywhere, while the other names each lack something that a filter looks for.
class NameCheckTest : public ::testing::Test {
 protected:
  NameCheckTest() {
    DataPaths[fkCompanies] = (temp_ / "comp").string();
    DataPaths[fkPortfolio] = (temp_ / "port").string();
    fs::create_directories(temp_ / "comp");
    fs::create_directories(temp_ / "port");
    // Abc has no code and Zero has a code but no prices; ABC in the next file differs from Abc
    // only in case, which makes the duplicate pair.
    WriteCompanies("alpha.pr7",
                   {{"Alpha", "AL", {1, 2, 3}}, {"Abc", "", {1, 2, 4}}, {"Zero", "ZE", {}}});
    WriteCompanies("beta.pr7", {{"ABC", "", {5, 6, 7}},
                                {"Beta", "BE", {1, 1, 1.5}},
                                {"Total:  Sum", "", {1, 1, 1}},
                                {"rpi", "", {1, 1, 1}}});
    TDataFileHeader locked;
    locked.Locked = true;
    WriteCompanies("locked.pr7", {{"Hidden", "HI", {1, 1, 1}}}, locked);
    TDatePrices undated;
    FillTable(undated, {}, {{"Undated", "UN", {}}});
    // Written directly because WriteCompanies gives its tables the three dates, and this file must
    // have none.
    WriteBytes(temp_ / "comp" / "empty.pr7", CompaniesTextBytes({}, false, undated).Bytes);

    // On disc the loaded Portfolio holds only Alpha; in memory it has
    // gained a security that no Companies file holds, with no holding.
    TPortfolio onDisc;
    AddSecurity(onDisc, "Alpha", "AL", 3);
    WriteBytes(temp_ / "port" / "main.ac7", PortfolioFileBytes(onDisc, {}).Bytes);
    TPortfolio other;
    AddSecurity(other, "Beta", "BE", 2.5);
    AddSecurity(other, "Nowhere", "", 0);
    // Records count from 1, so Beta holds 3 and Nowhere holds 5. Nowhere needs a holding to stay
    // visible when the page is narrowed to current securities.
    other.Securities.Rec(1).Holding = 3;
    other.Securities.Rec(2).Holding = 5;
    WriteBytes(temp_ / "port" / "other.ac7", PortfolioFileBytes(other, {}).Bytes);
    MakeOpen(fkPortfolio, temp_ / "port" / "main.ac7");
    // Empties the list in memory after the file has been made the open one, so that the securities
    // added next differ from those on disc.
    Portfolio().Securities.SetCount(0);
    AddSecurity(Portfolio(), "Alpha", "AL", 3);
    AddSecurity(Portfolio(), "Added", "AD", 1.5);
    Portfolio().Securities.Rec(1).Holding = 10;

    // The Portfolio page takes its Companies file column from this index, so Added and Nowhere,
    // which are missing here, show "-" there.
    NamesIndex().Clear();
    NamesIndex().AddRecord(Entry("alpha", "Alpha", "AL", 3, "06Jan20"));
    NamesIndex().AddRecord(Entry("beta", "Beta", "BE", 1.5, "06Jan20"));
    NamesIndex().SortByName();
    MasterFiles = {};
    WriteCurrentSource(temp_ / "feed", {{"Alpha", "AL"}, {"Beta", "BE"}});
    MiscDown.UpdateByCode = false;
    // Taken last, so that the settings made above are part of the baseline and do not count as
    // changes made by reading.
    before_ = ProgramState::Take();
  }
  ~NameCheckTest() override { NamesIndex().Clear(); }

  void WriteCompanies(const std::string& file, const std::vector<TTestName>& names,
                      const TDataFileHeader& header = {}) {
    TDatePrices table;
    FillTable(table, kDates, names);
    WriteBytes(temp_ / "comp" / file, CompaniesTextBytes(header, false, table).Bytes);
  }

  // Reads with a progress object that does not cancel, so the reading must report itself complete.
  // A cancelled reading has to call the reader directly instead.
  TNameCheckPage ReadPage(TNameCheckKind kind) {
    TNameCheckPage page(kind);
    TAllData list;
    FakeProgress progress;
    const bool complete = kind == TNameCheckKind::Companies
                              ? ReadCompaniesEntries(*companies_, lists_, progress, list)
                              : ReadPortfolioEntries(lists_, progress, list);
    EXPECT_TRUE(complete);
    // Compared as lists of differences, so a failure names what the reading changed.
    EXPECT_EQ(before_.DifferencesFrom(ProgramState::Take()), std::vector<std::string>{});
    page.SetFullList(list);
    return page;
  }

  // "file/name" of each shown entry, in shown order.
  static std::vector<std::string> Shown(TNameCheckPage& page) {
    std::vector<std::string> rows;
    for (int i = 0; i < page.ShownCount(); ++i)
      rows.push_back(page.CellText(i, 0) + "/" + page.CellText(i, 1));
    return rows;
  }
  // For tests about which entries are shown; those about their order use Shown.
  static std::vector<std::string> SortedShown(TNameCheckPage& page) {
    auto rows = Shown(page);
    std::sort(rows.begin(), rows.end());
    return rows;
  }
  // Every cell of each shown entry, separated by "|".
  static std::vector<std::string> Rows(TNameCheckPage& page) {
    std::vector<std::string> rows;
    for (int i = 0; i < page.ShownCount(); ++i) {
      std::string row;
      for (int c = 0; c < TNameCheckPage::kColumns; ++c)
        row += (c ? "|" : "") + page.CellText(i, c);
      rows.push_back(row);
    }
    // Sorted by bytes, so capitals come before small letters: "beta|ABC" stands before
    // "beta|Beta".
    std::sort(rows.begin(), rows.end());
    return rows;
  }

  // Built before the constructor body changes the paths and settings, and destroyed after the
  // other members.
  ProgramStateGuard state_;
  TempDir temp_;
  ScriptedUiPort ui_;
  TSelectedList lists_;
  std::unique_ptr<TCompanies> companies_ = std::make_unique<TCompanies>();
  ProgramState before_;
};

TEST_F(NameCheckTest, CompaniesPageListsEveryNameOfEveryReadableUnlockedFile) {
  TNameCheckPage page = ReadPage(TNameCheckKind::Companies);
  // Special names and the locked file are left out; a file without dates
  // shows "-".
  EXPECT_THAT(Rows(page), ElementsAre("alpha|Abc|-|4|06Jan20|-", "alpha|Alpha|AL|3|06Jan20|Yes",
                                      "alpha|Zero|ZE|0|06Jan20|-", "beta|ABC|-|7|06Jan20|-",
                                      "beta|Beta|BE|1.5|06Jan20|Yes", "empty|Undated|UN|0|-|-"));
  // With no filter on, nothing follows the colon and space.
  EXPECT_EQ(page.Caption(), "Name Check: ");
  EXPECT_THAT(ui_.messages, IsEmpty());
}

// The file main.ac7 holds just Alpha, so the row for Added can only have come from memory.
TEST_F(NameCheckTest, PortfolioPageTakesTheLoadedPortfolioFromMemory) {
  TNameCheckPage page = ReadPage(TNameCheckKind::Portfolio);
  EXPECT_THAT(Rows(page), ElementsAre("main|Added|AD|1.5|-|-", "main|Alpha|AL|3|alpha|Yes",
                                      "other|Beta|BE|2.5|beta|Yes", "other|Nowhere|-|0|-|-"));
}

// One check of one page. The check number counts from 1 within its page, so 2 means duplicate
// names for Companies but a missing Companies file for Portfolio. The shown rows must be listed in
// byte order, as SortedShown gives them.
struct FilterCase {
  TNameCheckKind kind;
  int check;
  std::string caption;
  std::vector<std::string> shown;
};

TEST_F(NameCheckTest, EachCheckShowsOnlyItsEntriesUnderItsCaption) {
  const auto C = TNameCheckKind::Companies;
  const auto P = TNameCheckKind::Portfolio;
  const std::vector<FilterCase> cases = {
      {C, 1, "Name Check: No code name entered", {"alpha/Abc", "beta/ABC"}},
      // Names that differ only in case are one name to the index.
      {C, 2, "Name Check: Duplicate names in files", {"alpha/Abc", "beta/ABC"}},
      // Empty codes count as equal.
      {C, 3, "Name Check: Duplicate codes in files", {"alpha/Abc", "beta/ABC"}},
      {C,
       4,
       "Name Check: Not in Download list",
       {"alpha/Abc", "alpha/Zero", "beta/ABC", "empty/Undated"}},
      {C, 5, "Name Check: No price entered", {"alpha/Zero", "empty/Undated"}},
      {P, 1, "Name Check: No code name entered", {"other/Nowhere"}},
      {P, 2, "Name Check: Not in Companies file", {"main/Added", "other/Nowhere"}},
      {P, 3, "Name Check: Not in Download list", {"main/Added", "other/Nowhere"}},
      {P, 4, "Name Check: No price entered", {"other/Nowhere"}},
  };
  // Each page is read once and used for all its cases, which works because every case switches its
  // filter off again.
  TNameCheckPage companies = ReadPage(C);
  TNameCheckPage portfolio = ReadPage(P);
  for (const FilterCase& c : cases) {
    TNameCheckPage& page = c.kind == C ? companies : portfolio;
    page.ToggleFilter(FilterOfCheck(c.kind, c.check));
    EXPECT_EQ(page.Caption(), c.caption) << c.check;
    EXPECT_EQ(SortedShown(page), c.shown) << c.caption;
    // Toggling the filter that is on switches it off, and the bare caption shows that none is
    // left.
    page.ToggleFilter(FilterOfCheck(c.kind, c.check));
    EXPECT_EQ(page.Caption(), "Name Check: ");
  }
}

TEST_F(NameCheckTest, FilterButtonsExcludeEachOtherButCurrentWorksBeside) {
  TNameCheckPage page = ReadPage(TNameCheckKind::Portfolio);
  page.ToggleFilter(ncfNoCode);
  // Switching on a second filter replaces the first rather than narrowing it further.
  page.ToggleFilter(ncfNotInList);
  EXPECT_FALSE(page.FilterOn(ncfNoCode));
  EXPECT_THAT(SortedShown(page), ElementsAre("main/Added", "other/Nowhere"));
  // Narrows to securities with a holding: Nowhere holds 5 and stays, while Added was given no
  // holding and goes. The caption still names the filter alone.
  page.ToggleCurrent();
  EXPECT_THAT(SortedShown(page), ElementsAre("other/Nowhere"));
  EXPECT_EQ(page.Caption(), "Name Check: Not in Download list");
}

TEST_F(NameCheckTest, DuplicateNamesStandNextToEachOther) {
  // Adds a second pair, equal in case this time, so that the test can tell grouping by name from
  // grouping by file.
  WriteCompanies("gamma.pr7", {{"Alpha", "AL2", {1, 1, 1}}});
  TNameCheckPage page = ReadPage(TNameCheckKind::Companies);
  page.ToggleFilter(ncfDuplicateNames);
  EXPECT_THAT(Shown(page), ElementsAre("alpha/Abc", "beta/ABC", "alpha/Alpha", "gamma/Alpha"));
}

TEST_F(NameCheckTest, PriceSortsDescendingThenAscendingAndKeepsTheHighlight) {
  TNameCheckPage page = ReadPage(TNameCheckKind::Companies);
  page.SortByColumn(0);
  // By file, the three alpha entries take rows 0 to 2 and ABC row 3, which puts Beta in row 4.
  const int beta = 4;
  ASSERT_EQ(page.CellText(beta, 1), "Beta");
  // The first sort by price runs downwards: 7, 4, 3, 1.5, 0, 0. Beta moves from row 4 to row 3,
  // and the returned row must follow it.
  int highlighted = page.SortByColumn(3, beta);
  EXPECT_THAT(Shown(page), ElementsAre("beta/ABC", "alpha/Abc", "alpha/Alpha", "beta/Beta",
                                       "alpha/Zero", "empty/Undated"));
  EXPECT_EQ(page.CellText(highlighted, 1), "Beta");
  // The same column again turns the direction round. Zero and Undated, both at 0, keep their order
  // among themselves, so the result is not simply the previous one reversed, and Beta lands in row
  // 2.
  highlighted = page.SortByColumn(3, highlighted);
  EXPECT_THAT(Shown(page), ElementsAre("alpha/Zero", "empty/Undated", "beta/Beta", "alpha/Alpha",
                                       "alpha/Abc", "beta/ABC"));
  EXPECT_EQ(page.CellText(highlighted, 1), "Beta");
  // The remembered sort, direction included, outlives a new filter.
  page.ToggleFilter(ncfNotInList);
  EXPECT_THAT(Shown(page), ElementsAre("alpha/Zero", "empty/Undated", "alpha/Abc", "beta/ABC"));
}

TEST_F(NameCheckTest, WithNoCurrentSourceNothingIsOnTheList) {
  MasterFiles.CurrentSource = 0;
  // The changed source would otherwise be reported by ReadPage as a difference caused by reading.
  before_ = ProgramState::Take();
  TNameCheckPage page = ReadPage(TNameCheckKind::Companies);
  for (int i = 0; i < page.ShownCount(); ++i) EXPECT_EQ(page.CellText(i, 5), "-");
  page.ToggleFilter(ncfNotInList);
  // With no list to be on, the filter lets through all six entries.
  EXPECT_EQ(page.ShownCount(), 6);
  EXPECT_EQ(TNameCheckPage::DownloadMethodText(), "  Download method: -");
  EXPECT_EQ(TNameCheckPage::UpdateByText(), "  Update by: -");
  EXPECT_FALSE(page.DeleteShown());
}

TEST_F(NameCheckTest, UpdateByCodeMatchesTheListByCodeAndOffersDelete) {
  MiscDown.UpdateByCode = true;
  // The only entry has Alpha's code under another name, so a match by name would find nothing and
  // a match by code finds Alpha.
  WriteCurrentSource(temp_ / "other feed", {{"Other name", "AL"}});
  before_ = ProgramState::Take();
  TNameCheckPage page = ReadPage(TNameCheckKind::Companies);
  page.ToggleFilter(ncfNotInList);
  // Six entries less Alpha. Beta is not in this source, and the names without a code do not match
  // either.
  EXPECT_EQ(page.ShownCount(), 5);
  EXPECT_EQ(TNameCheckPage::UpdateByText(), "  Update by: Code");
  EXPECT_EQ(TNameCheckPage::DownloadMethodText(), "  Download method: Feed");
  EXPECT_TRUE(page.DeleteShown());
  // The filter is still on, so row 0 is an entry missing from the list, and such an entry may be
  // deleted.
  EXPECT_TRUE(page.DeleteEnabled(0));
  page.ToggleFilter(ncfNotInList);
  page.SortByColumn(1);
  // By name, Abc and ABC fill rows 0 and 1 in either order, so Alpha is in row 2. It is on the
  // list, so delete must be disabled for it.
  ASSERT_EQ(page.CellText(2, 1), "Alpha");
  EXPECT_FALSE(page.DeleteEnabled(2));
}

TEST_F(NameCheckTest, ARemovedEntryStaysGoneUnderEveryFilter) {
  TNameCheckPage page = ReadPage(TNameCheckKind::Companies);
  page.ToggleFilter(ncfNoPrice);
  ASSERT_EQ(page.CellText(0, 1), "Zero");
  // The entry has to leave the full list as well as the shown rows, since a later filter would
  // otherwise bring it back.
  page.RemoveEntry(page.Entry(0));
  EXPECT_THAT(Shown(page), ElementsAre("empty/Undated"));
  // Starts at -1, which is no filter, and then goes through the filter values themselves rather
  // than a page's check numbers.
  for (int filter = -1; filter < ncfFilterCount; ++filter) {
    page.SetState(FilterState(filter));
    for (const std::string& row : Shown(page)) EXPECT_NE(row, "alpha/Zero") << filter;
  }
}

TEST_F(NameCheckTest, CancelStopsAfterTheFileAndSaysTheListIsIncomplete) {
  TAllData list;
  FakeProgress progress(1);
  EXPECT_FALSE(ReadCompaniesEntries(*companies_, lists_, progress, list));
  // The maximum counts the four files in the folder, the locked one included, although reading
  // stops after the first.
  EXPECT_EQ(progress.maximum, 4);
  EXPECT_THAT(progress.files, ElementsAre("alpha.pr7"));
  // Alpha, Abc and Zero: what was read before the cancel is kept.
  EXPECT_EQ(list.Count(), 3);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Incomplete List");
  EXPECT_EQ(ui_.messages[0].text,
            "You pressed Cancel while the files were being loaded.\r\r"
            "The list of Companies files will be incomplete.");
}

// The system refuses to open any file whose name starts with "denied".
class DeniedFiles : public FileOps {
 public:
  int OpenForReading(const fs::path& path, int& fd, FileInfo* info) override {
    // The error number is the return value, and fd is left untouched; other files go on to the
    // real call.
    if (path.filename().string().starts_with("denied")) return EACCES;
    return FileOps::OpenForReading(path, fd, info);
  }
};

TEST_F(NameCheckTest, AFileDamagedOrForbiddenIsNamedOnceWithTheReasonAndTheRestIsListed) {
  struct Case {
    TNameCheckKind kind;
    fs::path good;  // a readable file of the kind, its names listed as usual
    const char* reasonOfCut;
  };
  const Case cases[] = {
      {TNameCheckKind::Companies, temp_ / "comp" / "beta.pr7", "The file ends early."},
      {TNameCheckKind::Portfolio, temp_ / "port" / "other.ac7", "The file ends early."},
  };
  DeniedFiles denied;
  // Declared after the object it installs, so it is destroyed first and the installed object
  // outlives its use.
  ScopedFileOps installed(denied);
  for (const Case& c : cases) {
    TNameCheckPage before = ReadPage(c.kind);
    // The baseline is read before the two bad files of this kind are written, so the later reading
    // must give the same rows in spite of them.
    const std::vector<std::string> rows = Rows(before);
    const std::string bytes = ReadBytes(c.good);
    const fs::path cut = c.good.parent_path() / ("cut" + c.good.extension().string());
    const fs::path forbidden = c.good.parent_path() / ("denied" + c.good.extension().string());
    // Cut inside the name or security "Beta", which both readers need.
    WriteBytes(cut, bytes.substr(0, bytes.find("Beta") + 2));
    // This copy is whole, so the refusal to open it is the only reason it can be reported.
    WriteBytes(forbidden, bytes);
    // Drops the messages of the previous kind, which would upset the count and the indexes below.
    ui_.messages.clear();

    // ReadPage still expects a complete reading: a file that cannot be read is reported and
    // skipped, and does not count as a cancel.
    TNameCheckPage page = ReadPage(c.kind);
    EXPECT_EQ(Rows(page), rows);
    // One message for each bad file, in name order: cut before denied.
    ASSERT_EQ(ui_.messages.size(), 2u);
    EXPECT_EQ(ui_.messages[0].heading, "Cannot Open File");
    EXPECT_EQ(ui_.messages[0].text, "Cannot open file " + cut.string() + "\r\r" + c.reasonOfCut);
    EXPECT_EQ(ui_.messages[1].heading, "Cannot Open File");
    EXPECT_EQ(ui_.messages[1].text,
              "Cannot open file " + forbidden.string() + "\r\rPermission denied.");
  }
}

TEST_F(NameCheckTest, AFolderWithoutFilesOfTheKindIsNamedInAMessage) {
  const fs::path none = temp_ / "none";
  fs::create_directories(none);
  // A folder with a matching extension must not be taken for a data file, so the message still has
  // to appear.
  fs::create_directories(none / "folder.pr7");
  for (const auto& [kind, folder, text] :
       {std::tuple{TNameCheckKind::Companies, fkCompanies, "There are no Companies files in "},
        std::tuple{TNameCheckKind::Portfolio, fkPortfolio, "There are no Portfolio files in "}}) {
    DataPaths[folder] = none.string();
    // The path just changed is part of the compared state, so the snapshot is taken again for each
    // kind.
    before_ = ProgramState::Take();
    ui_.messages.clear();
    TNameCheckPage page = ReadPage(kind);
    EXPECT_EQ(page.ShownCount(), 0);
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].heading, "No Data Files");
    EXPECT_EQ(ui_.messages[0].text, text + none.string() + ".");
  }
}

// Companies has checks 1 to 5 and Portfolio 1 to 4; a number outside them gives -1, the value for
// no filter.
TEST(NameCheckCheckNumbers, OutOfRangeChecksFilterNothing) {
  EXPECT_EQ(FilterOfCheck(TNameCheckKind::Companies, 0), -1);
  EXPECT_EQ(FilterOfCheck(TNameCheckKind::Companies, 6), -1);
  EXPECT_EQ(FilterOfCheck(TNameCheckKind::Portfolio, 5), -1);
}

// The report of a page, golden-tested through the text and CSV exports:
// each folder under tests/data/name-check-report holds "page" and
// "filter" lines in case.txt and the expected exports.
constexpr char kReportCases[] = "name-check-report";

// Inherits the fixture, so the expected exports depend on the names and prices written there and
// must be updated with them.
class NameCheckReportGolden : public NameCheckTest,
                              public ::testing::WithParamInterface<std::string> {};

TEST_P(NameCheckReportGolden, TextAndCsvExportsMatch) {
  const fs::path folder = FixturePath(kReportCases) / GetParam();
  const TGoldenCase c(folder / "case.txt");
  // Any other value of "page" selects the Portfolio page.
  const bool companies = c.Text("page") == "companies";
  TNameCheckPage page = ReadPage(companies ? TNameCheckKind::Companies : TNameCheckKind::Portfolio);
  // A case without a "filter" line gets -1 and reports the unfiltered page.
  page.SetState(FilterState(c.Number("filter", -1)));
  // Fixes the row order by file, since the exports are compared as they stand.
  page.SortByColumn(0);
  TReportContent content;
  // Today's date would make the exports differ from one day to the next.
  content.ShowDateToday = content.ShowIdentifier = false;
  BuildNameCheckReport(page, content);
  CompareReportExports(folder, content);
}

// The case names come from the folders, so a new folder adds a test without a change here.
INSTANTIATE_TEST_SUITE_P(Cases, NameCheckReportGolden,
                         ::testing::ValuesIn(GoldenCaseNames(kReportCases)), GoldenTestName);

}  // namespace
}  // namespace tw::test
