// The chart entry dialog's rules on a price table in memory, with a names
// index of its own.
#include <gtest/gtest.h>

#include <map>

#include "base/ScriptedUiPort.h"
#include "companies/ChartEntryForm.h"
#include "data/CompaniesTestTable.h"

namespace tw {
namespace {

class MapLookup : public TNameCodeLookup {
 public:
  std::string CodeOfName(std::string_view name) override {
    for (const auto& [code, held] : names)
      if (held == name) return code;
    return {};
  }
  std::string NameOfCode(std::string_view code) override {
    const auto found = names.find(std::string(code));
    return found == names.end() ? std::string() : found->second;
  }
  std::map<std::string, std::string> names{{"VOD", "Vodafone Group"}, {"TSCO", "Tesco Stores"}};
};

class ChartEntryFormTest : public ::testing::Test {
 protected:
  ChartEntryFormTest() {
    test::FillTable(table, {"02Jan20", "03Jan20"},
                    {{"Tesco", "TSCO", {}}, {"Barclays", "BARC", {}}, {"Shell", "", {}}});
  }
  // Loads record n (0: a cleared record in Add mode).
  void Load(int n, int mode) {
    TDatePricesName record;
    TDatePrices::ClearName(record);
    form.Load(n > 0 ? table.Names[n] : record, mode, n);
  }

  TDatePrices table;
  MapLookup lookup;
  TChartEntryForm form{table, lookup};
  ScriptedUiPort ui;
};

TEST_F(ChartEntryFormTest, TheRangeListShowsEightRangesAndANewNameStartsAtItemFive) {
  const std::vector<std::string> items = TChartEntryForm::RangeItems();
  ASSERT_EQ(items.size(), 8u);
  EXPECT_EQ(items[0], "640,000,000   10,000    ");
  EXPECT_EQ(items[5], "___,__6,400   __,__0.1  ");
  EXPECT_EQ(items[7], "___,___,_64   __,__0.001");
  Load(0, imAdd);
  EXPECT_EQ(form.RangeItem, 5);
  form.RangeChosen(6);
  EXPECT_EQ(form.Rec.PriceExponent, 2);
  EXPECT_DOUBLE_EQ(form.Rec.PriceScale, 100);
}

TEST_F(ChartEntryFormTest, LeavingTheNameRefusesAnotherRecordsNameAndCompletesTheCode) {
  struct Case {
    int record;  // 0 adds
    std::string typed;
    bool duplicate;
    std::string name, code;
  };
  const Case cases[] = {
      {0, "tesco", true, "", ""},                             // another record's, in other case
      {1, "TESCO", false, "TESCO", "TSCO"},                   // itself in other case
      {0, "Vodafone Group", false, "Vodafone Group", "VOD"},  // completed from the index
      {3, "Tesco Stores", false, "Tesco Stores", "TSCO"},     // completed, though Tesco holds it
      {0, "Unknown plc", false, "Unknown plc", ""},
      {0, "A name much longer than twenty-four", false, "A name much longer than ", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Load(c.record, c.record ? imEdit : imAdd);
    const TItemCheck check = form.NameLeft(c.typed);
    EXPECT_EQ(!check.Passed(), c.duplicate);
    if (c.duplicate) EXPECT_EQ(check.StandardWarning, kDuplicateName);
    EXPECT_EQ(form.Rec.Name, c.name);
    EXPECT_EQ(form.Rec.Code, c.code);
  }
}

TEST_F(ChartEntryFormTest, LeavingTheCodeRaisesItRefusesAnotherRecordsCodeAndCompletesTheName) {
  struct Case {
    int record;
    std::string typed;
    bool duplicate;
    std::string name, code;
  };
  const Case cases[] = {
      {0, "vod", false, "Vodafone Group", "VOD"},
      {0, "barc", true, "", ""},
      {2, "barc", false, "Barclays", "BARC"},  // its own code
      {3, "", false, "Shell", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Load(c.record, c.record ? imEdit : imAdd);
    const TItemCheck check = form.CodeLeft(c.typed);
    EXPECT_EQ(!check.Passed(), c.duplicate);
    EXPECT_EQ(form.Rec.Name, c.name);
    EXPECT_EQ(form.Rec.Code, c.code);
  }
}

TEST_F(ChartEntryFormTest, OkRefusesAnIncompleteRecordAndADuplicateHoweverItCame) {
  Load(0, imAdd);
  EXPECT_EQ(form.Validate().Field, TChartEntryForm::cfName);
  EXPECT_EQ(form.Validate().StandardWarning, kIncompleteInformation);
  form.NameLeft("New plc");
  form.RangeChosen(-1);
  EXPECT_EQ(form.Validate().Field, TChartEntryForm::cfRange);
  form.RangeChosen(5);
  EXPECT_TRUE(form.Validate().Passed());

  // Shell has no code; the index completes Tesco's from the other spelling.
  Load(3, imEdit);
  form.NameLeft("Tesco Stores");
  ASSERT_EQ(form.Rec.Code, "TSCO");
  const TItemCheck check = form.Validate();
  EXPECT_EQ(check.Field, TChartEntryForm::cfCode);
  EXPECT_EQ(check.StandardWarning, kDuplicateName);

  // A picked name that another record holds never reaches the file either.
  Load(0, imAdd);
  EXPECT_FALSE(form.NamePicked("Barclays", "BARC").Passed());
  EXPECT_EQ(form.Rec.Name, "");
  EXPECT_EQ(form.Rec.Code, "");

  Load(1, imDelete);
  form.Rec.Name.clear();
  EXPECT_TRUE(form.Validate().Passed()) << "Delete asks nothing";
}

TEST_F(ChartEntryFormTest, AChangeOfRangeCountsThePricesItWouldLose) {
  struct Case {
    std::vector<double> prices;  // at exponent 1
    int newExponent;
    int large, small;
  };
  const Case cases[] = {
      {{700, 12}, 2, 1, 0}, {{700, 650}, 2, 2, 0}, {{0.3, 12}, 0, 0, 1},
      {{0.6, 0}, 0, 0, 0},  {{12, 6400}, 0, 0, 0}, {{0.1, 0.2}, -1, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.prices[0] << " to exponent " << c.newExponent);
    table.Names[1].PriceExponent = 1;
    table.Names[1].PriceScale = 10;
    for (int s = 1; s <= 2; ++s) {
      double x = c.prices[s - 1];
      table.SetValue(kSeriesClose, 1, x, s);
    }
    Load(1, imEdit);
    form.RangeChosen(TChartEntryForm::ItemOfExponent(c.newExponent));
    const TDatePrices::TReencodeLoss loss = form.Loss();
    EXPECT_EQ(loss.TooLarge, c.large);
    EXPECT_EQ(loss.TooSmall, c.small);
  }
}

TEST_F(ChartEntryFormTest, TheLossWarningsReadInTheSingularAndThePlural) {
  const auto one = TChartEntryForm::LossWarnings({1, 0});
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].heading, "Prices Too Large");
  EXPECT_EQ(one[0].text,
            "1 price for this name will be too large for the new range.\r\r"
            "This price will be set to zero if you change the range.\r\r"
            "Press Cancel to stop the change.");
  EXPECT_EQ(one[0].buttons, mbOKCancel);
  const auto two = TChartEntryForm::LossWarnings({0, 2});
  ASSERT_EQ(two.size(), 1u);
  EXPECT_EQ(two[0].heading, "Prices Too Small");
  EXPECT_EQ(two[0].text,
            "2 prices for this name will be too small for the new range.\r\r"
            "These prices will be set to zero if you change the range.\r\r"
            "Press Cancel to stop the change.");
  EXPECT_TRUE(TChartEntryForm::LossWarnings({}).empty());
}

TEST_F(ChartEntryFormTest, CancelOfTheLossWarningPutsTheRangeBack) {
  table.Names[1].PriceExponent = 1;
  table.Names[1].PriceScale = 10;
  double x = 700;
  table.SetValue(kSeriesClose, 1, x, 1);
  Load(1, imEdit);
  form.RangeChosen(6);
  ui.QueueAnswer(mrCancel);
  EXPECT_FALSE(form.ConfirmRangeChange());
  EXPECT_EQ(form.RangeItem, 5);
  EXPECT_EQ(form.Rec.PriceExponent, 1);
  form.RangeChosen(6);
  ui.QueueAnswer(mrOk);
  EXPECT_TRUE(form.ConfirmRangeChange());
  EXPECT_EQ(form.Rec.PriceExponent, 2);

  table.DateCount = 0;
  Load(1, imEdit);
  form.RangeChosen(6);
  const std::size_t asked = ui.messages.size();
  EXPECT_TRUE(form.ConfirmRangeChange()) << "a file without dates asks nothing";
  EXPECT_EQ(ui.messages.size(), asked);
}

TEST(ReencodePricesTest, ARangeChangeRoundsHalfUpAndZeroesWhatTheNewRangeCannotHold) {
  struct Case {
    double price;
    int from, to;
    double stored;
  };
  const Case cases[] = {
      {700, 1, 2, 0}, {0.3, 1, 0, 0},    {0.6, 1, 0, 1}, {12, 1, 0, 12},
      {0.5, 1, 0, 1}, {6.25, 2, 1, 6.3}, {64, 1, 3, 64}, {0.04, 2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.price << " from " << c.from << " to " << c.to);
    TDatePrices table;
    test::FillTable(table, {"02Jan20"}, {{"A", "", {}}});
    table.Names[1].PriceExponent = c.from;
    table.Names[1].PriceScale = ScaleOfExponent(c.from);
    double x = c.price;
    table.SetValue(kSeriesClose, 1, x, 1);
    table.ReencodePrices(1, c.from, c.to);
    table.Names[1].PriceExponent = c.to;
    table.Names[1].PriceScale = ScaleOfExponent(c.to);
    EXPECT_DOUBLE_EQ(table.ValueAt(kSeriesClose, 1, 1), c.stored);
  }
}

}  // namespace
}  // namespace tw
