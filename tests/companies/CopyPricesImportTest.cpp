// A price history handed to the program: copied into a name of the loaded
// Companies file (existing or new), a history without a readable row
// refused with a message, and the name's price chart plotted only where
// charts are bound.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "companies/CompSwitch.h"
#include "companies/CompSwitchFakes.h"
#include "companies/CopyPricesImport.h"
#include "data/Companies.h"
#include "data/CompaniesTestTable.h"
#include "data/PriceDataList.h"
#include "services/GenSwitchTestSupport.h"
#include "shell/DataDocuments.h"

namespace tw {
namespace {

using ::testing::Contains;

class CopyPricesImportTest : public ::testing::Test {
 protected:
  CopyPricesImportTest() {
    MiscOper.MatchingFiles = false;
    NamesIndex().Clear();
    env.gen.Documents = &data;
    env.gen.MainForm = &windows;
    env.gen.Files.SetCurrentFile(fkCompanies, "mine", "");
    test::FillTable(*Companies().Prices, {"02Jan20", "03Jan20"}, {{"Alpha", "AL", {5, 0}}});
    EXPECT_TRUE(env.gen.Saver.SaveFile(fkCompanies));
    test::WriteBytes(history, "03Jan20,8.5\r\n06Jan20,9.25\r\n");
  }
  ~CopyPricesImportTest() override {
    data.Clear(fkCompanies);
    NamesIndex().Clear();
  }

  static std::vector<double> PricesOf(const std::string& name) {
    const TDatePrices& table = *Companies().Prices;
    std::vector<double> prices;
    for (int s = 1; s <= table.DateCount; ++s)
      prices.push_back(table.ValueAt(kSeriesClose, Companies().IndexOfName(name), s));
    return prices;
  }

  test::GenSwitchEnv env;
  TDataDocuments data;
  test::FakeCompWindows windows;
  test::FakeChartNameDialog chartName{windows.log};
  TCompSwitch comp{env.gen, Companies(), windows};
  TCopyPricesImport import{comp, Companies(), env.gen};
  std::filesystem::path history = env.root / "AL.csv";
};

TEST_F(CopyPricesImportTest, AHistoryGoesIntoTheNameOrANewOneAndMarksTheFileModified) {
  import.CopyPricesFromFile(history.string(), "Alpha");
  EXPECT_EQ(import.LastResult().PricesStored, 2);
  EXPECT_EQ(PricesOf("Alpha"), (std::vector<double>{5, 8.5, 9.25}));
  EXPECT_FALSE(Current(fkCompanies).Saved);

  import.CopyPricesFromFile(history.string(), "AL.csv");
  EXPECT_TRUE(import.LastResult().NameCreated);
  const TDatePricesName& created = Companies().Prices->Names[Companies().IndexOfName("AL.csv")];
  EXPECT_EQ(created.PriceExponent, 3) << "the scale that suits prices below 10";
  EXPECT_EQ(PricesOf("AL.csv"), (std::vector<double>{0, 8.5, 9.25}));
  EXPECT_TRUE(env.port.messages.empty());
}

TEST_F(CopyPricesImportTest, AHistoryWithoutARowCopiesNothingAndSaysSo) {
  test::WriteBytes(history, "no prices here\r\n");
  import.CopyPricesFromFile(history.string(), "Beta");
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].heading, "No Prices Imported");
  EXPECT_EQ(Companies().IndexOfName("Beta"), 0);
  EXPECT_TRUE(Current(fkCompanies).Saved);
}

TEST_F(CopyPricesImportTest, FourDigitYearsKeepTheirYearAndLinesThatDoNotReadAreTold) {
  test::WriteBytes(history, "Date,Close\r\n03/01/2020,8.5\r\n05/01/2026,9.25\r\n31/02/2026,1\r\n");
  import.CopyPricesFromFile(history.string(), "Alpha");
  const TDatePrices& table = *Companies().Prices;
  std::vector<std::string> dates;
  for (int s = 1; s <= table.DateCount; ++s) dates.push_back(table.ShiftedDateOfSlot(s, 0));
  EXPECT_EQ(dates, (std::vector<std::string>{"02Jan20", "03Jan20", "05Jan26"}));
  EXPECT_EQ(PricesOf("Alpha"), (std::vector<double>{5, 8.5, 9.25}));
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].heading, "Lines Left Out");
  EXPECT_THAT(env.port.messages[0].text, ::testing::HasSubstr("2 lines"));
  EXPECT_THAT(env.port.messages[0].text, ::testing::HasSubstr("Date,Close"));
}

TEST_F(CopyPricesImportTest, ThePriceChartIsPlottedOnlyWhereChartsAreBound) {
  EXPECT_FALSE(import.OffersCharts());
  import.PlotPriceChart("Alpha");
  EXPECT_TRUE(windows.log.empty());

  comp.Services.Charts = &windows;
  comp.Services.ChartName = &chartName;
  EXPECT_TRUE(import.OffersCharts());
  import.PlotPriceChart("Alpha");
  EXPECT_THAT(windows.log, Contains("Select mine/Alpha/"));
  EXPECT_THAT(windows.log, Contains("1101 Create Plot Price"));
  EXPECT_FALSE(chartName.NoAsk) << "the name dialog asks again afterwards";
}

}  // namespace
}  // namespace tw
