/*
 * Checks the list of download sources: the built-in sources, the lookup of the Companies file
 * prefix they use, and the editing of the list. Sources are numbered from 1, and CurrentSource and
 * ChosenSource hold such numbers, with 0 for none. Insertion, deletion, exchange and sorting must
 * therefore renumber these two along with the records, or they would point at a different source.
 */
#include <gtest/gtest.h>

#include "base/Folders.h"
#include "base/TimeText.h"
#include "settings/MasterFiles.h"
#include "settings/SettingsTestEnv.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

class MasterFilesTest : public ::testing::Test {
 protected:
  // env is a member, so it exists before this body runs and CompaniesDataPath is asked only then.
  MasterFilesTest() { DataPaths[fkCompanies] = CompaniesDataPath(); }
  void MakeCompaniesFile(const std::string& name) {
    test::WriteBytes(fs::path(DataPaths[fkCompanies]) / name, "");
  }
  test::SettingsEnv env;
};

TEST_F(MasterFilesTest, CompaniesFilePrefixNeedsAFileOfThatPrefix) {
  EXPECT_EQ(TMasterFiles::CompaniesFilePrefix("orv"), "cmp");
  MakeCompaniesFile("orv_A01.txt");   // not a Companies file
  MakeCompaniesFile("xorv_B01.pr7");  // the prefix must start the name
  EXPECT_EQ(TMasterFiles::CompaniesFilePrefix("orv"), "cmp");
  MakeCompaniesFile("ORV_A01.PR7");
  EXPECT_EQ(TMasterFiles::CompaniesFilePrefix("orv"), "orv");
  EXPECT_EQ(TMasterFiles::CompaniesFilePrefix("zz"), "cmp");
  // Only "long" of "longer" is compared, and the cut prefix is also what is returned.
  MakeCompaniesFile("long_Z01.pr7");
  EXPECT_EQ(TMasterFiles::CompaniesFilePrefix("longer"), "long");  // four characters at most
}

// A comma-delimited layout with the code and price (or long name) fields.
TMasterDetails Comma(std::string file, std::string extension, int code, int price) {
  TMasterDetails details;
  details.FileName = std::move(file);
  details.Extension = std::move(extension);
  details.Layout = 1;
  // With a delimited layout a field is one number, so From and To are equal.
  details.CodeFrom = details.CodeTo = code;
  details.PriceFrom = details.PriceTo = price;
  return details;
}

// What the three built-in sources share, as written out for each of them.
TMasterFile Daily(std::string name, std::string path, std::string listFile, std::string prefix,
                  int daysAvailable, int dateStyle) {
  TMasterFile source;
  source.Name = std::move(name);
  source.Path = std::move(path);
  source.ListFile = std::move(listFile);
  source.Prefix = std::move(prefix);
  source.DaysAvailable = daysAvailable;
  source.DayReady = 0;
  source.TimeReady = TimeTextToDateTime("18:30");
  source.DownFreq = source.SaveFreq = 1;
  source.DateStyle = dateStyle;
  return source;
}

TEST_F(MasterFilesTest, BuiltInSourcesHoldEveryFieldOfTheirTable) {
  // Must exist before the sources are made, because their prefix is looked up then: orv is found,
  // while the first source falls back to cmp.
  MakeCompaniesFile("orv_A01.pr7");
  const std::string data = MainDataPath();

  TMasterFile teletext = Daily("ZedeRada", (fs::path(data) / "ZedeRada").string(), "zederada",
                               "cmp",  // no "ctf" Companies file
                               20, 5);
  teletext.PriceFile = Comma("", "m", 1, 2);
  teletext.NameFile = Comma("seaqcode", "csv", 1, 2);

  TMasterFile close =
      Daily("OrvaniteClose", (fs::path(data) / "OrvaniteClose").string(), "orvanite", "orv", 30, 4);
  close.Method = dmInternet;
  close.WebSite = kMakerDataHost;
  close.Location = close.PricesLocation = close.NamesLocation = "../downdata/close";
  close.PriceFile = Comma("", "c", 1, 2);
  close.NameFile = Comma("namelist", "csv", 1, 2);

  TMasterFile ochlv =
      Daily("OrvaniteOCHLV", (fs::path(data) / "OrvaniteOCHLV").string(), "orvanite", "orv", 30, 4);
  ochlv.Method = dmInternet;
  ochlv.DataFeed = dfOCHLV;
  ochlv.WebSite = kMakerDataHost;
  ochlv.Location = ochlv.PricesLocation = ochlv.NamesLocation = "../downdata/ochlv";
  // Fields run code 1, open 2, price 3, high 4, low 5, volume 6; Comma sets only the first and
  // third.
  ochlv.PriceFile = Comma("", "ocv", 1, 3);
  ochlv.PriceFile.OpenFrom = ochlv.PriceFile.OpenTo = 2;
  ochlv.PriceFile.HighFrom = ochlv.PriceFile.HighTo = 4;
  ochlv.PriceFile.LowFrom = ochlv.PriceFile.LowTo = 5;
  ochlv.PriceFile.VolumeFrom = ochlv.PriceFile.VolumeTo = 6;
  ochlv.NameFile = Comma("namelist", "csv", 1, 2);

  // One record is refilled three times, so a field that a preset forgets to set can show up as
  // left over from the source before it.
  TMasterFile made;
  TMasterFiles::SetZedeRadaSource(made);
  EXPECT_EQ(made, teletext);
  TMasterFiles::SetOrvaniteCloseSource(made);
  EXPECT_EQ(made, close);
  TMasterFiles::SetOrvaniteOchlvSource(made);
  EXPECT_EQ(made, ochlv);
}

TEST_F(MasterFilesTest, ClearedSource) {
  TMasterFile source;
  // Starts from a filled source, with DaysAvailable 20 and DayReady 0, so the values below must
  // come from ClearSource. A cleared record is not all zeros: both of these become 1.
  TMasterFiles::SetZedeRadaSource(source);
  TMasterFiles::ClearSource(source);
  EXPECT_EQ(source.Name, "");
  EXPECT_EQ(source.DaysAvailable, 1);
  EXPECT_EQ(source.DayReady, 1);
  EXPECT_EQ(source.DownFreq, 0);
  EXPECT_EQ(source.PriceFile, TMasterDetails{});
  EXPECT_EQ(source.PriceFile.Order, ' ');
}

// The names of the sources, first to last.
std::string Names(const TMasterFiles& sources) {
  std::string names;
  for (int n = 1; n <= sources.Count; ++n) names += (n > 1 ? "," : "") + sources.Sources[n].Name;
  return names;
}

TMasterFiles Named(std::initializer_list<const char*> names) {
  TMasterFiles sources;
  for (const char* name : names) sources.Sources[++sources.Count].Name = name;
  return sources;
}

struct ListCase {
  const char* operation;
  int n;
  int current, chosen;
  const char* names;  // after
  int currentAfter, chosenAfter;
};

// Each case starts from A,B,C,D with C the normal source and B the chosen.
TEST(MasterFilesList, InsertDeleteAndSwapKeepTheNumbersOnTheirRecords) {
  // Numbers at or after an inserted position go up by one and those after a deleted one go down:
  // inserting at 3 turns C's 3 into 4 and leaves B's 2. A number whose own record is deleted
  // becomes 0.
  const ListCase cases[] = {
      {"insert", 1, 3, 2, ",A,B,C,D", 4, 3},
      {"insert", 3, 3, 2, "A,B,,C,D", 4, 2},
      {"insert", 4, 3, 2, "A,B,C,,D", 3, 2},
      {"insert", 5, 3, 2, "A,B,C,D,", 3, 2},  // appended
      {"insert", 6, 3, 2, "A,B,C,D", 3, 2},   // beyond the end: nothing
      {"insert", 0, 3, 2, "A,B,C,D", 3, 2},
      {"delete", 3, 3, 2, "A,B,D", 0, 2},  // the normal source
      {"delete", 2, 3, 2, "A,C,D", 2, 0},  // the chosen source
      {"delete", 4, 4, 4, "A,B,C", 0, 0},  // the last, normal and chosen
      {"delete", 1, 3, 2, "B,C,D", 2, 1},
      {"delete", 5, 3, 2, "A,B,C,D", 3, 2},
      {"swap", 1, 3, 2, "C,B,A,D", 1, 2},  // A with C
      {"swap", 2, 3, 2, "A,C,B,D", 2, 3},  // B with C
      {"swap", 4, 3, 2, "A,B,C,D", 3, 2},  // with a source that is not there
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(std::string(c.operation) + " " + std::to_string(c.n));
    TMasterFiles sources = Named({"A", "B", "C", "D"});
    sources.CurrentSource = c.current;
    sources.ChosenSource = c.chosen;
    const std::string op = c.operation;
    if (op == "insert") sources.InsertSource(c.n);
    if (op == "delete") sources.DeleteSource(c.n);
    if (op == "swap") {
      // An n of 4 stands for position 7, since 4 is a real source here. A swap that goes through
      // moves a to 3, a refused one leaves it.
      int a = c.n == 4 ? 7 : c.n;
      const int b = 3;
      sources.SwapSources(a, b);
      EXPECT_EQ(a, c.n == 4 ? 7 : b);
    }
    EXPECT_EQ(Names(sources), c.names);
    EXPECT_EQ(sources.CurrentSource, c.currentAfter);
    EXPECT_EQ(sources.ChosenSource, c.chosenAfter);
    // Slots past the end must be blank again, so that no deleted record lingers: after deleting 4
    // of A,B,C,D that is slot 4 onward.
    for (int n = sources.Count + 1; n <= TMasterFiles::kCapacity; ++n)
      EXPECT_EQ(sources.Sources[n], TMasterFile{}) << n;
  }
}

TEST(MasterFilesList, AnInsertedSourceIsClearedAndAFullListTakesNone) {
  TMasterFiles sources = Named({"A", "B"});
  // The path marks the record, so the test sees more than its name move to 3.
  sources.Sources[2].Path = "/kept";
  sources.InsertSource(2);
  TMasterFile cleared;
  TMasterFiles::ClearSource(cleared);
  EXPECT_EQ(sources.Sources[2], cleared);
  EXPECT_EQ(sources.Sources[3].Path, "/kept");

  TMasterFiles full = Named({"A", "B", "C", "D", "E"});
  const TMasterFiles before = full;
  for (int n = 1; n <= 6; ++n) full.InsertSource(n);
  EXPECT_EQ(full, before);

  TMasterFiles none;
  none.DeleteSource(1);
  EXPECT_EQ(none.Count, 0);
}

TEST(MasterFilesList, SortingFollowsTheRecordsNotTheirNames) {
  // p is the position handed to SortSources, which moves it with its record: beta goes from 1 to
  // 3, alpha from 3 to 1, and 0, which is no record, stays 0.
  struct SortCase {
    int p, pAfter;
  };
  // The second "Alpha" is the record at 2, not the first name equal to it.
  for (const SortCase c : {SortCase{1, 3}, SortCase{2, 2}, SortCase{3, 1}, SortCase{0, 0}}) {
    SCOPED_TRACE(c.p);
    TMasterFiles sources = Named({"beta", "Alpha", "alpha"});
    sources.SortOrder = 'A';
    sources.CurrentSource = 1;
    sources.ChosenSource = 3;
    int p = c.p;
    sources.SortSources(p);
    // The two spellings compare equal and here the later one ends up first, so a search by name
    // could not tell which record a number meant.
    EXPECT_EQ(Names(sources), "alpha,Alpha,beta");
    EXPECT_EQ(p, c.pAfter);
    EXPECT_EQ(sources.CurrentSource, 3);  // beta
    EXPECT_EQ(sources.ChosenSource, 1);   // alpha
  }

  TMasterFiles last = Named({"d", "C", "b", "A"});
  last.SetSortOrder('A');
  int p = last.Count;
  last.SortSources(p);
  // By byte value C would come before b; this order ignores case.
  EXPECT_EQ(Names(last), "A,b,C,d");
  EXPECT_EQ(p, 1);

  // With no sort order set, sorting leaves records and numbers as they are.
  TMasterFiles manual = Named({"beta", "Alpha", "alpha"});
  manual.CurrentSource = 1;
  const TMasterFiles before = manual;
  p = 1;
  manual.SortSources(p);
  EXPECT_EQ(manual, before);
  EXPECT_EQ(p, 1);
}

}  // namespace
}  // namespace tw
