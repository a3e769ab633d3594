// A source whose price files are in fixed columns (the code in columns
// 1-7, the price in 8-15), its list made from such a file, so that its
// codes keep the blanks that fill the code column, updating a Companies
// file and a Portfolio that hold the codes alone. The update is "Update
// list and files" with nobody watching, as the unattended run starts it.
#include <gtest/gtest.h>

#include <sstream>

#include "base/Clock.h"
#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "data/Companies.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileReader.h"
#include "data/PortfolioFileWriter.h"
#include "data/PortfolioTestSupport.h"
#include "download/RealFilesList.h"
#include "download/SeriesTestSupport.h"
#include "settings/OptDownload.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;

// The list's date, and the day read after it.
constexpr const char* kListDate = "16Dec26";
constexpr const char* kDay = "17Dec26";
constexpr const char* kDayFile = "17122026.csv";
constexpr const char* kDayLines = "T3H32  110/8   \r\nGRST   81-16   \r\nBRKH   660.5   \r\n";

class FixedColumnUpdateTest : public testing::Test, protected RealFilesList {
 protected:
  FixedColumnUpdateTest() {
    SetClock([] { return MakeLocalTime(2026, 12, 19, 10); });
    GenSwitch().Documents = &documents;
    MiscDown.UpdateByCode = true;
    for (int kind : {fkCompanies, fkPortfolio}) fs::create_directories(DataPaths[kind]);
    TMasterDetails& prices = MasterFiles.Sources[1].PriceFile;
    prices.Layout = 3;
    prices.CodeFrom = 1;
    prices.CodeTo = 7;
    prices.PriceFrom = 8;
    prices.PriceTo = 15;
    // Add | Code/price | All names, from the day's own file.
    env.PriceFile(kDayFile, kDayLines);
    TNameDialogAnswer file;
    file.Folder = env.folder.string();
    file.FileName = kDayFile;
    env.model.AddNamesFromFile(file, true, nullptr, env.run);
    env.list().SetListDate(kListDate);
    env.list().Close();
    env.model.Unattended = true;
  }
  ~FixedColumnUpdateTest() override {
    env.list().Close();
    env.selected.Deselect();
    for (int kind : {fkCompanies, fkPortfolio}) ForgetCurrent(kind);
    Companies().Clear();
    Portfolio().Clear();
    MiscDown.UpdateByCode = false;
    GenSwitch().Documents = nullptr;
    SetClock({});
  }

  // A Companies file of Brookfield and Grainstore and a Portfolio holding
  // Brookfield, with the codes given, at the list's date: Brookfield at
  // 650.8, its previous price 681.9 of the day before.
  void WriteFiles(const std::string& code, const std::string& grainstore) {
    WriteSeries(companies, {{"Brookfield", code, {650.8}}, {"Grainstore", grainstore, {80.5}}},
                {kListDate});
    auto p = std::make_unique<TPortfolio>();
    AddSecurity(*p, "Brookfield", code, 650.8);
    p->Securities.Rec(1).PreviousPrice = 681.9;
    AddTransaction(*p, {.security = 1, .date = "04Jan13", .number = 1000, .total = 900});
    p->PriceDate = kListDate;
    p->PreviousPriceDate = "15Dec26";
    WriteBytes(portfolio, PortfolioFileBytes(*p, {}).Bytes);
  }
  std::unique_ptr<TPortfolio> ReadPortfolio() {
    auto held = std::make_unique<TPortfolio>();
    EXPECT_TRUE(ReadPortfolioFile(*held, portfolio).Status.ok());
    return held;
  }
  // Each date of the Companies file with Brookfield's and Grainstore's
  // prices there.
  std::vector<std::string> CompaniesPrices() {
    const SeriesFile file = ReadSeries(companies);
    EXPECT_TRUE(file.status.ok()) << file.status.Text();
    std::vector<std::string> dates;
    const TDatePrices& t = *file.table;
    for (int s = 1; s <= t.DateCount; ++s)
      dates.push_back(t.ShiftedDateOfSlot(s, 0) + " " + ShortText(t.ValueAt(kSeriesClose, 1, s)) +
                      " " + ShortText(t.ValueAt(kSeriesClose, 2, s)));
    return dates;
  }
  static std::string ShortText(double x) {
    std::ostringstream text;
    text << x;
    return text.str();
  }
};

TEST_F(FixedColumnUpdateTest, TheDayIsStoredInTheCompaniesFileAndThePortfolioAndCounted) {
  EXPECT_EQ(env.Codes(), (std::vector<std::string>{"BRKH   ", "GRST   ", "T3H32  "}))
      << "the list keeps the codes as the file gives them";
  WriteFiles("BRKH", "GRST");
  ASSERT_TRUE(updates.UpdateListAndFilesCommand()) << env.model.LastFailure;

  EXPECT_EQ(CompaniesPrices(),
            (std::vector<std::string>{"16Dec26 650.8 80.5", "17Dec26 660.5 81.5"}));
  const std::unique_ptr<TPortfolio> held = ReadPortfolio();
  EXPECT_EQ(held->PriceDate, kDay);
  EXPECT_EQ(held->PreviousPriceDate, kListDate);
  EXPECT_DOUBLE_EQ(held->Securities.Rec(1).Price, 660.5);
  EXPECT_DOUBLE_EQ(held->Securities.Rec(1).PreviousPrice, 650.8);
  EXPECT_EQ(env.model.LastRun.OneLine(), std::string("Days read: 1, ") + kDay +
                                             "; Companies files updated: 1; Portfolio files "
                                             "updated: 1");
}

// The files hold none of the day's codes: the list takes the day, no
// file does, and the summary says so.
TEST_F(FixedColumnUpdateTest, ADayMatchingNoSecurityOfAnyFileSaysSoAndChangesNoFile) {
  WriteFiles("VOD", "BARC");
  const std::string companiesBefore = ReadBytes(companies);
  ASSERT_TRUE(updates.UpdateListAndFilesCommand()) << env.model.LastFailure;

  EXPECT_EQ(env.list().GetListDate(), kDay);
  EXPECT_EQ(ReadBytes(companies), companiesBefore);
  const std::unique_ptr<TPortfolio> held = ReadPortfolio();
  EXPECT_EQ(held->PriceDate, kListDate);
  EXPECT_EQ(held->PreviousPriceDate, "15Dec26");
  EXPECT_DOUBLE_EQ(held->Securities.Rec(1).Price, 650.8);
  EXPECT_DOUBLE_EQ(held->Securities.Rec(1).PreviousPrice, 681.9);
  EXPECT_EQ(env.model.LastRun.OneLine(),
            std::string("Days read: 1, ") + kDay + "; No file was updated: the prices of " + kDay +
                " matched no security of any Companies or Portfolio file");
}

}  // namespace
}  // namespace tw::test
