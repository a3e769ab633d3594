/*
 * Checks a date-ordered price series: loading it from packed name records, looking values up by
 * date, copying and rebasing. NameOf packs slots into a record and goes through LoadFromName,
 * while SeriesOf writes the points directly, so the look-up and rebase tests don't depend on
 * loading. Points sit at indexes 1 to Count, and a value of 0 means no price. Sequential look-ups
 * leave a cursor in the series that later calls start from or reset, so the order of calls on one
 * object matters.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "base/PackedValue.h"
#include "charting/CurrentData.h"
#include "charting/NameData.h"

namespace tw {
namespace {

// A name whose slots hold (day serial, packed price code) pairs in order.
TNameData NameOf(const std::vector<std::pair<double, double>>& slots, int dateCount,
                 int priceExponent = 1) {
  TNameRecord record;
  // The count is set apart from the number of slots written, so that a test can claim more dates
  // than there are, or a negative number.
  record.DateCount = dateCount;
  record.PriceExponent = priceExponent;
  int slot = 0;
  for (const auto& [date, code] : slots) {
    // Slots count from 1, so the number goes up before the first write.
    ++slot;
    record.DateRow.PutCode(slot, EncodeTwoCharValue(date));
    record.PriceRow.PutCode(slot, EncodeTwoCharValue(code));
  }
  TNameData name;
  name.SetRecord(record);
  return name;
}

// Fills only the points. BaseValue, RebaseFactor and the cursor keep the values of a new series,
// and index 0 is never written. The points must be given in ascending date order, since nothing
// here sorts them.
TCurrentData SeriesOf(const std::vector<std::pair<double, double>>& points) {
  TCurrentData series;
  for (const auto& [date, value] : points) {
    ++series.Count;
    series.Dates[series.Count] = date;
    series.Values[series.Count] = value;
  }
  return series;
}

TEST(CurrentData, LoadingSkipsSlotsWithoutAPriceAndKeepsEachDateWithItsPrice) {
  std::vector<std::pair<double, double>> slots;
  // Slots 3 and 7 get code 0, which stands for no price. Slot 4 holds code 400 and has to arrive
  // as point 3 with its own date 40004 and the value 40.
  for (int i = 1; i <= 10; ++i) slots.push_back({40000.0 + i, i == 3 || i == 7 ? 0 : 100.0 * i});
  TCurrentData series;
  series.LoadFromName(NameOf(slots, 10));

  ASSERT_EQ(series.Count, 8);
  const double dates[] = {40001, 40002, 40004, 40005, 40006, 40008, 40009, 40010};
  for (int i = 1; i <= 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(series.Dates[i], dates[i - 1]);
    EXPECT_DOUBLE_EQ(series.Values[i], (dates[i - 1] - 40000) * 10);  // code / scale 10
  }
  // The skipped slots leave no points behind: the index after Count is still empty.
  EXPECT_EQ(series.Dates[9], 0);
}

TEST(CurrentData, LoadingReadsAtMost780SlotsAndOnlyCompaniesExponents) {
  std::vector<std::pair<double, double>> full;
  for (int i = 1; i <= 780; ++i) full.push_back({30000.0 + i, 500});

  // Each slot holds code 500, so the value shows the scale: exponent 3 gives 500 / 1000 = 0.5 and
  // exponent -2 gives 500 * 100 = 50000. Exponents -50 and 100 give 50, the same as exponent 1.
  const struct {
    const char* what;
    int dateCount;
    int exponent;
    int count;
    double value;
  } rows[] = {
      {"DateCount 9999", 9999, 1, 780, 50},
      {"DateCount -3", -3, 1, 0, 0},
      {"DateCount 53 crosses into row 2", 53, 1, 53, 50},
      {"exponent -2", 780, -2, 780, 50000},
      {"exponent 3", 780, 3, 780, 0.5},
      {"exponent -50", 780, -50, 780, 50},
      {"exponent 100", 780, 100, 780, 50},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    TCurrentData series;
    series.LoadFromName(NameOf(full, row.dateCount, row.exponent));
    // Count has to be right before it is used as an index below, so a mismatch ends the test here.
    ASSERT_EQ(series.Count, row.count);
    if (row.count == 0) continue;
    EXPECT_DOUBLE_EQ(series.Values[row.count], row.value);
    EXPECT_EQ(series.Dates[row.count], 30000.0 + row.count);
  }
}

TEST(CurrentData, LoadingStartsFromAClearedSeries) {
  TCurrentData series = SeriesOf({{1, 1}, {2, 2}, {3, 3}});
  // Loading clears the old points and BaseValue but leaves RebaseFactor alone, so the two get
  // different marks to tell them apart.
  series.BaseValue = 9;
  series.RebaseFactor = 4;
  series.LoadFromName(NameOf({{500, 20}}, 1));
  EXPECT_EQ(series.Count, 1);
  EXPECT_EQ(series.Values[2], 0);
  EXPECT_EQ(series.BaseValue, 0);
  EXPECT_EQ(series.RebaseFactor, 4);
}

// Points at 100, 110, 120 and 130; the one at 120 has no value, so look-ups
// pass over it to the points on either side.
TCurrentData LookUpSeries() { return SeriesOf({{100, 10}, {110, 20}, {120, 0}, {130, 40}}); }

// The two expected values differ only at date 50: before the first point ValueAt gives 0, while
// ValueAtOrNext gives the first value, 10.
struct LookUpRow {
  double date;
  double valueAt;
  double valueAtOrNext;
};

const LookUpRow kLookUps[] = {
    {-5, 10, 10},                  // a date of 0 or less: the first value
    {0, 10, 10},   {50, 0, 10},    // before the first point
    {100, 10, 10},                 // on a point
    {105, 15, 15},                 // between two points
    {110, 20, 20}, {115, 25, 25},  // across the point without a value
    {120, 30, 30},                 // on the point without a value
    {130, 40, 40}, {131, 0, 0},    // after the last point
};

// Between points the value is interpolated by date. For 115 the neighbours are 110 and 130,
// because 120 has no value: 20 + (40 - 20) * 5 / 20 = 25.
TEST(CurrentData, ValueAtAndValueAtOrNextFollowThePoints) {
  for (const LookUpRow& row : kLookUps) {
    SCOPED_TRACE(row.date);
    TCurrentData series = LookUpSeries();
    EXPECT_DOUBLE_EQ(series.ValueAt(row.date), row.valueAt);
    EXPECT_DOUBLE_EQ(series.ValueAtOrNext(row.date), row.valueAtOrNext);
  }
}

TEST(CurrentData, SequentialLookUpsInAscendingOrderGiveTheSameValues) {
  // One series serves all rows, so the cursor carries over from date to date. This relies on
  // kLookUps being in ascending order.
  TCurrentData series = LookUpSeries();
  for (const LookUpRow& row : kLookUps) {
    SCOPED_TRACE(row.date);
    EXPECT_DOUBLE_EQ(series.ValueAtSequential(row.date), row.valueAt);
  }
  // Walks that start again after the end, and dates asked twice.
  for (double date : {100.0, 105.0, 105.0, 115.0, 130.0, 130.0}) {
    SCOPED_TRACE(date);
    // The expected value comes from a separate series because ValueAt resets the cursor, which
    // would undo the walk under test.
    TCurrentData fresh = LookUpSeries();
    EXPECT_DOUBLE_EQ(series.ValueAtSequential(date), fresh.ValueAt(date));
  }
}

TEST(CurrentData, TheCursorKeepsThePointBeforeTheStopUntilAWalkEndsWithoutAValue) {
  TCurrentData series = LookUpSeries();
  // The walk passes 110 and the empty point 120 and stops at index 4 (130). The cursor keeps that
  // index together with the last point that had a value, 110 with 20.
  series.ValueAtSequential(115);
  EXPECT_EQ(series.CursorIndex, 4);
  EXPECT_EQ(series.CursorDate, 110);
  EXPECT_EQ(series.CursorValue, 20);
  series.ValueAtSequential(131);  // past the end, on the last point
  EXPECT_EQ(series.CursorIndex, 4);

  // A plain look-up puts the cursor back to its start, index 1 with date and value 0.
  series.ValueAt(100);
  EXPECT_EQ(series.CursorIndex, 1);
  EXPECT_EQ(series.CursorDate, 0);
  EXPECT_EQ(series.CursorValue, 0);

  // Here the last point has no value. The walk to 125 finds nothing to stop on, so the cursor
  // returns to the start instead of staying at the end as it did above.
  TCurrentData trailingGap = SeriesOf({{100, 10}, {110, 20}, {120, 0}});
  trailingGap.ValueAtSequential(105);
  EXPECT_EQ(trailingGap.CursorIndex, 2);
  EXPECT_EQ(trailingGap.ValueAtSequential(125), 0);
  EXPECT_EQ(trailingGap.CursorIndex, 1);
  EXPECT_EQ(trailingGap.CursorValue, 0);
}

TEST(CurrentData, AssignCopiesThePointsButNotTheCursorOrTheFactor) {
  TCurrentData longer = LookUpSeries();
  // Leaves the cursor at index 4, beyond the two points that are about to be assigned.
  longer.ValueAtSequential(130);
  longer.RebaseFactor = 3;
  TCurrentData shorter = SeriesOf({{100, 1}, {200, 3}});
  shorter.BaseValue = 7;

  longer.Assign(shorter);
  EXPECT_EQ(longer.Count, 2);
  // Whole containers are compared, so the third and fourth points of the longer series must not
  // linger behind the new Count.
  EXPECT_EQ(longer.Dates, shorter.Dates);
  EXPECT_EQ(longer.Values, shorter.Values);
  EXPECT_EQ(longer.BaseValue, 7);
  EXPECT_EQ(longer.RebaseFactor, 3);
  EXPECT_EQ(longer.CursorIndex, 4);
  // The cursor points past the new series' end: the walk starts afresh.
  EXPECT_DOUBLE_EQ(longer.ValueAtSequential(150), 2);
}

TEST(CurrentData, EmptySeriesHasNoValueAnywhere) {
  TCurrentData series;
  for (double date : {-1.0, 0.0, 100.0}) {
    EXPECT_EQ(series.ValueAt(date), 0);
    EXPECT_EQ(series.ValueAtOrNext(date), 0);
    EXPECT_EQ(series.ValueAtSequential(date), 0);
  }
  // For a date of 0 the first value is the first one that is not 0, here the second point's.
  TCurrentData leadingZero = SeriesOf({{100, 0}, {110, 6}});
  EXPECT_EQ(leadingZero.ValueAt(0), 6);
}

TEST(CurrentData, RebaseScalesEveryValueByTheFactorOfItsBasis) {
  // The factor is 100 or 1 divided by the value at the date: 100 / 50 = 2. At 105 that value is
  // interpolated, halfway between 50 and 25. Actual prices give a factor of 1 but still record the
  // base value. An unknown basis scales by the factor already there.
  const struct {
    const char* what;
    int basis;
    double date;
    double factor;
    double baseValue;
  } rows[] = {
      {"base 100 at a value of 50 doubles", kBasis100, 100, 2, 50},
      {"base 1", kBasis1, 110, 1.0 / 25, 25},
      {"actual prices", kBasisActual, 120, 1, 100},
      {"base 100 between two points", kBasis100, 105, 100 / 37.5, 37.5},
      {"base 100 at date 0 takes the first value", kBasis100, 0, 2, 50},
      {"another basis keeps the factor before", 7, 100, 0.5, 50},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    TCurrentData series = SeriesOf({{100, 50}, {110, 25}, {120, 100}});
    // A starting factor other than 1 shows that the old one is replaced, not multiplied: base 100
    // at 50 must end at 2, not 1.
    series.RebaseFactor = 0.5;
    series.Rebase(row.basis, row.date);
    EXPECT_DOUBLE_EQ(series.BaseValue, row.baseValue);
    EXPECT_DOUBLE_EQ(series.RebaseFactor, row.factor);
    EXPECT_DOUBLE_EQ(series.Values[1], 50 * row.factor);
    EXPECT_DOUBLE_EQ(series.Values[2], 25 * row.factor);
    EXPECT_DOUBLE_EQ(series.Values[3], 100 * row.factor);
  }
}

TEST(CurrentData, RebaseAtADateWithoutAValueChangesNothing) {
  TCurrentData series = SeriesOf({{100, 50}, {110, 25}});
  series.RebaseFactor = 0.5;
  const TCurrentData before = series;
  // 111 lies after the last point, where the look-up gives 0, so there is no base to divide by.
  series.Rebase(kBasis100, 111);
  EXPECT_EQ(series.BaseValue, 0);
  EXPECT_EQ(series.RebaseFactor, 0.5);
  EXPECT_EQ(series.Values, before.Values);
}

}  // namespace
}  // namespace tw
