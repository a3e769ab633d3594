/*
 * Builds small portfolios from lists of deals, computes their holding, sale, return and dividend
 * figures, and checks them against amounts worked out by hand. Deals go into a TPortfolio, its
 * date order is rebuilt, and TShareTotals then writes its results into the portfolio's own
 * security and transaction records, where the tests read them. Tests of the holding walk share a
 * helper that does these steps in order; those of returns and yields also set a price date before
 * computing the whole portfolio. The last tests call the return and yield functions directly with
 * flows of money and years. Prices are in pence and totals in pounds, and what leaves the holding
 * has a negative number and total.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <vector>

#include "PortfolioTestSupport.h"
#include "base/DateSerial.h"
#include "data/Portfolio.h"
#include "data/ShareTotals.h"

namespace tw {
namespace {

using test::AddSecurity;
using test::AddTransaction;
using test::Deal;

// A portfolio of one security (priced in pence) holding the deals, its
// date order built and its holding walked over all dates.
struct Walked {
  // Must stay declared before totals: members are initialised in the order of declaration, and
  // totals is built from p.
  TPortfolio p;
  TShareTotals totals{p};

  // The security comes first because the deals belong to it, and the date order is built once all
  // of them are in. With the default dates the walk has no limit and the sale figures cover all
  // disposals.
  explicit Walked(const std::vector<Deal>& deals, THoldingDates dates = {}) {
    AddSecurity(p, "Shell", "SHEL", 300);
    for (const Deal& deal : deals) AddTransaction(p, deal);
    p.RebuildDateOrder();
    totals.ComputeSecurityFull(1, dates);
  }
  const TSecurityRec& security() const { return p.Securities.Rec(1); }
  // Deals are numbered from 1 in the order they were added, so deal(1) is the first entry of the
  // list given to the constructor.
  const TTransactionRec& deal(int n) const { return p.Transactions.Rec(n); }
};

// One list of deals and what the walk should leave behind. The book cost belongs to the security
// and the lot figures to the first deal, and the two can differ: rights sold lower the book cost
// from 205 to 175 while the lot keeps its total of 205.
struct HoldingCase {
  const char* name;
  std::vector<Deal> deals;
  double holding;
  double bookCost;
  // When the first deal is a sale with nothing held, these are simply its own number and total,
  // -10 and -25.
  double firstLotUnits;  // remaining number and total of the first deal
  double firstLotCost;
  // Stays 0 when the last deal is not a sale, and also for a sale that finds nothing to sell.
  double lastGain;  // realised gain of the last deal
};

class HoldingWalkTest : public testing::TestWithParam<HoldingCase> {};

TEST_P(HoldingWalkTest, HoldingBookCostLotsAndGain) {
  const HoldingCase& c = GetParam();
  Walked w(c.deals);
  EXPECT_NEAR(w.security().Holding, c.holding, 1e-9);
  EXPECT_NEAR(w.security().BookCost, c.bookCost, 1e-9);
  EXPECT_NEAR(w.deal(1).RemainingNumber, c.firstLotUnits, 1e-9);
  EXPECT_NEAR(w.deal(1).RemainingTotal, c.firstLotCost, 1e-9);
  // The size of the list is also the number of its last deal, since numbering starts at 1.
  EXPECT_NEAR(w.deal(static_cast<int>(c.deals.size())).Gain, c.lastGain, 1e-9);
}

// 100 units at 200 pence are worth 200.00; the total of 205 holds 5.00 of costs on top. Book cost
// and gains use the 205, average purchase prices the 200.
const Deal kBuy{.code = 'B', .date = "01Mar13", .number = 100, .price = 200, .total = 205};

// A sale takes the same share of each lot. In the name change case the first sale takes half of
// 205, so the second finds 102.5 of cost and gains 17.5. In the last case 1,000,001 units cost as
// much in pounds; selling 999,999 leaves 2 units that cost 2, nearly all in the large lot, and the
// next sale gains 3 - 2 = 1. A part payment raises the book cost to 255 but leaves the first lot
// at 205, and a transfer out lowers the holding to 60 while the lot still shows 100.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, HoldingWalkTest,
    testing::Values(
        HoldingCase{"Purchase", {kBuy}, 100, 205, 100, 205, 0},
        // Gain: proceeds 97 less 205 * 40 / 100.
        HoldingCase{
            "Sale",
            {kBuy, {.code = 'S', .date = "02Apr13", .number = -40, .price = 250, .total = -97}},
            60,
            123,
            60,
            123,
            97 - 82},
        HoldingCase{
            "SaleLargerThanHolding",
            {kBuy, {.code = 'S', .date = "02Apr13", .number = -150, .price = 250, .total = -370}},
            0,
            0,
            0,
            0,
            370 - 205},
        HoldingCase{"SaleWhileNothingHeld",
                    {{.code = 'S', .date = "02Apr13", .number = -10, .price = 250, .total = -25}},
                    0,
                    0,
                    -10,
                    -25,
                    0},
        HoldingCase{"RightsSoldLowersTheCost",
                    {kBuy, {.code = 'L', .date = "02Apr13", .total = -30}},
                    100,
                    175,
                    100,
                    205,
                    0},
        HoldingCase{"ConsolidationHalvesTheLots",
                    {kBuy, {.code = 'N', .date = "02Apr13", .number = 50}},
                    50,
                    205,
                    50,
                    205,
                    0},
        HoldingCase{
            "PartPaymentAddsCostNotUnits",
            {kBuy, {.code = 'P', .date = "02Apr13", .number = 100, .price = 50, .total = 50}},
            100,
            255,
            100,
            205,
            0},
        HoldingCase{"TransferOut",
                    {kBuy, {.code = 'T', .date = "02Apr13", .number = -40, .total = -82}},
                    60,
                    123,
                    100,
                    205,
                    0},
        HoldingCase{"ReceivedTransferIsIgnored",
                    {kBuy, {.code = 't', .date = "02Apr13", .number = 40, .total = 82}},
                    100,
                    205,
                    100,
                    205,
                    0},
        // A lot without units (the name change) is used up by the first
        // sale; the purchase before it must still give up its units to
        // the second.
        HoldingCase{"NameChangeThenTwoSales",
                    {kBuy,
                     {.code = 'X', .date = "02Apr13"},
                     {.code = 'S', .date = "03Apr13", .number = -50, .price = 250, .total = -120},
                     {.code = 'S', .date = "04Apr13", .number = -50, .price = 250, .total = -120}},
                    0,
                    0,
                    0,
                    0,
                    120 - 102.5},
        // The small lot is used up by the first sale while the large one
        // keeps two units, which the second sale takes.
        HoldingCase{"UsedUpSmallLotLeavesTheLargeOneToSell",
                    {{.date = "01Mar13", .number = 1e6, .price = 100, .total = 1e6},
                     {.date = "02Mar13", .number = 1, .price = 100, .total = 1},
                     {.code = 'S', .date = "03Apr13", .number = -999999, .total = -1.2e6},
                     {.code = 'S', .date = "04Apr13", .number = -2, .total = -3}},
                    0,
                    0,
                    0,
                    0,
                    3 - 2}),
    [](const testing::TestParamInfo<HoldingCase>& info) { return info.param.name; });

// The sale takes 50 of 200 units, so a quarter of both lots and a quarter of the total cost of
// 505.
TEST(ShareTotals, SaleFiguresAndAverages) {
  Walked w({kBuy,
            {.code = 'B', .date = "05Mar13", .number = 100, .price = 300, .total = 300},
            {.code = 'S', .date = "02Apr13", .number = -50, .price = 400, .total = -195}});
  const TSecurityRec& s = w.security();
  EXPECT_DOUBLE_EQ(s.Holding, 150);
  // The cost keeps the 5.00 of purchase costs, 505 rather than 500; the average price below leaves
  // them out.
  EXPECT_DOUBLE_EQ(s.BookCost, 505 * 0.75);
  EXPECT_DOUBLE_EQ(s.AveragePrice, 250) << "purchase value 50000 less a quarter, over 150 units";
  EXPECT_DOUBLE_EQ(s.SoldNumber, 50);
  EXPECT_DOUBLE_EQ(s.SoldCost, 505 * 0.25);
  EXPECT_DOUBLE_EQ(s.SoldProceeds, 195);
  // The units sold come half from the lot at 200 and half from the one at 300, so their mean is
  // 250. Taking the oldest units first would give 200.
  EXPECT_DOUBLE_EQ(s.SoldBuyPrice, 250);
  EXPECT_DOUBLE_EQ(s.SoldSellPrice, 400);
  EXPECT_EQ(s.SoldFirstBought, "01Mar13");
  EXPECT_EQ(s.LastSold, "02Apr13");
  // The first lot still has 75 units after the sale, so its date stays the start of the holding.
  EXPECT_EQ(s.HoldingFirstBought, "01Mar13");
  EXPECT_EQ(s.TransactionCount, 3);
}

// A consolidation changes the units of the lots before it, never their
// purchase value: the disposals after it are bought at the price per new
// unit, and the lots' units add up to the holding.
struct ConsolidationCase {
  // The expected prices are in pence per unit as counted after the consolidation, whatever the
  // price was when the lot was bought.
  const char* name;
  std::vector<Deal> deals;
  // Limits only the sale figures; earlier deals still shape the holding and the purchase value of
  // its lots.
  const char* from;  // of the sale figures
  double holding;
  double soldNumber;
  double soldBuyPrice;
  double averagePrice;
};

class ConsolidationTest : public testing::TestWithParam<ConsolidationCase> {};

TEST_P(ConsolidationTest, LotsKeepTheirPurchaseValue) {
  const ConsolidationCase& c = GetParam();
  Walked w(c.deals, {.From = DateTextToSerial(c.from)});
  const TSecurityRec& s = w.security();
  EXPECT_NEAR(s.Holding, c.holding, 1e-9);
  EXPECT_NEAR(s.SoldNumber, c.soldNumber, 1e-9);
  EXPECT_NEAR(s.SoldBuyPrice, c.soldBuyPrice, 1e-9);
  EXPECT_NEAR(s.AveragePrice, c.averagePrice, 1e-9);
  double units = 0;
  for (int n = 1; n <= w.p.Transactions.Count(); ++n) {
    const TTransactionRec& t = w.deal(n);
    // The number on a consolidation is the new size of the whole holding. Were it kept as
    // remaining units, the sum below would count the holding twice.
    if (t.TransType == 'N') EXPECT_EQ(t.RemainingNumber, 0) << "a consolidation is no lot";
    // Sales are left out because a sale can keep its own negative number here, as it does when
    // nothing is held.
    if (t.TransType != 'S') units += t.RemainingNumber;
  }
  EXPECT_NEAR(units, s.Holding, 1e-9) << "the lots' units";
}

// The purchase value of the 6,500 shares held before the last sale:
// 65,000 bought for 744,350, less 15,000 of them sold, then 1,500 new.
const double kKestlewickValue = 744350.0 * 50 / 65 + 1500 * 182.50;

// In the first case 65,000 units less 15,000 become 5,000, and 1,500 more make 6,500, of which
// 2,000 are sold. Their purchase value of about 846,327 pence gives 130.20 a unit, the same for
// the units sold and those kept, because the sale takes evenly from both. In the second, 100 units
// at 200 become 200 at 100. In the third, 800 units at 50 become 80 at 500, and the sale of 40
// leaves 40.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConsolidationTest,
    testing::Values(
        ConsolidationCase{
            "OneForTenBetweenSales",
            {{.date = "07Oct11", .number = 40000, .price = 7.99, .total = 3196},
             {.date = "19Jun13", .number = 25000, .price = 16.99, .total = 4247.50},
             {.code = 'S', .date = "04Feb15", .number = -15000, .price = 20, .total = -3000},
             {.code = 'N', .date = "09May16", .number = 5000},
             {.date = "12Sep17", .number = 1500, .price = 182.50, .total = 2737.50},
             {.code = 'S', .date = "03Mar21", .number = -2000, .price = 194.25, .total = -3885}},
            "06Apr20",
            4500,
            2000,
            kKestlewickValue / 6500,
            kKestlewickValue / 6500},
        ConsolidationCase{"TwoForOneBeforeASale",
                          {{.date = "01Mar13", .number = 100, .price = 200, .total = 200},
                           {.code = 'N', .date = "01Apr13", .number = 200},
                           {.code = 'S', .date = "01May13", .number = -50, .total = -60}},
                          "01Jan13",
                          150,
                          50,
                          100,
                          100},
        // Only the sale inside the period counts, at the price per new unit.
        ConsolidationCase{"OneForTenWithASaleBeforeThePeriod",
                          {{.date = "01Jan12", .number = 1000, .price = 50, .total = 500},
                           {.code = 'S', .date = "01Jun12", .number = -200, .total = -120},
                           {.code = 'N', .date = "01Jan13", .number = 80},
                           {.code = 'S', .date = "01Jun13", .number = -40, .total = -250}},
                          "01Jan13",
                          40,
                          40,
                          500,
                          500}),
    [](const testing::TestParamInfo<ConsolidationCase>& info) { return info.param.name; });

// With no units left, the date text is seven blanks, as wide as a date such as 01Mar13, and the
// serial is 0.
TEST(ShareTotals, SellingEverythingLeavesNoFirstPurchaseDate) {
  Walked w({kBuy, {.code = 'S', .date = "02Apr13", .number = -100, .total = -250}});
  EXPECT_EQ(w.security().HoldingFirstBought, "       ");
  EXPECT_EQ(w.security().HoldingFirstSerial, 0);
}

// Units bought before the period, a sale and rights sold before it and
// inside it: the sale figures are those of the disposals inside, with the
// purchase price and date of the units they took.
TEST(ShareTotals, SaleFiguresOfAPeriodAndTheWalkStopsAtTheLimit) {
  // The cost runs 200, then 100 after half is sold, 90 and 84 after the two sales of rights, and
  // 42 after half of the rest is sold. The last purchase is there to fall beyond the limit.
  const std::vector<Deal> deals{
      {.code = 'B', .date = "01Jan12", .number = 200, .price = 100, .total = 200},
      {.code = 'S', .date = "01Jun12", .number = -100, .price = 150, .total = -150},
      {.code = 'L', .date = "01Dec12", .total = -10},
      {.code = 'L', .date = "01Mar13", .total = -6},
      {.code = 'S', .date = "01Jun13", .number = -50, .price = 180, .total = -90},
      {.code = 'B', .date = "01Jan14", .number = 1000, .price = 100, .total = 1000}};
  // From and Limit do different work: deals before From still change the holding but stay out of
  // the sale figures, while deals after Limit are not walked at all.
  Walked w(deals, {.Limit = DateTextToSerial("31Dec13"), .From = DateTextToSerial("01Jan13")});
  const TSecurityRec& s = w.security();
  EXPECT_DOUBLE_EQ(s.Holding, 50) << "the purchase after the limit is left out";
  EXPECT_DOUBLE_EQ(s.BookCost, 42);
  // Rights sold enter cost and proceeds with the same amount, so they add nothing to the
  // difference between the two.
  EXPECT_DOUBLE_EQ(s.SoldCost, 6 + 42) << "half of 200 / 2 - 10 - 6, and the rights inside";
  EXPECT_DOUBLE_EQ(s.SoldProceeds, 6 + 90);
  EXPECT_DOUBLE_EQ(s.SoldNumber, 50);
  // Rights sold lower the cost but not the purchase price: the units still count as bought at 100,
  // though their cost is down to 84 pence each.
  EXPECT_DOUBLE_EQ(s.SoldBuyPrice, 100) << "bought before the period";
  EXPECT_DOUBLE_EQ(s.SoldSellPrice, 180);
  EXPECT_EQ(s.SoldFirstBought, "01Jan12");
  EXPECT_EQ(s.LastSold, "01Jun13");
  // Five of the six deals fall within the limit; those before From are counted too.
  EXPECT_EQ(s.TransactionCount, 5);

  // The same deals without dates: both sales and both sales of rights count, 10 + 6 = 16 for the
  // rights.
  Walked all(deals);
  EXPECT_DOUBLE_EQ(all.security().SoldCost, 100 + 16 + 42);
  EXPECT_DOUBLE_EQ(all.security().SoldProceeds, 150 + 16 + 90);
  EXPECT_DOUBLE_EQ(all.security().SoldNumber, 150);
  // Weighted by units: (15,000 + 9,000) / 150 = 160. The rights have no units and do not enter the
  // price.
  EXPECT_DOUBLE_EQ(all.security().SoldSellPrice, (150.0 * 100 + 180 * 50) / 150);
}

TEST(ShareTotals, APeriodWithoutDisposalsHasNoSaleFigures) {
  // The period starts the day after the only sale, so that sale lowers the holding without
  // appearing in the sale figures.
  Walked w({kBuy, {.code = 'S', .date = "02Apr13", .number = -50, .price = 400, .total = -195}},
           {.From = DateTextToSerial("03Apr13")});
  const TSecurityRec& s = w.security();
  EXPECT_EQ(s.SoldNumber, 0);
  EXPECT_EQ(s.SoldCost, 0);
  EXPECT_EQ(s.SoldProceeds, 0);
  EXPECT_EQ(s.SoldBuyPrice, 0);
  EXPECT_EQ(s.LastSoldSerial, 0);
  EXPECT_EQ(s.SoldFirstBoughtSerial, 0);
  EXPECT_DOUBLE_EQ(s.Holding, 50) << "the holding is that of all dates up to the limit";
}

// 400 units are sold out of 150 held: the whole cost of 350 goes against the full proceeds of 950.
TEST(ShareTotals, SalesBeyondTheHoldingSellItAllAndALaterPurchaseStartsAfresh) {
  Walked w({{.date = "01Mar13", .number = 100, .price = 200, .total = 200},
            {.date = "01Apr13", .number = 50, .price = 300, .total = 150},
            {.code = 'S', .date = "01May13", .number = -400, .price = 250, .total = -950},
            {.code = 'S', .date = "01Jun13", .number = -10, .price = 250, .total = -20},
            {.date = "01Jul13", .number = 30, .price = 100, .total = 30}});
  const TSecurityRec& s = w.security();
  EXPECT_DOUBLE_EQ(s.Holding, 30);
  EXPECT_DOUBLE_EQ(s.BookCost, 30);
  // The second sale finds nothing held, so it adds no cost to the 350 of the first.
  EXPECT_DOUBLE_EQ(s.SoldCost, 350);
  EXPECT_EQ(s.HoldingFirstBought, "01Jul13");
  // Compared exactly, not within a tolerance: a lot sold completely must read 0, with no remainder
  // from rounding.
  for (int lot : {1, 2}) {
    EXPECT_EQ(w.deal(lot).RemainingNumber, 0);
    EXPECT_EQ(w.deal(lot).RemainingTotal, 0);
  }
  EXPECT_DOUBLE_EQ(w.deal(3).Gain, 950 - 350);
  EXPECT_EQ(w.deal(4).Gain, 0) << "nothing was held";
  // Also exact: a purchase made after everything was sold must read back as entered, with no trace
  // of the earlier sales.
  EXPECT_EQ(w.deal(5).RemainingNumber, 30);
  EXPECT_EQ(w.deal(5).RemainingTotal, 30);
}

TEST(ShareTotals, FirstPurchaseDateIsTheEarliestLotStillHeld) {
  // The name change leaves an entry of its own with a later date and no units. The purchase still
  // has 50 units after the sale, so its date counts.
  Walked w({kBuy,
            {.code = 'X', .date = "02Apr13"},
            {.code = 'S', .date = "03Apr13", .number = -50, .price = 250, .total = -120}});
  EXPECT_EQ(w.security().HoldingFirstBought, "01Mar13");
}

TEST(ShareTotals, StaleGainOfASaleIsCleared) {
  TPortfolio p;
  TShareTotals totals(p);
  AddSecurity(p, "Shell");
  const int sale = AddTransaction(p, {.code = 'S', .date = "02Apr13", .number = -10, .total = -25});
  // Stands for a result left by an earlier computation. The walk has to write 0 even though this
  // sale has nothing to take, or the old gain would remain.
  p.Transactions.Rec(sale).Gain = 123;
  p.RebuildDateOrder();
  totals.ComputeSecurity(1);
  EXPECT_EQ(p.Transactions.Rec(sale).Gain, 0);
}

TEST(ShareTotals, ExchangesKeepTheirShareOfCost) {
  Deal takeover{.code = 'K', .date = "02Apr13"};
  takeover.number = 0;
  Walked k({{.code = 'B', .date = "01Mar13", .number = 100, .price = 200, .total = 200}});
  // The ratio is the share of the cost that stays: 200 * 0.25 = 50 remains and 150 leaves with the
  // takeover.
  k.p.Transactions.Rec(AddTransaction(k.p, takeover)).ExchangeRatio[0] = 0.25;
  // A deal added after the first walk needs the date order built again. The second walk starts
  // from nothing, so the purchase is not counted twice.
  k.p.RebuildDateOrder();
  k.totals.ComputeSecurity(1);
  EXPECT_DOUBLE_EQ(k.security().BookCost, 50);
  EXPECT_DOUBLE_EQ(k.security().TakeOverUnits, 100);
  EXPECT_DOUBLE_EQ(k.security().TakeOverValue, 150);
  EXPECT_DOUBLE_EQ(k.security().TakeOverPrice, 150) << "value / units in pence";

  // Here 0.8 of the 200 stays, 160, and 40 is the demerged value.
  Walked e({{.code = 'B', .date = "01Mar13", .number = 100, .price = 200, .total = 200}});
  e.p.Transactions.Rec(AddTransaction(e.p, {.code = 'E', .date = "02Apr13"})).ExchangeRatio[0] =
      0.8;
  // The matching entry of 30 units costing 40. Counted in this security, it would raise the
  // holding to 130 and bring the book cost back to 200.
  AddTransaction(e.p, {.code = 'e', .date = "02Apr13", .number = 30, .total = 40});
  e.p.RebuildDateOrder();
  e.totals.ComputeSecurity(1);
  EXPECT_DOUBLE_EQ(e.security().BookCost, 160);
  EXPECT_DOUBLE_EQ(e.security().DemergedValue, 40);
  EXPECT_DOUBLE_EQ(e.security().Holding, 100) << "the entry in the new security is ignored here";
}

TEST(ShareTotals, TransferFigures) {
  // 82 is the share of the cost that belongs to the units moved, 205 * 40 / 100. The transfer
  // figures are positive although the deal is negative, and the price of 205 pence includes the
  // purchase costs.
  Walked w({kBuy, {.code = 'T', .date = "02Apr13", .number = -40, .total = -82}});
  EXPECT_DOUBLE_EQ(w.security().TransferUnits, 40);
  EXPECT_DOUBLE_EQ(w.security().TransferValue, 82);
  EXPECT_DOUBLE_EQ(w.security().TransferPrice, 205);
}

// One purchase of 100.00 four years (1,461 days) before the price date,
// now worth 146.41 = 100 * 1.1^4: compound 10%, simple 46.41 / 4 years.
TEST(ShareTotalsReturns, CompoundReturnMatchesTheClosedForm) {
  TPortfolio p;
  TShareTotals totals(p);
  AddSecurity(p, "Shell", "", 146.41);
  AddTransaction(p, {.code = 'B', .date = "01Jan09", .number = 100, .price = 100, .total = 100});
  // Returns are measured up to this date, so it has to be set before ComputeAll.
  p.PriceDate = "01Jan13";
  p.RebuildDateOrder();
  totals.ComputeAll(THoldingDates{});
  const TSecurityRec& s = p.Securities.Rec(1);
  EXPECT_NEAR(s.SimpleReturn, 46.41 / 4, 1e-9);
  EXPECT_NEAR(s.CompoundReturn, 10.0, 1e-3);
  EXPECT_FALSE(s.RecentLots);
  // With one security the pooled flows are its own, so the portfolio must give the same rate.
  EXPECT_NEAR(p.Securities.CompoundReturn, 10.0, 1e-3) << "the portfolio of one security";
}

TEST(ShareTotalsReturns, EdgeCasesOfTheFlows) {
  // Lots younger than MinDays have no time: B = 0.
  TPortfolio young;
  TShareTotals totals(young);
  AddSecurity(young, "Shell", "", 500);
  AddTransaction(young,
                 {.code = 'B', .date = "01Jan13", .number = 100, .price = 100, .total = 100});
  // The lot is 19 days old. It has gone from 100 to 500, yet both returns stay 0 because no time
  // counts; RecentLots tells this case from a true return of nothing.
  young.PriceDate = "20Jan13";
  young.RebuildDateOrder();
  totals.ComputeAll(THoldingDates{});
  EXPECT_EQ(young.Securities.Rec(1).SimpleReturn, 0);
  EXPECT_EQ(young.Securities.Rec(1).CompoundReturn, 0);
  EXPECT_TRUE(young.Securities.Rec(1).RecentLots);

  // Units that cost nothing: no money in, a value out.
  TPortfolio free;
  TShareTotals freeTotals(free);
  AddSecurity(free, "Shell", "", 500);
  // These 100 units have no total, so at 500 pence a value of 500.00 stands against no cost. The
  // rate has no finite value and the upper limit of 9999.9 takes its place.
  AddTransaction(free, {.code = 'C', .date = "01Jan10", .number = 100});
  free.PriceDate = "01Jan13";
  free.RebuildDateOrder();
  freeTotals.ComputeAll(THoldingDates{});
  EXPECT_EQ(free.Securities.Rec(1).SimpleReturn, 9999.9);
  EXPECT_EQ(free.Securities.Rec(1).CompoundReturn, 9999.9);
}

// The first security gains 50% in four years and the second nothing, 12.5 and 0 a year. Pooling
// gives 50 / 800.27, about 6.248%; the mean of the two rates would be 6.25, which the tolerance of
// 1e-9 tells apart.
TEST(ShareTotalsReturns, PortfolioReturnPoolsTheFlowsOfEverySecurity) {
  TPortfolio p;
  TShareTotals totals(p);
  AddSecurity(p, "Shell", "", 150);
  AddSecurity(p, "BP", "", 200);
  AddTransaction(p, {.security = 1, .date = "01Jan09", .number = 100, .price = 100, .total = 100});
  AddTransaction(p, {.security = 2, .date = "01Jan11", .number = 100, .price = 200, .total = 200});
  p.PriceDate = "01Jan13";
  p.RebuildDateOrder();
  totals.ComputeAll(THoldingDates{});
  // A = 300, B = 100 * 4 + 200 * 2 (2011 to 2013 is 731 days, a leap day in it).
  const double years2 = 731 / 365.25;
  EXPECT_NEAR(p.Securities.SimpleReturn, 50 / (400 + 200 * years2) * 100, 1e-9);
}

// 100.00 invested on 01Jan12; a dividend of 5.00 on 01Jul12; valued on
// 01Jan13, 366 days on: 5% of the cost over 366/365.25 years.
TEST(ShareTotalsYields, HeldAndSoldDividendYields) {
  // 5% over slightly more than a year of 365.25 days, about 4.99% a year.
  const double expected = 5 * 365.25 / 366;
  TPortfolio held;
  TShareTotals heldTotals(held);
  AddSecurity(held, "Shell", "", 100);
  AddTransaction(held, {.date = "01Jan12", .number = 100, .price = 100, .total = 100});
  // Both amounts count towards the dividend: 4.5 + 0.5 = 5.
  test::AddDividend(held, 1, "01Jul12", 4.5, 0.5);
  held.PriceDate = "01Jan13";
  held.RebuildDateOrder();
  heldTotals.ComputeAll(THoldingDates{});
  EXPECT_NEAR(held.Securities.Rec(1).HeldDividendYield, expected, 1e-9);
  EXPECT_NEAR(held.Securities.Rec(1).HeldDividends, 5, 1e-9);
  EXPECT_EQ(held.Securities.Rec(1).SoldDividendYield, 0) << "nothing was sold";
  EXPECT_NEAR(held.Securities.HeldDividendYield, expected, 1e-9);

  TPortfolio sold;
  TShareTotals soldTotals(sold);
  AddSecurity(sold, "Shell", "", 100);
  AddTransaction(sold, {.date = "01Jan12", .number = 100, .price = 100, .total = 100});
  // Everything is sold on the price date, so the units have earned for the same 366 days and the
  // yield is the same, now on the sold side.
  AddTransaction(sold,
                 {.code = 'S', .date = "01Jan13", .number = -100, .price = 120, .total = -120});
  test::AddDividend(sold, 1, "01Jul12", 5);
  sold.PriceDate = "01Jan13";
  sold.RebuildDateOrder();
  soldTotals.ComputeAll(THoldingDates{});
  EXPECT_NEAR(sold.Securities.Rec(1).SoldDividendYield, expected, 1e-9);
  EXPECT_NEAR(sold.Securities.Rec(1).SoldDividends, 5, 1e-9);
  EXPECT_EQ(sold.Securities.Rec(1).HeldDividendYield, 0);
}

// The same dividend after a consolidation of the units bought: all of it
// belongs to the units held, and then to the units sold.
TEST(ShareTotalsYields, ConsolidatedUnitsEarnAsTheUnitsTheyReplaced) {
  const double expected = 5 * 365.25 / 366;
  // The dividend falls after 100 units have become 10. Setting those 10 against the 100 bought
  // would credit only a tenth of it, 0.5 instead of 5.
  const std::vector<Deal> bought{
      {.date = "01Jan12", .number = 100, .price = 100, .total = 100},
      {.code = 'N', .date = "01Mar12", .number = 10},
  };
  TPortfolio held;
  AddSecurity(held, "Shell", "", 100);
  for (const Deal& deal : bought) AddTransaction(held, deal);
  test::AddDividend(held, 1, "01Jul12", 5);
  held.PriceDate = "01Jan13";
  held.RebuildDateOrder();
  // A temporary object is enough, because the results are stored in the portfolio and outlive it.
  TShareTotals(held).ComputeAll(THoldingDates{});
  EXPECT_NEAR(held.Securities.Rec(1).HeldDividends, 5, 1e-9);
  EXPECT_NEAR(held.Securities.Rec(1).HeldDividendYield, expected, 1e-9);

  TPortfolio sold;
  AddSecurity(sold, "Shell", "", 100);
  for (const Deal& deal : bought) AddTransaction(sold, deal);
  // Ten units are the entire holding after the consolidation, so the whole dividend moves to the
  // sold side.
  AddTransaction(sold, {.code = 'S', .date = "01Jan13", .number = -10, .total = -120});
  test::AddDividend(sold, 1, "01Jul12", 5);
  sold.PriceDate = "01Jan13";
  sold.RebuildDateOrder();
  TShareTotals(sold).ComputeAll(THoldingDates{});
  EXPECT_NEAR(sold.Securities.Rec(1).SoldDividends, 5, 1e-9);
  EXPECT_NEAR(sold.Securities.Rec(1).SoldDividendYield, expected, 1e-9);
}

// One purchase and 2,500 daily dividends of 1.00 from 30 days before it:
// only those from the day of the purchase to the price date count.
TEST(ShareTotalsYields, ManyDividendsOnOnePurchase) {
  TPortfolio p;
  AddSecurity(p, "Shell", "", 100);
  AddTransaction(p, {.date = "01Jan06", .number = 100, .price = 100, .total = 100});
  const double bought = DateTextToSerial("01Jan06");
  // The dividends run from 30 days before the purchase to 2,469 days after it, so some fall
  // outside the holding at both ends.
  for (int d = 0; d < 2500; ++d) test::AddDividend(p, 1, SerialToDateText(bought - 30 + d), 1);
  p.PriceDate = SerialToDateText(bought + 2000);
  p.RebuildDateOrder();
  TShareTotals(p).ComputeAll(THoldingDates{});
  const TSecurityRec& s = p.Securities.Rec(1);
  // Both end days count: days 0 to 2,000 after the purchase make 2,001 dividends.
  EXPECT_NEAR(s.HeldDividends, 2001, 1e-9);
  EXPECT_NEAR(s.HeldDividendYield, 100 * 2001 / 100.0 / (2000 / 365.25), 1e-9);
}

// Searches taken side by side end after different numbers of trials; each
// answer must still be its own question's, as a search alone gives it.
TEST(ShareTotalsReturnsMath, ReturnsSearchedTogetherAreThoseSearchedAlone) {
  // A fixed seed gives the same sequence on each run, so a question that fails can be found again
  // by its number.
  std::mt19937_64 random(11);
  const auto between = [&random](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
  // The first six are fixed edge cases, and each belongs to the entry at the same place in values
  // below. The two lists must stay equally long, because the random cases are appended to both.
  std::vector<std::vector<TReturnFlow>> flows = {
      {},                                 // nothing in
      {{.Amount = 0, .Years = 2}},        // no money in but a value
      {{.Amount = 100, .Years = 0.001}},  // a loss beyond the limit
      {{.Amount = 100, .Years = 0}},      // no time
      {{.Amount = 100, .Years = 4}},      // the closed form
      {{.Amount = 50, .Years = 3}, {.Amount = 70, .Years = 3}, {.Amount = 20, .Years = 1}}};
  std::vector<double> values = {5, 5, 1, 150, 146.41, 0};
  for (int n = 0; n < 300; ++n) {
    // A reference into flows, valid only until the next emplace_back, which may move the elements;
    // it is therefore taken afresh in each round.
    std::vector<TReturnFlow>& own = flows.emplace_back();
    const int count = 1 + static_cast<int>(random() % 8);
    // Each new draw lies between 0 and the previous one, so the flows run from the oldest to the
    // youngest, as in the fixed case with several flows.
    double years = between(0, 12);
    for (int k = 0; k < count; ++k) {
      // Lots of one day share their years now and then.
      if (random() % 3 != 0) years = between(0, years);
      own.push_back({.Amount = between(1, 5000), .Years = years});
    }
    double amounts = 0;
    for (const TReturnFlow& flow : own) amounts += flow.Amount;
    // Between nothing and four times the money put in, so the random cases hold both losses and
    // gains.
    values.push_back(amounts * between(0, 4));
  }
  std::vector<TReturnsQuestion> questions;
  // Runs once flows and values are complete, so no question is formed from an element that later
  // growth could move.
  for (std::size_t i = 0; i < flows.size(); ++i) questions.push_back({flows[i], values[i]});
  std::vector<TAnnualReturns> answers(questions.size());
  AnnualReturnsOfEach(questions, answers);
  for (std::size_t i = 0; i < questions.size(); ++i) {
    const TAnnualReturns alone = AnnualReturns(flows[i], values[i]);
    // Exact equality is intended: searching side by side must end on the very same number as
    // searching alone, not merely near it.
    EXPECT_EQ(answers[i].Simple, alone.Simple) << "question " << i;
    EXPECT_EQ(answers[i].Compound, alone.Compound) << "question " << i;
  }
}

TEST(ShareTotalsReturnsMath, AnnualReturnsAndYieldWithoutFlows) {
  EXPECT_EQ(AnnualReturns({}, 0).Simple, 0);
  // A value of half a penny with nothing put in counts as nothing and gives 0 rather than the
  // upper limit.
  EXPECT_EQ(AnnualReturns({}, 0.005).Compound, 0);
  EXPECT_EQ(DividendYield({}), 0);
  // A loss beyond the limit is clamped.
  const TAnnualReturns loss = AnnualReturns({{.Amount = 100, .Years = 0.001}}, 1);
  EXPECT_EQ(loss.Simple, -9999.9);
}

}  // namespace
}  // namespace tw
