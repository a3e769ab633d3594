// A price history handed to the program: copied into a name of the loaded
// Companies file (existing or new), a history without a readable row
// refused with a message, one whose code no file holds kept in "temp"
// under its code, and the name's price chart plotted only where charts are
// bound.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "companies/CompSwitch.h"
#include "companies/CompSwitchFakes.h"
#include "companies/CopyPricesImport.h"
#include "data/Companies.h"
#include "data/CompaniesTestTable.h"
#include "data/PriceDataList.h"
#include "data/SelectedList.h"
#include "services/GenSwitchTestSupport.h"
#include "shell/DataDocuments.h"
#include "shell/HandedFile.h"
#include "shell/MainFormHost.h"

namespace tw {
namespace {

using ::testing::Contains;

class QuietHost : public TMainFormHost {
 public:
  void EnableMainWindow(bool) override {}
  void SetBusyCursor(bool) override {}
  bool CloseMainWindow() override { return true; }
  bool MainWindowActive() const override { return true; }
  bool LongRunGoesOn() const override { return false; }
  bool MainWindowShown() const override { return true; }
  TMainFormPlacement Placement() const override { return {}; }
  bool FillOpenDialogDescriptions() override { return true; }
};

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
    GenSwitch().Documents = nullptr;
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
  TSelectedList lists;
  TDataDocuments data{lists};
  test::FakeCompWindows windows;
  test::FakeChartNameDialog chartName{windows.log};
  TCompSwitch comp{env.gen, Companies(), windows};
  TCopyPricesImport import{comp, Companies(), env.gen};
  std::filesystem::path history = env.root / "AL.csv";
};

TEST_F(CopyPricesImportTest, AHistoryGoesIntoTheNameOrANewOneAndMarksTheFileModified) {
  import.CopyPricesFromFile(history.string(), "Alpha", "AL");
  EXPECT_EQ(import.LastResult().PricesStored, 2);
  EXPECT_EQ(PricesOf("Alpha"), (std::vector<double>{5, 8.5, 9.25}));
  EXPECT_FALSE(Current(fkCompanies).Saved);

  import.CopyPricesFromFile(history.string(), "Alder", "ALD");
  EXPECT_TRUE(import.LastResult().NameCreated);
  const TDatePricesName& created = Companies().Prices->Names[Companies().IndexOfName("Alder")];
  EXPECT_EQ(created.PriceExponent, 3) << "the scale that suits prices below 10";
  EXPECT_EQ(created.Code, "ALD");
  EXPECT_EQ(PricesOf("Alder"), (std::vector<double>{0, 8.5, 9.25}));
  EXPECT_TRUE(env.port.messages.empty());
}

TEST_F(CopyPricesImportTest, AHistoryWithoutARowCopiesNothingAndSaysSo) {
  test::WriteBytes(history, "no prices here\r\n");
  import.CopyPricesFromFile(history.string(), "Beta", "BE");
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].heading, "No Prices Imported");
  EXPECT_EQ(Companies().IndexOfName("Beta"), 0);
  EXPECT_TRUE(Current(fkCompanies).Saved);
}

// The heading of a history is no line to mend: the line told is the one
// that is.
TEST_F(CopyPricesImportTest, FourDigitYearsKeepTheirYearAndLinesThatDoNotReadAreTold) {
  test::WriteBytes(history, "Date,Close\r\n03/01/2020,8.5\r\n05/01/2026,9.25\r\n31/02/2026,1\r\n");
  import.CopyPricesFromFile(history.string(), "Alpha", "AL");
  const TDatePrices& table = *Companies().Prices;
  std::vector<std::string> dates;
  for (int s = 1; s <= table.DateCount; ++s) dates.push_back(table.ShiftedDateOfSlot(s, 0));
  EXPECT_EQ(dates, (std::vector<std::string>{"02Jan20", "03Jan20", "05Jan26"}));
  EXPECT_EQ(PricesOf("Alpha"), (std::vector<double>{5, 8.5, 9.25}));
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].heading, "Lines Left Out");
  EXPECT_THAT(env.port.messages[0].text, ::testing::HasSubstr("1 line of the file"));
  EXPECT_THAT(env.port.messages[0].text, ::testing::HasSubstr("It reads:\r      31/02/2026,1"));
}

// A history whose code no Companies file holds goes into "temp" as a name
// of that code, so that the next history of the code finds it there.
TEST_F(CopyPricesImportTest, AHistoryOfACodeNoFileHoldsIsKeptUnderItsCodeAndFoundAgain) {
  // The handed file works on the program's own service object.
  GenSwitch().Documents = &data;
  QuietHost host;
  THandedFile handed{host, lists};
  handed.CompImport = &import;
  const std::filesystem::path brkt = env.root / "BRKT.csv";
  test::WriteBytes(brkt, "03Jan20,8.5\r\n");
  handed.ImportPriceFile(brkt.string());
  ASSERT_EQ(Current(fkCompanies).Name, "temp");
  const TDatePrices& table = *Companies().Prices;
  ASSERT_EQ(table.NameCount, 1);
  EXPECT_EQ(table.Names[1].Name, "BRKT");
  EXPECT_EQ(table.Names[1].Code, "BRKT");
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].heading, "Prices in Temporary File");
  EXPECT_THAT(env.port.messages[0].text, ::testing::HasSubstr("[BRKT]"));

  test::WriteBytes(brkt, "06Jan20,9.25\r\n");
  handed.ImportPriceFile(brkt.string());
  EXPECT_EQ(Current(fkCompanies).Name, "temp");
  // The file was read again: its table is a new one.
  EXPECT_EQ(Companies().Prices->NameCount, 1);
  EXPECT_EQ(PricesOf("BRKT"), (std::vector<double>{8.5, 9.25}));
  EXPECT_TRUE(Current(fkCompanies).Saved);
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
