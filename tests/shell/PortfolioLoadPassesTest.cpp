/*
 * Loads portfolio files through the program's own file service and checks the passes that run
 * afterwards: filling codes and names from a download list, taking its prices, and putting the
 * portfolio's total into a Companies file. The fixture sets up temporary folders, a list for
 * source 1 and recording controllers, and connects them to the global switch that a load goes
 * through. A test first chooses the source and the requests, then writes a file and loads it,
 * because the passes run within the load. Results are read from the current files, the recorded
 * messages and calls, and the bytes on disk.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CompaniesTestTable.h"
#include "data/DownloadListTestSupport.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileReader.h"
#include "data/PortfolioLoadPasses.h"
#include "services/GenSwitchTestSupport.h"
#include "settings/OptDownload.h"
#include "settings/OptTaxCosts.h"
#include "shell/DataDocuments.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::FixturePath;
using test::ReadBytes;
using test::WriteBytes;

// Only lines closed by CR LF are kept; text after the last one is dropped. JoinLines closes each
// line again, so a file that ends in CR LF comes back byte for byte.
std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// The version 7 fixture: Shell (SHEL) and BP (BP.), shares of type 1 held
// 70 and 500, and Newco (no code, type 2, none held), priced on 14Dec12;
// its total value goes to the Companies file "totals".
std::string V7Input() { return ReadBytes(FixturePath("portfolio/roundtrip-v7/input.ac7")); }

// The version 4 fixture without its bank accounts, whose conversion asks
// questions of its own: Barclays and Lloyds worth 1,500.00 in all.
std::string V4InputWithoutBank() {
  // Lines are counted from 0. The 24 lines from 69 to 92 go, and two zero counts take their place,
  // so that the reader still finds both sections and takes them as empty. A fixture with lines
  // added or removed above that point would need new numbers here.
  std::vector<std::string> lines =
      SplitLines(ReadBytes(FixturePath("portfolio/convert-v4/input.ac4")));
  lines.erase(lines.begin() + 69, lines.begin() + 93);  // the bank entries and accounts
  lines.insert(lines.begin() + 69, {"0", "0"});
  return JoinLines(lines);
}

// The program's documents and the service object that loads them, with
// controllers that record what they are told and data source 1 chosen or
// not as a test needs. Its list of 10Apr13, in the order of its codes:
//   BP.   "SHELL TRANSPORT"  470   (a name that Shell, of BP's type, takes first)
//   BPX   "BP"                     (a code for BP, which has one already)
//   NEWC  "Newco"
//   SHEL  "Shell Transport"  2200
class PortfolioLoadPasses : public test::DownloadListTestBase {
 protected:
  // The settings, current files and requests are globals, so each is put in a known state before a
  // test runs. The switch receives the addresses of members, which is sound here because the
  // members are complete by the time the body runs.
  PortfolioLoadPasses() {
    setenv("TW6_DOCUMENTS_DIR", (temp_.path() / "data").c_str(), 1);
    for (int kind : {fkPortfolio, fkCompanies, fkBank}) {
      DataPaths[kind] = (temp_.path() / "data" / FolderKindName(kind)).string();
      fs::create_directories(DataPaths[kind]);
      ForgetCurrent(kind);
    }
    MiscOper = {};
    TaxRates.TaxRatesSame = false;  // the files keep their own rates: only the passes change them
    MiscDown.UpdateByCode = true;
    MasterFiles.CurrentSource = 0;
    AddCodesAfterLoad = UpdateNamesAfterLoad = false;
    GenSwitch().Documents = &documents_;
    GenSwitch().PortSwitch = &controllers_.port;
    GenSwitch().CompSwitch = &controllers_.comp;
    GenSwitch().BankSwitch = &controllers_.bank;
    MakeList();
  }
  // The switch outlives the fixture, so its pointers are cleared before the members they point to
  // are destroyed. The documents are emptied and the lists closed while both still exist.
  ~PortfolioLoadPasses() override {
    GenSwitch().Documents = nullptr;
    GenSwitch().PortSwitch = nullptr;
    GenSwitch().CompSwitch = nullptr;
    GenSwitch().BankSwitch = nullptr;
    for (int kind : {fkPortfolio, fkCompanies, fkBank}) documents_.Clear(kind);
    lists_.Close();
    unsetenv("TW6_DOCUMENTS_DIR");
  }

  // Entries without a price, BPX and NEWC, can give a code or a name but no price. The list is
  // dated 10Apr13, later than the portfolio's 14Dec12, which is how the tests see that prices were
  // taken.
  void MakeList() {
    TDownloadList& list = lists_.Select(1);
    list.SetFileName(1);
    Append(list, "BP.", "SHELL TRANSPORT", 470);
    Append(list, "BPX", "BP");
    Append(list, "NEWC", "Newco");
    Append(list, "SHEL", "Shell Transport", 2200);
    list.SetListDate("10Apr13");
    lists_.Reload(1);
    list.Close();
  }

  // Writes into the current Portfolio folder and returns the full path, ready for Load.
  fs::path Put(const std::string& fileName, const std::string& bytes) {
    const fs::path path = fs::path(DataPaths[fkPortfolio]) / fileName;
    WriteBytes(path, bytes);
    return path;
  }
  // Opens the file as the current portfolio, which is what sets the passes going.
  // ReadPortfolioFile, used directly in some tests, fills a separate object and leaves the
  // requests alone.
  bool Load(const fs::path& path) {
    return GenSwitch().Files.LoadFileOfKind(fkPortfolio, path.string(), false);
  }

  fs::path TotalsPath() const { return fs::path(DataPaths[fkCompanies]) / "totals.pr7"; }
  // A totals file of these names, each priced in whole pounds.
  void WriteTotals(const std::vector<test::TTestName>& names, bool locked = false) {
    TDatePrices table;
    test::FillTable(table, {"02Apr13"}, names);
    // Names count from 1. Exponent and scale are set as a pair, 0 with 1, since the scale has to
    // match its exponent.
    for (int n = 1; n <= table.NameCount; ++n) {
      table.Names[n].PriceExponent = 0;
      table.Names[n].PriceScale = 1;
    }
    TDataFileHeader header;
    header.Locked = locked;
    WriteBytes(TotalsPath(), CompaniesTextBytes(header, false, table).Bytes);
  }

  std::vector<std::string> Codes() const { return Field(&TSecurityRec::Code); }
  std::vector<std::string> Names() const { return Field(&TSecurityRec::Name); }
  // Takes a pointer to the wanted text member, so codes and names share one loop. Securities are
  // numbered from 1, and the result keeps their order in the portfolio.
  std::vector<std::string> Field(std::string TSecurityRec::*field) const {
    std::vector<std::string> values;
    for (int n = 1; n <= Portfolio().Securities.Count(); ++n)
      values.push_back(Portfolio().Securities.Rec(n).*field);
    return values;
  }
  std::vector<std::string> Headings() const {
    std::vector<std::string> headings;
    for (const MessageRequest& message : ui_.messages) headings.push_back(message.heading);
    return headings;
  }
  // Looks for the call anywhere in the record, so it proves that the call was made but not when or
  // how often.
  bool Told(const std::string& call) const {
    return std::find(controllers_.calls.begin(), controllers_.calls.end(), call) !=
           controllers_.calls.end();
  }

  // The lists belong to the base class, which is built first and destroyed last, so they exist for
  // as long as the documents that use them.
  TDataDocuments documents_{lists_};
  test::FakeControllers controllers_;
};

// One load of the version 7 file: the requests made, the source chosen, and the codes, names and
// saved state expected afterwards.
struct ListPassCase {
  const char* name;
  bool addCodes;
  bool updateNames;
  int source;
  std::vector<std::string> codes;
  std::vector<std::string> names;
  bool modified;
};

class PortfolioListPasses : public PortfolioLoadPasses,
                            public testing::WithParamInterface<ListPassCase> {};

// Only Newco lacks a code, so only it gains one; BP keeps "BP." although the list also offers BPX
// under its name. Shell takes "Shell Transport" through its code. BP's entry spells the same name
// in capitals, so BP, being of the same type, keeps its own name.
TEST_P(PortfolioListPasses, FillOnlyEmptyCodesAndTakeOnlyNamesNoneOfTheTypeHas) {
  const ListPassCase& c = GetParam();
  MasterFiles.CurrentSource = c.source;
  AddCodesAfterLoad = c.addCodes;
  UpdateNamesAfterLoad = c.updateNames;
  ASSERT_TRUE(Load(Put("Smith.ac7", V7Input())));
  EXPECT_EQ(Codes(), c.codes);
  EXPECT_EQ(Names(), c.names);
  EXPECT_EQ(Current(fkPortfolio).Saved, !c.modified);
  // Holds for the case without a source too: a request that could not be met is dropped and does
  // not wait for the next load.
  EXPECT_FALSE(AddCodesAfterLoad || UpdateNamesAfterLoad) << "both requests are done";
  EXPECT_TRUE(ui_.messages.empty());
}

// What the file itself holds, and so what is expected wherever a pass changes nothing.
const std::vector<std::string> kCodes = {"SHEL", "BP.", ""};
const std::vector<std::string> kNames = {"Shell", "BP", "Newco"};

// With both requests Newco gains its code, and the name listed under that code is the one it
// already has. The case name becomes part of the test name, so it must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    , PortfolioListPasses,
    testing::Values(ListPassCase{"NoRequest", false, false, 1, kCodes, kNames, false},
                    ListPassCase{"Codes", true, false, 1, {"SHEL", "BP.", "NEWC"}, kNames, true},
                    ListPassCase{
                        "Names", false, true, 1, kCodes, {"Shell Transport", "BP", "Newco"}, true},
                    ListPassCase{"Both",
                                 true,
                                 true,
                                 1,
                                 {"SHEL", "BP.", "NEWC"},
                                 {"Shell Transport", "BP", "Newco"},
                                 true},
                    ListPassCase{"BothWithoutSource", true, true, 0, kCodes, kNames, false}),
    [](const testing::TestParamInfo<ListPassCase>& info) { return info.param.name; });

TEST_F(PortfolioLoadPasses, AVersion5FileGainsItsCodesOnlyWhenLoadedAsTheOpenFile) {
  // The shared list has neither company of the version 5 file, so both are added before anything
  // is loaded.
  TDownloadList& list = lists_.Select(1);
  Append(list, "TSCO", "Tesco");
  Append(list, "VOD", "Vodafone");
  list.Close();
  const fs::path path = Put("Five.ac5", ReadBytes(FixturePath("portfolio/convert-v5/input.ac5")));
  AddCodesAfterLoad = UpdateNamesAfterLoad = true;

  MasterFiles.CurrentSource = 1;
  // Reading into a separate object leaves the codes empty and both requests standing, though a
  // source is chosen. The passes belong to opening the file, not to reading it.
  TPortfolio workCopy;
  ASSERT_TRUE(ReadPortfolioFile(workCopy, path).Status.ok());
  EXPECT_EQ(workCopy.Securities.Rec(1).Code, "");
  EXPECT_TRUE(AddCodesAfterLoad && UpdateNamesAfterLoad) << "a work copy leaves the requests";

  ASSERT_TRUE(Load(path));
  EXPECT_EQ(Codes(), (std::vector<std::string>{"TSCO", "VOD"}));
  EXPECT_FALSE(AddCodesAfterLoad || UpdateNamesAfterLoad);

  // The file on disk never received the codes, so loading it again without a source brings the
  // empty ones back.
  MasterFiles.CurrentSource = 0;
  ASSERT_TRUE(Load(path));
  EXPECT_EQ(Codes(), (std::vector<std::string>{"", ""})) << "no data source chosen";
}

// A version 5 file was written without codes: opening it fills them from
// the data source's list unasked, which a later version's file needs the
// request for (the NoRequest case above).
TEST_F(PortfolioLoadPasses, AVersion5FileGainsItsCodesUnasked) {
  // The same two entries as in the test above, but here neither request is made, and the assertion
  // before the load confirms it.
  TDownloadList& list = lists_.Select(1);
  Append(list, "TSCO", "Tesco");
  Append(list, "VOD", "Vodafone");
  list.Close();
  MasterFiles.CurrentSource = 1;
  ASSERT_FALSE(AddCodesAfterLoad || UpdateNamesAfterLoad);
  ASSERT_TRUE(Load(Put("Five.ac5", ReadBytes(FixturePath("portfolio/convert-v5/input.ac5")))));
  EXPECT_EQ(Codes(), (std::vector<std::string>{"TSCO", "VOD"}));
  // The filled codes count as a change, so the portfolio is left needing a save.
  EXPECT_FALSE(Current(fkPortfolio).Saved);
}

TEST_F(PortfolioLoadPasses, AutoUpdateTakesTheListsPricesAndStoresTheTotal) {
  MiscOper.AutoUpdate = true;
  MasterFiles.CurrentSource = 1;
  // Smith already has an entry, worth 3000 on 02Apr13. The pass has to find it by name and add the
  // new date's value, not make a second entry.
  WriteTotals({{"Company 1", "C1", {5}}, {"Total:  Smith", "", {3000}}});
  ASSERT_TRUE(Load(Put("Smith.ac7", V7Input())));

  const TPortfolio& p = Portfolio();
  EXPECT_EQ(p.PriceDate, "10Apr13");
  EXPECT_DOUBLE_EQ(p.Securities.Rec(1).Price, 2200);
  EXPECT_DOUBLE_EQ(p.Securities.Rec(2).Price, 470);
  EXPECT_DOUBLE_EQ(p.Securities.Rec(1).PreviousPrice, 2050) << "previous prices stay";
  // Prices are in pence and the total in pounds: 70 at 22.00 is 1,540 and 500 at 4.70 is 2,350,
  // together 3,890. Newco adds nothing because none is held.
  EXPECT_DOUBLE_EQ(p.TotalValue, 70 * 22.0 + 500 * 4.70);
  EXPECT_FALSE(Current(fkPortfolio).Saved);

  // The totals file was loaded, told to its windows, given the total and
  // saved.
  EXPECT_EQ(Current(fkCompanies).Name, "totals");
  EXPECT_TRUE(Current(fkCompanies).Saved);
  EXPECT_TRUE(Told("Comp.CompaniesFileOpened"));
  EXPECT_TRUE(Told("Comp.RefreshWindows"));
  // Read again from disk into a separate object, so the check covers what was saved and not just
  // what is in memory.
  TCompanies reread;
  ASSERT_TRUE(reread.Load(TotalsPath(), lists_).Status.ok());
  const int n = reread.IndexOfName("Total:  Smith");
  ASSERT_EQ(n, 2);
  EXPECT_DOUBLE_EQ(reread.Prices->ValueAt(kSeriesClose, n, reread.Prices->SlotOfDate("10Apr13")),
                   3890);
  EXPECT_TRUE(ui_.messages.empty());
}

// A totals file that can't take the total must not stop the prices from being updated. The bytes
// are compared before and after, which would catch a rewrite of any kind.
TEST_F(PortfolioLoadPasses, AutoUpdateStoresNothingInALockedOrStrayTotalsFile) {
  MiscOper.AutoUpdate = true;
  MasterFiles.CurrentSource = 1;
  WriteTotals({{"Total:  Smith", "", {3000}}}, true);
  const std::string before = ReadBytes(TotalsPath());
  ASSERT_TRUE(Load(Put("Smith.ac7", V7Input())));
  EXPECT_EQ(Portfolio().PriceDate, "10Apr13") << "the prices are still taken";
  EXPECT_EQ(ReadBytes(TotalsPath()), before);
  EXPECT_TRUE(Current(fkCompanies).Saved);

  // A totals name with a folder in it is no file name at all.
  ForgetCurrent(fkCompanies);
  // The name of the totals file stands at index 10 of the version 7 lines; the assertion stops the
  // test if the fixture ever moves it. The name is then ignored with a message, and no Companies
  // file is loaded.
  std::vector<std::string> lines = SplitLines(V7Input());
  ASSERT_EQ(lines[10], "totals");
  lines[10] = "../totals";
  ASSERT_TRUE(Load(Put("Stray.ac7", JoinLines(lines))));
  EXPECT_EQ(Headings(), std::vector<std::string>{"File Names Ignored"});
  EXPECT_FALSE(Current(fkCompanies).Loaded);
  EXPECT_EQ(ReadBytes(TotalsPath()), before);
}

// No totals file exists and no Companies file is open, so one is made in memory, opened as the
// current file and given the portfolio's entry as its first name. It stays unsaved and nothing is
// written to disk.
TEST_F(PortfolioLoadPasses, AVersion4FileMakesANewTotalsFileWithItsEntry) {
  ASSERT_TRUE(Load(Put("Four.ac4", V4InputWithoutBank())));
  const TCurrentFile& totals = Current(fkCompanies);
  EXPECT_EQ(totals.Name, "totals");
  EXPECT_EQ(totals.Description, "Portfolio Totals");
  EXPECT_TRUE(totals.Loaded);
  EXPECT_FALSE(totals.Saved);
  EXPECT_FALSE(totals.Locked);
  EXPECT_FALSE(fs::exists(TotalsPath())) << "the new file is not saved";
  EXPECT_TRUE(Told("Comp.CompaniesFileOpened"));
  const int n = Companies().IndexOfName("Total:  Four");
  ASSERT_EQ(n, 1);
  EXPECT_EQ(Companies().Prices->Names[n].PriceExponent, -1);
  EXPECT_DOUBLE_EQ(Portfolio().TotalValue, 1500);
  EXPECT_DOUBLE_EQ(Portfolio().PreviousTotalValue, 1500);
  EXPECT_EQ(Headings(), std::vector<std::string>{}) << "no Companies file to ask about";
}

// A totals file that is already on disk, by its number of names and its lock, and whether the load
// may add an entry to it.
struct ExistingTotalsCase {
  const char* name;
  int names;
  bool locked;
  bool gainsEntry;
};

class PortfolioExistingTotals : public PortfolioLoadPasses,
                                public testing::WithParamInterface<ExistingTotalsCase> {};

TEST_P(PortfolioExistingTotals, GainsTheEntryWhenThereIsRoom) {
  const ExistingTotalsCase& c = GetParam();
  // The bytes are kept because even a gained entry stays in memory: the file on disk must be the
  // same in all three cases.
  WriteTotals(test::NumberedNames(1, c.names), c.locked);
  const std::string before = ReadBytes(TotalsPath());
  ASSERT_TRUE(Load(Put("Four.ac4", V4InputWithoutBank())));
  EXPECT_EQ(Current(fkCompanies).Name, "totals");
  EXPECT_EQ(Current(fkCompanies).Locked, c.locked);
  const int n = Companies().IndexOfName("Total:  Four");
  // A new entry goes after the existing ones, so 2 names give number 3. IndexOfName gives 0 for a
  // name that is absent, which is the result for the locked and the full file.
  EXPECT_EQ(n, c.gainsEntry ? c.names + 1 : 0);
  if (n) {
    EXPECT_EQ(Companies().Prices->Names[n].PriceExponent, -1);
  }
  // Adding the entry is the only change, so the file stays marked as saved when there is no room
  // or it is locked.
  EXPECT_EQ(Current(fkCompanies).Saved, !c.gainsEntry);
  EXPECT_EQ(ReadBytes(TotalsPath()), before) << "the entry is saved with the file";
}

INSTANTIATE_TEST_SUITE_P(, PortfolioExistingTotals,
                         testing::Values(ExistingTotalsCase{"WithRoom", 2, false, true},
                                         ExistingTotalsCase{"Locked", 2, true, false},
                                         ExistingTotalsCase{"Full", kMaxNames, false, false}),
                         [](const testing::TestParamInfo<ExistingTotalsCase>& info) {
                           return info.param.name;
                         });

TEST_F(PortfolioLoadPasses, CancelAtTheCompaniesSaveQuestionKeepsThatFileAndLoadsThePortfolio) {
  // Makes an unsaved Companies file the current one. The assertion matters because the save
  // question depends on it; with a saved file the queued answer would go unused.
  GenSwitch().Files.SetCurrentFile(fkCompanies, "prices", "My prices");
  ASSERT_FALSE(Current(fkCompanies).Saved);
  const fs::path path = Put("Four.ac4", V4InputWithoutBank());
  // Queued before the load, because the question comes up in the middle of it.
  ui_.QueueAnswer(mrCancel);
  // Cancel gives up only the change of Companies file: the load still succeeds and the portfolio
  // becomes current.
  ASSERT_TRUE(Load(path));

  EXPECT_EQ(Headings(), std::vector<std::string>{"Save Current Companies File"});
  EXPECT_EQ(Current(fkCompanies).Name, "prices");
  EXPECT_FALSE(Current(fkCompanies).Saved);
  EXPECT_FALSE(fs::exists(TotalsPath()));
  EXPECT_EQ(Current(fkPortfolio).Name, "Four");
  // The whole file was read all the same.
  TPortfolio whole;
  // A separate reading of the same path gives the counts to compare with, so a load cut short at
  // the question would show up as missing securities or transactions.
  ASSERT_TRUE(ReadPortfolioFile(whole, path).Status.ok());
  EXPECT_EQ(Portfolio().Securities.Count(), whole.Securities.Count());
  EXPECT_EQ(Portfolio().Transactions.Count(), whole.Transactions.Count());
  EXPECT_DOUBLE_EQ(Portfolio().TotalDealingCosts, 7.5);
  EXPECT_DOUBLE_EQ(Portfolio().Dividends.OrdinaryTotal, 12);
}

// Each total lands in its entry as the value it is, however large or
// small; prices in pence scale as a share price would.
TEST(TotalEntryExponent, HoldsTheTotalAtTheEntrysScale) {
  struct Case {
    double value;
    int32_t exponent;
  };
  // Larger totals need a lower exponent: up to 99,999 it is -1, 250,000 takes -2, 2,000,000 takes
  // -3 and 500,000,000 takes -4. Zero takes -1 like the small totals.
  for (const Case& c : {Case{0, -1}, Case{50, -1}, Case{1500, -1}, Case{99999, -1},
                        Case{250000, -2}, Case{2000000, -3}, Case{5e8, -4}}) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(TotalEntryExponent(c.value), c.exponent);
    TDatePrices table;
    test::FillTable(table, {"10Apr13"}, {{"Total:  Smith", "", {}}});
    // The exponent alone is not enough: the scale that belongs to it has to be set before a value
    // is stored or read.
    table.Names[1].PriceExponent = c.exponent;
    table.Names[1].PriceScale = ScaleOfExponent(c.exponent);
    double stored = c.value;
    table.SetValue(kSeriesClose, 1, stored, 1);
    // Allows half a step of one over the scale, the most that rounding to the nearest step can
    // move a value. A value too large for its entry would miss by far more.
    EXPECT_NEAR(table.ValueAt(kSeriesClose, 1, 1), c.value, 0.5 / table.Names[1].PriceScale);
  }
}

}  // namespace
}  // namespace tw
