// The list of companies over a copy of the names index.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PriceEntry.h"
#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "companies/ListCompNames.h"
#include "settings/MasterFiles.h"
#include "support/ProgramState.h"

namespace tw::test {
namespace {

using ::testing::ElementsAre;

// Builds a four-entry names index and checks what the list shows of it, how it sorts and which row
// it highlights. A test hands the index to Start, which returns the row to highlight, and then
// reads the cells back column by column. Each SortByColumn call takes the highlighted row and
// returns where that entry now stands, so the results can be chained.
class ListCompNamesTest : public ::testing::Test {
 protected:
  ListCompNamesTest() {
    Add("beta", "Zulu", "ZU", "01Jan13", 12.5);
    Add("alpha", "Mike", "", "02Dec12", 3);
    Add("alpha", "Alpha", "AL", "-", 0);
    Add("gamma", "beta", "BE", "15Mar12", 1.25);
    // The entries are added out of name order; this sort makes Alpha, beta, Mike, Zulu the order
    // that the row numbers in the tests rely on.
    index.SortByName();
  }
  void Add(const std::string& file, const std::string& name, const std::string& code,
           const std::string& date, double price) {
    index.AddRecord(Entry(file, name, code, price, date));
  }
  std::vector<std::string> Column(int column) {
    std::vector<std::string> texts;
    for (int i = 0; i < list.Count(); ++i) texts.push_back(list.CellText(i, column));
    return texts;
  }

  // Declared first, so it exists before the constructor body runs and is destroyed after the index
  // and the list.
  ProgramStateGuard state;
  TPriceDataList index;
  TListCompNames list;
};

TEST_F(ListCompNamesTest, ShowsTheIndexAndSortsItsCopyByEachColumn) {
  EXPECT_EQ(list.Start(index), 0);
  EXPECT_THAT(Column(2), ElementsAre("Alpha", "beta", "Mike", "Zulu"));
  EXPECT_THAT(Column(3), ElementsAre("AL", "BE", "-", "ZU"));
  EXPECT_THAT(Column(4), ElementsAre("0", "1.25", "3", "12.5"));
  // Dates by their day, an entry without one first: 02Dec12 before 01Jan13.
  int highlighted = list.SortByColumn(1, 3);
  EXPECT_THAT(Column(1), ElementsAre("-", "15Mar12", "02Dec12", "01Jan13"));
  EXPECT_EQ(list.CellText(highlighted, 2), "Zulu");
  // Zulu has the latest date and so stood in row 3; by file it moves to row 2, after the two alpha
  // entries.
  highlighted = list.SortByColumn(0, highlighted);
  EXPECT_THAT(Column(0), ElementsAre("alpha", "alpha", "beta", "gamma"));
  EXPECT_EQ(list.CellText(highlighted, 2), "Zulu");
  list.SortByColumn(3, 0);
  EXPECT_THAT(Column(3), ElementsAre("-", "AL", "BE", "ZU"));
  // Price does not sort; the index keeps its own order.
  EXPECT_EQ(list.SortByColumn(4, 2), 2);
  EXPECT_EQ(index.NameAt(0), "Alpha");
  EXPECT_TRUE(index.IsSortedBy(pdsName));
}

TEST_F(ListCompNamesTest, HighlightsTheCurrentSecurityOfTheLoadedFileElseTheFirst) {
  CurrentSecurity.Name = "Zulu";
  EditCurrent(fkCompanies, [](TCurrentFile& file) {
    file.Loaded = true;
    file.Name = "beta";
  });
  EXPECT_EQ(list.Start(index), 3);
  // Zulu is still the current security, but its entry belongs to beta, so with alpha loaded the
  // highlight falls back to row 0.
  EditCurrent(fkCompanies, [](TCurrentFile& file) { file.Name = "alpha"; });
  EXPECT_EQ(list.Start(index), 0);
}

TEST_F(ListCompNamesTest, AnEmptyIndexGivesNothingToHighlightOrSort) {
  EXPECT_EQ(list.Start(TPriceDataList{}), -1);
  EXPECT_FALSE(list.SortEnabled());
  EXPECT_EQ(list.PositionText(-1), "0:0");
  MasterFiles = {};
  EXPECT_EQ(TListCompNames::DownloadMethodText(), "  Download method: -");
  EXPECT_EQ(TListCompNames::FilePrefixText(), "  File prefix: -");
  MasterFiles.Count = 1;
  // Sources are numbered from 1, and 0, as left by the reset above, means that none is chosen.
  MasterFiles.CurrentSource = 1;
  MasterFiles.Sources[1].Name = "Feed";
  MasterFiles.Sources[1].Prefix = "fd";
  EXPECT_EQ(TListCompNames::FilePrefixText(), "  File prefix: fd");
  EXPECT_EQ(TListCompNames::LatestDateText("06Jan20"), "  Latest date found:  06Jan20 ");
}

}  // namespace
}  // namespace tw::test
