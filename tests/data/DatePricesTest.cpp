#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/Clock.h"
#include "base/DateArithmetic.h"
#include "base/DateSerial.h"
#include "base/PackedValue.h"
#include "base/ScriptedUiPort.h"
#include "data/DatePrices.h"

namespace tw {
namespace {

const std::string kFirstDate = "01Jan10";

std::string NthDate(int n) { return AddDaysText(kFirstDate, n); }

// A table of `names` names and `dates` consecutive dates; name n holds the
// price 10 * n + slot (a code of 100 * n + 10 * slot at exponent 1).
std::unique_ptr<TDatePrices> MakeTable(int names, int dates) {
  auto table = std::make_unique<TDatePrices>();
  for (int n = 1; n <= names; ++n) {
    table->InsertNameRecord(n);
    table->Names[n].Name = "Name" + std::to_string(n);
  }
  for (int d = 0; d < dates; ++d) {
    int slot = 0;
    table->DateFindOrAdd(NthDate(d), slot);
  }
  for (int n = 1; n <= names; ++n)
    for (int s = 1; s <= dates; ++s) {
      double price = 10 * n + s;
      table->SetValue(kSeriesClose, n, price, s);
    }
  return table;
}

std::string DateOfSlot(const TDatePrices& table, int s) {
  return SerialToDateText(TDatePrices::DateOfSlotInRow(table.DateRow, s));
}

TEST(DatePrices, SlotsMapToRowsAndPositions) {
  struct Case {
    int slot, row, pos;
  };
  const Case cases[] = {{1, 1, 1}, {52, 1, 52}, {53, 2, 1}, {780, 15, 52}};
  TDatePrices table;
  for (const Case& c : cases) {
    table.MapSlot(c.slot);
    EXPECT_EQ(table.CurrentRow, c.row) << c.slot;
    EXPECT_EQ(table.CurrentPos, c.pos) << c.slot;
  }
}

TEST(DatePrices, AnEarlierDateMovesTheRestOnAcrossRows) {
  auto table = MakeTable(2, 52);
  int slot = -1;
  table->DateFindOrAdd("01Dec09", slot);
  EXPECT_EQ(slot, 1);
  EXPECT_EQ(table->DateCount, 53);
  EXPECT_EQ(table->DateRow.Row(2).substr(0, 2), EncodeTwoCharValue(DateTextToSerial(NthDate(51))));
  EXPECT_EQ(table->ValueAt(kSeriesClose, 2, 1), 0);
  EXPECT_DOUBLE_EQ(table->ValueAt(kSeriesClose, 2, 53), 20 + 52);
  EXPECT_EQ(table->Names[3].Close, TDatePricesRows()) << "records beyond the names stay empty";
}

TEST(DatePrices, FindingADateAddsItOnlyWhenAbsent) {
  auto table = MakeTable(1, 3);
  int slot = -1;
  table->DateFindOrAdd(NthDate(1), slot);
  EXPECT_EQ(slot, 2);
  EXPECT_EQ(table->DateCount, 3);
  table->DateFindOrAdd("05Xyz13", slot);
  EXPECT_EQ(slot, 0);
  table->DateFindOrAdd(NthDate(10), slot);
  EXPECT_EQ(slot, 4);
  EXPECT_EQ(table->SlotOfDate(NthDate(10)), 4);
  EXPECT_EQ(table->SlotOfDate(NthDate(5)), 0);
  EXPECT_EQ(table->SlotOfDate(""), 0);
}

TEST(DatePrices, AFullTableDropsItsOldestColumnButNeverForAnOlderDate) {
  auto table = MakeTable(3, kMaxDates);
  const auto before = std::make_unique<TDatePrices>(*table);
  int slot = -1;
  table->DateFindOrAdd("01Dec09", slot);
  EXPECT_EQ(slot, 0);
  EXPECT_EQ(table->DateRow, before->DateRow);
  EXPECT_EQ(table->Names[3], before->Names[3]);

  table->DateFindOrAdd(NthDate(1000), slot);
  EXPECT_EQ(slot, kMaxDates);
  EXPECT_EQ(table->DateCount, kMaxDates);
  EXPECT_EQ(DateOfSlot(*table, 1), NthDate(1));
  EXPECT_EQ(DateOfSlot(*table, kMaxDates), NthDate(1000));
  EXPECT_DOUBLE_EQ(table->ValueAt(kSeriesClose, 3, 1), 30 + 2);
  EXPECT_EQ(table->ValueAt(kSeriesClose, 3, kMaxDates), 0);

  table->DateFindOrAdd(NthDate(900), slot);
  EXPECT_EQ(slot, kMaxDates - 1);
  EXPECT_EQ(DateOfSlot(*table, 1), NthDate(2));
}

TEST(DatePrices, ChangingAColumnsDateMovesItWithItsPrices) {
  auto table = MakeTable(2, 5);  // dates 0..4 at slots 1..5
  int slot = 2;
  table->ChangeSlotDate(NthDate(10), slot);
  EXPECT_EQ(slot, 5);
  EXPECT_EQ(DateOfSlot(*table, 5), NthDate(10));
  EXPECT_EQ(DateOfSlot(*table, 2), NthDate(2));
  EXPECT_DOUBLE_EQ(table->ValueAt(kSeriesClose, 2, 5), 20 + 2);
  EXPECT_DOUBLE_EQ(table->ValueAt(kSeriesClose, 2, 4), 20 + 5);

  slot = 4;  // the column of NthDate(4) goes first
  table->ChangeSlotDate("01Dec09", slot);
  EXPECT_EQ(slot, 1);
  EXPECT_DOUBLE_EQ(table->ValueAt(kSeriesClose, 1, 1), 10 + 5);
  EXPECT_EQ(table->DateCount, 5);

  const auto before = std::make_unique<TDatePrices>(*table);
  slot = 3;
  table->ChangeSlotDate(NthDate(10), slot);
  EXPECT_EQ(slot, 5) << "the column that already has the date";
  EXPECT_EQ(table->DateRow, before->DateRow);
  slot = 3;
  table->ChangeSlotDate("31Feb1", slot);
  EXPECT_EQ(slot, 0);
  EXPECT_EQ(table->DateRow, before->DateRow);

  slot = 9;  // beyond the dates: added
  table->ChangeSlotDate(NthDate(20), slot);
  EXPECT_EQ(slot, 6);
  EXPECT_EQ(table->DateCount, 6);
}

TEST(DatePrices, DeletingADateRemovesTheColumnEverywhere) {
  auto table = MakeTable(2, 5);
  table->DeleteDate(2);
  EXPECT_EQ(table->DateCount, 4);
  EXPECT_EQ(DateOfSlot(*table, 2), NthDate(2));
  EXPECT_DOUBLE_EQ(table->ValueAt(kSeriesClose, 2, 2), 20 + 3);
  EXPECT_EQ(table->DateCodeAt(5), kEmptyCode);
  EXPECT_EQ(table->Names[2].Close.CodeAt(5), kEmptyCode);
  // A slot that holds no date is no column: nothing to delete.
  for (int s : {0, 5, 700, 781}) table->DeleteDate(s);
  EXPECT_EQ(table->DateCount, 4);
  EXPECT_EQ(DateOfSlot(*table, 4), NthDate(4));
}

TEST(DatePrices, ValuesReadOnlyFromUsedSlotsAndRecords) {
  auto table = MakeTable(2, 3);
  EXPECT_DOUBLE_EQ(table->ValueAt(kSeriesClose, 1, 3), 13);
  EXPECT_DOUBLE_EQ(table->ValueAt(kSeriesOpen, 1, 3), 13) << "every series reads the close";
  EXPECT_DOUBLE_EQ(table->ValueAt(kSeriesVolume, 1, 3), 130 / 0.01);
  for (int s : {0, 4, 781}) EXPECT_EQ(table->ValueAt(kSeriesClose, 1, s), 0) << s;
  for (int n : {-1, 3, 501}) EXPECT_EQ(table->ValueAt(kSeriesClose, n, 1), 0) << n;
}

TEST(DatePrices, SetValueStoresRoundedClosingPricesOnly) {
  auto table = MakeTable(1, 2);
  double price = 12.34;
  table->SetValue(kSeriesClose, 1, price, 1);
  EXPECT_DOUBLE_EQ(price, 12.3);
  EXPECT_DOUBLE_EQ(table->ValueAt(kSeriesClose, 1, 1), 12.3);
  for (int k : {1, 3, 4, 5}) {
    double other = 99;
    table->SetValue(k, 1, other, 1);
    EXPECT_DOUBLE_EQ(table->ValueAt(kSeriesClose, 1, 1), 12.3) << k;
  }
  double negative = -5;
  table->SetValue(kSeriesClose, 1, negative, 1);
  EXPECT_DOUBLE_EQ(table->ValueAt(kSeriesClose, 1, 1), 12.3);
  double beyond = 1;
  table->SetValue(kSeriesClose, 1, beyond, 3);
  table->SetValue(kSeriesClose, 2, beyond, 1);
  EXPECT_EQ(table->Names[2].Close, TDatePricesRows());
}

TEST(DatePrices, ALargerValueLowersTheExponentWhenItIsClose) {
  ScriptedUiPort ui;
  auto table = MakeTable(1, 2);  // prices 11 and 12 at exponent 1: maximum 6,400
  EXPECT_TRUE(table->CheckRange(kSeriesClose, 1, true, true, 6400));
  EXPECT_EQ(table->Names[1].PriceExponent, 1);

  double refused = 9700;  // above 1.5 times the maximum
  table->SetValue(kSeriesClose, 1, refused, 2);
  EXPECT_DOUBLE_EQ(refused, 12);
  EXPECT_TRUE(ui.messages.empty()) << "SetValue never warns";
  EXPECT_FALSE(table->CheckRange(kSeriesClose, 1, true, true, 9700));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].heading, "Number Too Large");
  EXPECT_NE(ui.messages[0].text.find("The maximum value is set to 6,400."), std::string::npos);

  double accepted = 9000;
  table->SetValue(kSeriesClose, 1, accepted, 2);
  EXPECT_DOUBLE_EQ(accepted, 9000);
  EXPECT_EQ(table->Names[1].PriceExponent, 0);
  EXPECT_DOUBLE_EQ(table->Names[1].PriceScale, 1);
  EXPECT_DOUBLE_EQ(table->ValueAt(kSeriesClose, 1, 1), 11);
  EXPECT_EQ(DecodeTwoCharValue(table->ValueCodeAt(kSeriesClose, 1, 1)), 11);
  EXPECT_FALSE(table->CheckRange(kSeriesClose, 1, false, false, 64001)) << "no lowering asked";
  EXPECT_EQ(table->Names[1].PriceExponent, 0);
}

TEST(DatePrices, TheLowestExponentRefusesWhatItCannotHold) {
  auto table = MakeTable(1, 1);
  table->Names[1].PriceExponent = kLowestExponent;
  table->Names[1].PriceScale = ScaleOfExponent(kLowestExponent);
  EXPECT_TRUE(table->CheckRange(kSeriesClose, 1, true, false, 640000000));
  EXPECT_FALSE(table->CheckRange(kSeriesClose, 1, true, false, 640100000));
  EXPECT_EQ(table->Names[1].PriceExponent, kLowestExponent);
}

TEST(DatePrices, AWorkedOutValueLowersTheExponentAsFarAsItNeeds) {
  // Prices 11 and 12 at exponent 1 (maximum 6,400); each step down is ten
  // times the room, the lowest exponent holds up to 640,000,000.
  struct Case {
    double value;
    int32_t exponent;
    bool fits;
  };
  const Case cases[] = {{6400, 1, true},        {9700, 0, true},     {64000, 0, true},
                        {64100, -1, true},      {1200000, -2, true}, {640000000, -4, true},
                        {640100000, -4, false}, {-5, 1, true}};
  for (const Case& c : cases) {
    auto table = MakeTable(1, 2);
    EXPECT_EQ(table->LowerExponentToFit(1, c.value), c.fits) << c.value;
    EXPECT_EQ(table->Names[1].PriceExponent, c.exponent) << c.value;
    EXPECT_DOUBLE_EQ(table->Names[1].PriceScale, ScaleOfExponent(c.exponent)) << c.value;
    // The stored prices keep their values as far as the new scale holds
    // them, and none becomes "no price".
    const double scale = ScaleOfExponent(c.exponent);
    EXPECT_DOUBLE_EQ(table->ValueAt(kSeriesClose, 1, 2),
                     std::max(std::round(12 * scale), 1.0) / scale)
        << c.value;
  }
  EXPECT_FALSE(MakeTable(1, 1)->LowerExponentToFit(2, 1)) << "no such record";
}

TEST(DatePrices, VolumesLowerOnlyTheirOwnExponent) {
  auto table = MakeTable(1, 1);  // volume maximum 6,400,000
  const TDatePricesRows prices = table->Names[1].Close;
  EXPECT_TRUE(table->CheckRange(kSeriesVolume, 1, true, false, 60000000));
  EXPECT_EQ(table->Names[1].VolumeExponent, -3);
  EXPECT_DOUBLE_EQ(table->Names[1].VolumeScale, 0.001);
  EXPECT_EQ(table->Names[1].Close, prices);
}

TEST(DatePrices, RescalingNeverErasesAPrice) {
  auto table = MakeTable(1, 3);
  double large = 6000, small = 0.3;
  table->SetValue(kSeriesClose, 1, large, 1);  // code 60,000
  table->SetValue(kSeriesClose, 1, small, 2);  // code 3
  const TDatePricesRows before = table->Names[1].Close;
  EXPECT_FALSE(table->RescalePrices(1, 1, 2)) << "60,000 cannot become 600,000";
  EXPECT_EQ(table->Names[1].Close, before);

  EXPECT_TRUE(table->RescalePrices(1, 1, 0));
  EXPECT_EQ(DecodeTwoCharValue(table->Names[1].Close.CodeAt(1)), 6000);
  EXPECT_EQ(DecodeTwoCharValue(table->Names[1].Close.CodeAt(2)), 1) << "0.3 keeps a code";
  EXPECT_EQ(DecodeTwoCharValue(table->Names[1].Close.CodeAt(3)), 13);
  EXPECT_TRUE(table->RescalePrices(1, 0, 1));
  EXPECT_EQ(DecodeTwoCharValue(table->Names[1].Close.CodeAt(1)), 60000);
}

TEST(DatePrices, MaximumTextsFollowTheExponent) {
  const std::pair<int, const char*> cases[] = {
      {3, "64"},        {2, "640"},        {1, "6,400"},       {0, "64,000"},
      {-1, "640,000"},  {-2, "6,400,000"}, {-3, "64,000,000"}, {-4, "640,000,000"},
      {4, "unchanged"}, {-5, "unchanged"},
  };
  for (const auto& [exponent, expected] : cases) {
    std::string text = "unchanged";
    TDatePrices::MaximumText(exponent, text);
    EXPECT_EQ(text, expected) << exponent;
  }
}

class DateShifts : public ::testing::Test {
 protected:
  void TearDown() override { SetClock(nullptr); }
};

TEST_F(DateShifts, MonthsAndDaysMove) {
  struct Case {
    const char* date;
    int days;
    const char* shifted;
  };
  const Case cases[] = {
      {"31Jan13", 31, "28Feb13"},  {"15Dec13", 31, "15Jan14"},  {"15Dec99", 31, "15Jan00"},
      {"31Mar13", -31, "28Feb13"}, {"15Jan13", -31, "15Dec12"}, {"15Jan00", -31, "15Dec99"},
      {"05Apr13", 7, "12Apr13"},   {"05Apr13", -30, "06Mar13"}, {"05Xyz13", 31, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TDatePrices::ShiftDate(c.date, c.days), c.shifted) << c.date;
  SetClock([] { return MakeLocalTime(2013, 4, 5); });
  EXPECT_EQ(TDatePrices::ShiftDate("", 7), "05Apr13");
}

TEST_F(DateShifts, ShiftedDateOfSlot) {
  auto table = MakeTable(0, 3);  // 01Jan10 .. 03Jan10
  EXPECT_EQ(table->ShiftedDateOfSlot(3, 31), "03Feb10");
  EXPECT_EQ(table->ShiftedDateOfSlot(1, -1), "31Dec09");
  EXPECT_EQ(table->ShiftedDateOfSlot(4, 1), "");
  EXPECT_EQ(table->ShiftedDateOfSlot(0, 1), "");
}

}  // namespace
}  // namespace tw
