/*
 * Checks the record kept for one name: its cleared state, the copying and clearing of a used
 * record, the lengths of its text fields, its packed rows and its exponents. Data goes in through
 * SetRecord or the row setters and is read back through Record. Dates and prices each fill 780
 * slots in 15 rows of 52, two characters to a slot, so row r begins at slot (r - 1) * 52 + 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/PackedValue.h"
#include "charting/NameData.h"

namespace tw {
namespace {

TEST(NameData, StartsClearedAndClearsBackToTheSameRecord) {
  TNameData name;
  // A copy, not a reference: it has to keep the cleared state while the object is changed below.
  const TNameRecord cleared = name.Record();
  EXPECT_EQ(cleared.Name, "");
  EXPECT_EQ(cleared.SourceKind, kSourceAllNames);
  EXPECT_TRUE(cleared.AllPrices);
  EXPECT_EQ(cleared.DateCount, 0);
  EXPECT_EQ(cleared.PriceExponent, 1);
  EXPECT_EQ(cleared.PriceScale, 10);
  EXPECT_EQ(cleared.VolumeExponent, -2);
  EXPECT_EQ(cleared.VolumeScale, 0.01);
  // Both ends of the first row, the start of the second and the very last slot.
  for (int slot : {1, 52, 53, 780}) {
    EXPECT_EQ(cleared.DateRow.CodeAt(slot), kEmptyCode);
    EXPECT_EQ(cleared.PriceRow.CodeAt(slot), kEmptyCode);
  }

  TNameRecord used = cleared;
  used.Name = "Alpha";
  used.SourceKind = kSourceTips;
  used.AllPrices = false;
  used.DateCount = 3;
  used.PriceRow.PutCode(2, EncodeTwoCharValue(77));
  name.SetRecord(used);
  TNameData copy;
  copy.Assign(name);
  EXPECT_EQ(copy.Record(), used);

  name.Clear();
  EXPECT_EQ(name.Record(), cleared);
  ClearNameRecord(used);
  EXPECT_EQ(used, cleared);
}

// SetRecord makes the cuts; the record passed in keeps its long texts. Extra1 is exactly 16 long
// and stays whole, and the folder isn't cut even at 300.
TEST(NameData, LongTextsAreCutToTheirFields) {
  TNameRecord record;
  record.Name = std::string(30, 'N');
  record.Code = std::string(20, 'C');
  record.FileName = std::string(17, 'F');
  record.SourceFile = std::string(17, 'S');
  record.Extra1 = std::string(16, '1');
  record.Extra2 = std::string(40, '2');
  record.SourceFolder = std::string(300, 'D');
  TNameData name;
  name.SetRecord(record);
  EXPECT_EQ(name.Record().Name, std::string(24, 'N'));
  EXPECT_EQ(name.Record().Code, std::string(16, 'C'));
  EXPECT_EQ(name.Record().FileName, std::string(16, 'F'));
  EXPECT_EQ(name.Record().SourceFile, std::string(16, 'S'));
  EXPECT_EQ(name.Record().Extra1, std::string(16, '1'));
  EXPECT_EQ(name.Record().Extra2, std::string(16, '2'));
  EXPECT_EQ(name.Record().SourceFolder, record.SourceFolder);
}

TEST(NameData, RowsTakeTheirFirst104CharactersAndOnlyRowsOneToFifteen) {
  TNameData name;
  std::string row2;
  // The 53rd code would land in slot 105, the first of row 3, which must stay empty.
  for (int k = 1; k <= 53; ++k) row2 += EncodeTwoCharValue(k);  // one slot too many
  name.SetPriceRow(2, row2);
  name.SetDateRow(15, EncodeTwoCharValue(9));
  name.SetDateRow(0, EncodeTwoCharValue(5));
  name.SetDateRow(16, EncodeTwoCharValue(5));

  const TNameRecord& record = name.Record();
  EXPECT_EQ(DecodeTwoCharValue(record.PriceRow.CodeAt(53)), 1);
  EXPECT_EQ(DecodeTwoCharValue(record.PriceRow.CodeAt(104)), 52);
  EXPECT_EQ(record.PriceRow.CodeAt(105), kEmptyCode);
  // Row 15 begins at 14 * 52 + 1 = 729.
  EXPECT_EQ(DecodeTwoCharValue(record.DateRow.CodeAt(729)), 9);
  TNameRecord expectedDates;
  expectedDates.DateRow.PutCode(729, EncodeTwoCharValue(9));
  // Comparing the whole row also shows that the calls for rows 0 and 16 wrote nowhere.
  EXPECT_EQ(record.DateRow, expectedDates.DateRow);
}

// Exponents from -4 to 3 are taken and the scale becomes 10 to that power. Outside that range the
// exponent and its scale stay together at the cleared pair, 1 and 10 for prices, -2 and 0.01 for
// volumes.
TEST(NameData, ExponentsOutsideTheCompaniesRangeKeepTheClearedScales) {
  const struct {
    int price, volume;
    int priceExponent;
    double priceScale;
    int volumeExponent;
    double volumeScale;
  } rows[] = {
      {-4, 3, -4, 1e-4, 3, 1000},  {2, -1, 2, 100, -1, 0.1},     {-5, 4, 1, 10, -2, 0.01},
      {-50, 100, 1, 10, -2, 0.01}, {100, -400, 1, 10, -2, 0.01},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.price << " " << row.volume);
    TNameRecord record;
    record.SetExponents(row.price, row.volume);
    EXPECT_EQ(record.PriceExponent, row.priceExponent);
    EXPECT_DOUBLE_EQ(record.PriceScale, row.priceScale);
    EXPECT_EQ(record.VolumeExponent, row.volumeExponent);
    EXPECT_DOUBLE_EQ(record.VolumeScale, row.volumeScale);
  }
}

}  // namespace
}  // namespace tw
