/*
 * Checks how the names on a screen take new prices, either straight from a loaded companies table
 * or through a loader that is asked name by name. The fixture sets up three charts over two names
 * from different files, each chart in a different range state. A test then builds a table or fills
 * a fake loader, refreshes, and compares the screen's records, the charts' own records and the
 * chart ranges with what they held before.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/PackedValue.h"
#include "charting/ChartTestNames.h"
#include "charting/ScreenData.h"
#include "charting/ScreenFakes.h"
#include "data/DatePrices.h"

namespace tw {
namespace {

using test::TFakeSurface;

// One point per day, date and price both going up by 1, so Rising(80, 45000, 200) ends at date
// 45079 with price 279.
std::vector<std::pair<double, double>> Rising(int count, double first = 45000, double start = 100) {
  std::vector<std::pair<double, double>> points;
  for (int i = 0; i < count; ++i) points.push_back({first + i, start + i});
  return points;
}

// The file name decides which names a refresh touches, so it is written into the record and the
// record put back.
TNameData FromFile(const std::vector<std::pair<double, double>>& points, const std::string& name,
                   const std::string& file) {
  TNameData data = test::PriceName(points, 1, name, "C" + name);
  TNameRecord record = data.Record();
  record.FileName = file;
  data.SetRecord(record);
  return data;
}

// The loaded Companies file's table with one name over the points.
void AddToTable(TDatePrices& table, const std::string& name, int32_t exponent,
                const std::vector<std::pair<double, double>>& points) {
  // The date count and date row belong to the whole table and are rewritten by each call, so names
  // added to one table need the same dates.
  table.DateCount = static_cast<int32_t>(points.size());
  TDatePricesName& record = table.Names[++table.NameCount];
  record.Name = name;
  record.PriceExponent = exponent;
  record.PriceScale = ScaleOfExponent(exponent);
  int slot = 0;
  for (const auto& [date, price] : points) {
    ++slot;
    table.DateRow.PutCode(slot, EncodeTwoCharValue(date));
    // Prices are stored as whole numbers, multiplied by the record's scale and rounded before they
    // are encoded.
    record.Close.PutCode(slot, EncodeTwoCharValue(std::nearbyint(price * record.PriceScale)));
  }
}

class FakeLoader : public INameLoader {
 public:
  bool LoadName(TNameRecord& name) override {
    // Noted before the lookup, so names that fail to load are listed too.
    asked.push_back(name.Name);
    auto found = files.find(name.Name);
    if (found == files.end()) return false;
    name = found->second.Record();
    return true;
  }
  std::map<std::string, TNameData> files;
  std::vector<std::string> asked;
};

class ScreenNamesTest : public ::testing::Test {
 protected:
  ScreenNamesTest() : surface_(600, 400), screen_(&surface_) {
    screen_.SetChartCount(3);
    screen_.SetScreenName(1, FromFile(Rising(40), "Alpha", "shares"));
    screen_.SetScreenName(2, FromFile(Rising(40), "Beta", "other"));
    screen_.LayoutCharts();
    for (int i = 1; i <= 3; ++i) screen_.Chart(i).NameItems[1].Items.Price.Shown = true;
    // Chart 1 follows its prices, chart 2 keeps a standard range and
    // chart 3 draws nothing yet.
    screen_.Chart(1).RecalcRanges();
    screen_.Chart(2).RecalcRanges();
    // Comes after the recalculation, so that the standard range is the one chart 2 is left with.
    screen_.Chart(2).SetStandardRange(1);
    TTrendData& trend = screen_.Chart(1).NameItems[1].Trends[1];
    trend.Mode = 0;
    trend.Shown = true;
  }

  test::TScopedChartPresets presets_;
  TFakeSurface surface_;
  TScreenData screen_;
};

TEST_F(ScreenNamesTest, NamesOfTheLoadedFileTakeItsNewPricesAndFollowingChartsRefit) {
  auto table = std::make_unique<TDatePrices>();
  // Eighty dates where the screen held forty, at a finer price exponent.
  AddToTable(*table, "Other", 1, Rising(80));
  // Differs in case from the screen's "Alpha", as "Shares" does from "shares" below, so the match
  // must ignore case in both.
  AddToTable(*table, "ALPHA", 2, Rising(80, 45000, 200));
  const double oldTop = screen_.Chart(2).Settings().ValueTop;

  ASSERT_TRUE(screen_.RefreshNamesFromCompanies(table.get(), "Shares"));

  const TNameRecord& alpha = screen_.Names[1].Record();
  EXPECT_EQ(alpha.DateCount, 80);
  EXPECT_EQ(alpha.PriceExponent, 2);
  EXPECT_EQ(alpha.PriceRow, table->Names[2].Close);
  EXPECT_EQ(screen_.Chart(3).Names[1].Record(), alpha);
  EXPECT_EQ(screen_.Names[2].Record().DateCount, 40);  // held by another file

  const TChartSettings& first = screen_.Chart(1).Settings();
  EXPECT_EQ(first.DateTo, 45079);
  // The old prices ended at 139 and the new ones end at 279, so a top above 270 shows that the
  // scale was refitted.
  EXPECT_GT(first.ValueTop, 270);
  EXPECT_EQ(screen_.Chart(1).NameItems[1].Trends[1].Date2, 45079);
  EXPECT_EQ(screen_.Chart(2).Settings().ValueTop, oldTop);
  EXPECT_FALSE(screen_.Chart(3).Settings().Drawable);
}

TEST_F(ScreenNamesTest, NothingRefreshesWithoutTheFileOrTheName) {
  auto table = std::make_unique<TDatePrices>();
  AddToTable(*table, "Gamma", 1, Rising(80));
  const TNameRecord before = screen_.Names[1].Record();
  EXPECT_FALSE(screen_.RefreshNamesFromCompanies(table.get(), "shares"));
  EXPECT_FALSE(screen_.RefreshNamesFromCompanies(nullptr, "shares"));
  EXPECT_EQ(screen_.Names[1].Record(), before);
}

TEST_F(ScreenNamesTest, ReloadingKeepsTheNamesItCannotLoadAndSaysWhich) {
  screen_.SetScreenName(3, FromFile(Rising(40), "Gone", "old"));
  // A name of "-" is neither asked for nor reported as failed.
  screen_.SetScreenName(4, FromFile(Rising(40), "-", "old"));
  auto table = std::make_unique<TDatePrices>();
  AddToTable(*table, "Alpha", 1, Rising(60));
  FakeLoader loader;
  loader.files["Beta"] = FromFile(Rising(70), "Beta", "other");
  const TNameRecord gone = screen_.Names[3].Record();

  EXPECT_EQ(screen_.ReloadNames(loader, table.get(), "shares"), (std::vector<int>{3}));
  // Alpha is missing here because the table already supplied it.
  EXPECT_EQ(loader.asked, (std::vector<std::string>{"Beta", "Gone"}));
  EXPECT_EQ(screen_.Names[1].Record().DateCount, 60);
  EXPECT_EQ(screen_.Names[2].Record().DateCount, 70);
  EXPECT_EQ(screen_.Chart(2).Names[2].Record().DateCount, 70);
  EXPECT_EQ(screen_.Names[3].Record(), gone);
}

}  // namespace
}  // namespace tw
