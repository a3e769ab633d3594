// Price adjustments on one name of the loaded table: the new price of each
// kind, the date that bounds them, the range widened before anything is
// stored, an adjustment too large for any range, and the checks of OK.
#include <gtest/gtest.h>

#include "companies/Adjustments.h"
#include "data/CompaniesTestTable.h"

namespace tw {
namespace {

using K = TAdjustKind;
using Prices = std::vector<double>;

constexpr const char* kDates[] = {"07Jan13", "14Jan13", "21Jan13", "28Jan13"};

class AdjustmentsTest : public test::CompaniesTestBase {
 protected:
  TDatePrices& table() { return *companies->Prices; }
  // "Other" first by name and "Target" second, so the list item of the
  // target is 1; the target's prices at the four dates with its exponent.
  void Fill(const Prices& prices, int exponent) {
    test::FillTable(table(), {std::begin(kDates), std::end(kDates)},
                    {{"Target", "T", {}}, {"Other", "O", {8, 8, 8, 8}}});
    TDatePricesName& record = table().Names[1];
    record.PriceExponent = exponent;
    record.PriceScale = ScaleOfExponent(exponent);
    for (int s = 1; s <= 4; ++s) {
      double x = prices[s - 1];
      table().SetValue(kSeriesClose, 1, x, s);
    }
  }
  Prices Stored(int n = 1) {
    Prices prices;
    for (int s = 1; s <= 4; ++s) prices.push_back(table().ValueAt(kSeriesClose, n, s));
    return prices;
  }
  TAdjustments Form(K kind, const std::string& date) {
    TAdjustments form(table(), "target");
    form.Kind = kind;
    form.Date = date;
    return form;
  }
};

TEST_F(AdjustmentsTest, EachKindChangesThePricesBeforeTheDateOnly) {
  struct Case {
    const char* what;
    K kind;
    double newShares, oldShares, rights, payment, multiplier;
    std::string date;
    Prices before;
    Prices after;
  };
  const Case cases[] = {
      {"scrip 1 for 1 halves",
       K::Scrip,
       1,
       1,
       0,
       0,
       0,
       "28Jan13",
       {100, 80, 60, 40},
       {50, 40, 30, 40}},
      {"scrip 2 for 5", K::Scrip, 2, 5, 0, 0, 0, "28Jan13", {70, 14, 0, 40}, {50, 10, 0, 40}},
      {"consolidation 1 for 10 multiplies by 10",
       K::Consolidation,
       1,
       10,
       0,
       0,
       0,
       "21Jan13",
       {1.5, 2, 3, 4},
       {15, 20, 3, 4}},
      {"rights keeps prices equal to R",
       K::Rights,
       1,
       2,
       30,
       0,
       0,
       "28Jan13",
       {30, 60, 0, 99},
       {30, 50, 0, 99}},
      {"part payment skips empty slots",
       K::PartPayment,
       0,
       0,
       0,
       2.5,
       0,
       "28Jan13",
       {10, 0, 20, 30},
       {12.5, 0, 22.5, 30}},
      {"multiplier", K::Multiplier, 0, 0, 0, 0, 3, "14Jan13", {10, 20, 30, 40}, {30, 20, 30, 40}},
      {"a date between slots bounds the prices",
       K::Multiplier,
       0,
       0,
       0,
       0,
       2,
       "20Jan13",
       {10, 20, 30, 40},
       {20, 40, 30, 40}},
      {"a date at the first date changes nothing",
       K::Multiplier,
       0,
       0,
       0,
       0,
       2,
       "07Jan13",
       {10, 20, 30, 40},
       {10, 20, 30, 40}},
      {"a date after the last adjusts every price",
       K::Multiplier,
       0,
       0,
       0,
       0,
       2,
       "01Feb13",
       {10, 20, 30, 40},
       {20, 40, 60, 80}},
  };
  for (const Case& c : cases) {
    Fill(c.before, 2);
    TAdjustments form = Form(c.kind, c.date);
    form.NewShares = c.newShares;
    form.OldShares = c.oldShares;
    form.RightsPrice = c.rights;
    form.Payment = c.payment;
    form.Multiplier = c.multiplier;
    ASSERT_TRUE(form.Validate().Passed()) << c.what;
    EXPECT_TRUE(form.Adjust().Stored) << c.what;
    const Prices stored = Stored();
    for (int s = 0; s < 4; ++s) EXPECT_NEAR(stored[s], c.after[s], 1e-9) << c.what << " slot " << s;
    EXPECT_EQ(Stored(2), Prices(4, 8)) << c.what;
    EXPECT_TRUE(ui_.messages.empty()) << c.what;
  }
}

TEST_F(AdjustmentsTest, TheRangeIsWidenedBeforeAnythingIsStored) {
  // Exponent 1 holds prices up to 6,400; ten times 6,000 needs exponent 0.
  Fill({5999.9, 6000, 0, 123.4}, 1);
  TAdjustments form = Form(K::Consolidation, "21Jan13");
  form.NewShares = 1;
  form.OldShares = 10;
  const TAdjustments::TResult result = form.Adjust();
  EXPECT_TRUE(result.Stored);
  EXPECT_EQ(result.Adjusted, 2);
  EXPECT_EQ(result.LastDate, "14Jan13");
  EXPECT_EQ(table().Names[1].PriceExponent, 0);
  EXPECT_EQ(Stored(), Prices({59999, 60000, 0, 123}));
}

TEST_F(AdjustmentsTest, AnAdjustmentNoRangeHoldsChangesNothingAndSaysSo) {
  // 100,000 times 100,000 is far beyond the widest range (640,000,000).
  Fill({100000, 50000, 7, 100000}, -2);
  const TDatePricesName before = table().Names[1];
  TAdjustments form = Form(K::Consolidation, "01Feb13");
  form.NewShares = 1;
  form.OldShares = 100000;
  EXPECT_FALSE(form.Adjust().Stored);
  EXPECT_EQ(table().Names[1], before);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Number Too Large");
  EXPECT_EQ(ui_.messages[0].text,
            "The largest adjusted price would be 10,000,000,000, which is more than the largest "
            "price that can be stored (640,000,000).\r\rNo prices have been changed.");
}

TEST_F(AdjustmentsTest, AnAdjustedPriceIsNeverStoredAsNoPrice) {
  Fill({0.05, 0.01, 0, 1}, 2);
  TAdjustments form = Form(K::Multiplier, "28Jan13");
  form.Multiplier = 0.0001;
  EXPECT_EQ(form.Adjust().Adjusted, 2);
  EXPECT_EQ(Stored(), Prices({0.01, 0.01, 0, 1}));
}

TEST_F(AdjustmentsTest, OkChecksTheBoxesOfTheKindInOrder) {
  Fill({1, 1, 1, 1}, 2);
  using F = TAdjustments::TField;
  struct Case {
    K kind;
    int name;  // list item
    double newShares, oldShares, rights, payment, multiplier;
    const char* date;
    int field;  // 0 passes
  };
  const Case cases[] = {
      {K::Scrip, -1, 0, 0, 0, 0, 0, "", F::afName},
      {K::Rights, 1, 0, 0, 0, 0, 0, "", F::afRightsPrice},
      {K::Rights, 1, 0, 0, 5, 0, 0, "", F::afNewShares},
      {K::Rights, 1, 1, 0, 5, 0, 0, "", F::afOldShares},
      {K::Rights, 1, 1, 2, 5, 0, 0, "", F::afDate},
      {K::Rights, 1, 1, 2, 5, 0, 0, "14Jan13", 0},
      {K::PartPayment, 1, 0, 0, 0, 0, 0, "14Jan13", F::afPayment},
      {K::PartPayment, 1, 0, 0, 0, 1, 0, "14Jan13", 0},
      {K::Multiplier, 1, 5, 5, 5, 5, 0, "14Jan13", F::afMultiplier},
      {K::Multiplier, 1, 0, 0, 0, 0, 2, "", F::afDate},
      {K::Consolidation, 1, 0, 3, 0, 0, 0, "14Jan13", F::afNewShares},
      {K::Scrip, 1, 1, 1, 0, 0, 0, "14Jan13", 0},
  };
  for (const Case& c : cases) {
    TAdjustments form(table(), "");
    form.Kind = c.kind;
    form.NameItem = c.name;
    form.NewShares = c.newShares;
    form.OldShares = c.oldShares;
    form.RightsPrice = c.rights;
    form.Payment = c.payment;
    form.Multiplier = c.multiplier;
    form.Date = c.date;
    const TItemCheck check = form.Validate();
    EXPECT_EQ(check.Field, c.field) << static_cast<int>(c.kind) << " " << c.date;
    if (c.field != 0) EXPECT_EQ(check.StandardWarning, kIncompleteInformation);
  }
}

TEST_F(AdjustmentsTest, TheListFollowsTheNameOrderAndChoosesTheCurrentSecurity) {
  Fill({1, 1, 1, 1}, 2);
  EXPECT_EQ(TAdjustments(table(), "TARGET").Names(), std::vector<std::string>({"Other", "Target"}));
  EXPECT_EQ(TAdjustments(table(), "TARGET").NameItem, 1);
  EXPECT_EQ(TAdjustments(table(), "Missing").NameItem, -1);
  EXPECT_EQ(TAdjustments(table(), "").NameItem, -1);
}

}  // namespace
}  // namespace tw
