#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "BinaryPriceTestWriter.h"
#include "base/DateSerial.h"
#include "data/BinaryPriceFile.h"
#include "data/DataFileHeader.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

using test::BinaryPriceBytes;
using test::TBinaryTestFile;
using test::TBinaryTestName;
using test::TempDir;
using test::WriteBytes;

const double kFirstSerial = DateTextToSerial("01Jan05");

// A file of `dates` daily dates and two names whose price codes count the
// slots: name 1 holds code s at slot s, name 2 holds 2 * s.
TBinaryTestFile CountingFile(int dates) {
  TBinaryTestFile file;
  file.names = {{"BARC", "Barclays", 1, -2, 10, 0.01, {}}, {"", "Aviva", 2, -3, 100, 0.001, {}}};
  for (int s = 1; s <= dates; ++s) {
    file.dates.push_back(kFirstSerial + s - 1);
    file.names[0].codes.push_back(s);
    file.names[1].codes.push_back(2 * s);
  }
  file.order1 = {2, 1};
  file.order2 = {1, 2};
  return file;
}

class BinaryPriceFile : public ::testing::Test {
 protected:
  TStatus Read(const std::string& bytes) {
    WriteBytes(dir / "prices.oc1", bytes);
    return ReadBinaryPriceFile(dir / "prices.oc1", header, *image);
  }
  double Code(int n, int s) const { return DecodeTwoCharValue(image->Names[n].Close.CodeAt(s)); }
  double DateAt(int s) const { return TDatePrices::DateOfSlotInRow(image->DateRow, s); }

  TempDir dir;
  TBinaryPriceHeader header;
  std::unique_ptr<TDatePrices> image = std::make_unique<TDatePrices>();
};

TEST_F(BinaryPriceFile, HeaderNamesAndPricesAreRead) {
  TBinaryTestFile file = CountingFile(10);
  file.description = "Old prices";
  file.locked = true;
  file.resortOnLoad = true;
  file.next = "Later";
  file.previous = "Earlier";
  ASSERT_TRUE(Read(BinaryPriceBytes(file)).ok());
  EXPECT_EQ(header.Tag, "oc1");
  EXPECT_EQ(header.Description, "Old prices");
  EXPECT_TRUE(header.Locked);
  EXPECT_TRUE(header.ResortOnLoad);
  EXPECT_EQ(header.NextFile, "Later");
  EXPECT_EQ(header.PreviousFile, "Earlier");
  EXPECT_TRUE(header.ClosingPricesOnly);
  EXPECT_EQ(header.Revision, 'B');
  EXPECT_EQ(image->SortLetter, 'A');
  ASSERT_EQ(image->NameCount, 2);
  ASSERT_EQ(image->DateCount, 10);
  EXPECT_EQ(image->Names[1].Code, "BARC");
  EXPECT_EQ(image->Names[2].Name, "Aviva");
  EXPECT_EQ(image->Names[2].PriceExponent, 2);
  EXPECT_DOUBLE_EQ(image->Names[2].VolumeScale, 0.001);
  EXPECT_EQ(DateAt(1), kFirstSerial);
  EXPECT_EQ(Code(2, 10), 20);
  EXPECT_EQ(image->DateCodeAt(11), kEmptyCode);
  EXPECT_EQ(image->Order[1][1], 2);
  EXPECT_EQ(image->Order[1][2], 1);
}

TEST_F(BinaryPriceFile, OnlyTheNewest780DatesAreKept) {
  // 800 dates drop their 20 oldest slots one by one; 2,600 drop 35 whole
  // rows and then 0 slots.
  for (int dates : {780, 800, 2600}) {
    SCOPED_TRACE(dates);
    ASSERT_TRUE(Read(BinaryPriceBytes(CountingFile(dates))).ok());
    const int dropped = dates - kMaxDates;
    EXPECT_EQ(header.StoredDateCount, dates);
    EXPECT_EQ(image->DateCount, kMaxDates);
    EXPECT_EQ(DateAt(1), kFirstSerial + dropped);
    EXPECT_EQ(DateAt(kMaxDates), kFirstSerial + dates - 1);
    EXPECT_EQ(Code(1, 1), dropped + 1);
    EXPECT_EQ(Code(2, kMaxDates), 2 * dates);
  }
}

TEST_F(BinaryPriceFile, OrderTablesFollowOnlyFromRevisionB) {
  for (char revision : {'A', '\0'}) {
    TBinaryTestFile file = CountingFile(3);
    file.revision = revision;
    ASSERT_TRUE(Read(BinaryPriceBytes(file)).ok()) << int(revision);
    EXPECT_EQ(header.Revision, revision);
    EXPECT_EQ(image->Order[1][1], 1);
    EXPECT_EQ(image->Order[1][2], 2);
  }
  TBinaryTestFile file = CountingFile(3);
  file.order1 = {2, 2};  // damaged: repaired into an order of both names
  ASSERT_TRUE(Read(BinaryPriceBytes(file)).ok());
  EXPECT_EQ(image->Order[1][1], 2);
  EXPECT_EQ(image->Order[1][2], 1);
}

TEST_F(BinaryPriceFile, EveryShortFileEndsEarlyAndLeavesTheImageEmpty) {
  const std::string whole = BinaryPriceBytes(CountingFile(5));
  const std::size_t secondName = test::kBinaryFirstNameAt + test::kBinaryNameBlock;
  const std::size_t orders = secondName + test::kBinaryNameBlock;
  const std::size_t cuts[] = {0,
                              1,
                              159,
                              160,
                              161,
                              5409,
                              5410,
                              5411,
                              secondName - 1,
                              secondName,
                              secondName + 1,
                              orders - 1,
                              orders,
                              orders + 1,
                              whole.size() - 1};
  for (std::size_t length : cuts) {
    EXPECT_EQ(Read(whole.substr(0, length)).code(), StatusCode::EndsEarly) << length;
    EXPECT_EQ(image->NameCount, 0) << length;
    EXPECT_EQ(image->DateCount, 0) << length;
    EXPECT_EQ(image->Names[1], TDatePricesName()) << length;
  }
  EXPECT_EQ(ReadBinaryPriceFile(dir / "absent.oc1", header, *image).code(), StatusCode::NotFound);
}

TEST_F(BinaryPriceFile, CountsOutOfRangeFailAndSurplusNamesAreDropped) {
  const std::pair<int32_t, int32_t> refused[] = {{-1, 5}, {2501, 5}, {2, -1}, {2, 2601}};
  for (const auto& [names, dates] : refused) {
    TBinaryTestFile file = CountingFile(5);
    file.storedNameCount = names;
    file.storedDateCount = dates;
    EXPECT_EQ(Read(BinaryPriceBytes(file)).code(), StatusCode::BadCount) << names << " " << dates;
    EXPECT_EQ(image->NameCount, 0);
  }
  TBinaryTestFile file = CountingFile(2);
  file.names.resize(kMaxNames + 1, file.names[1]);
  file.names.back().name = "Surplus";
  file.revision = 'A';
  ASSERT_TRUE(Read(BinaryPriceBytes(file)).ok());
  EXPECT_EQ(header.StoredNameCount, kMaxNames + 1);
  EXPECT_EQ(image->NameCount, kMaxNames);
  EXPECT_EQ(image->Names[kMaxNames].Name, "Aviva");
}

TEST_F(BinaryPriceFile, LengthsAndExponentsAreHeldToTheirFields) {
  TBinaryTestFile file = CountingFile(3);
  file.names[0].priceExponent = 99;
  file.names[0].priceScale = std::numeric_limits<double>::quiet_NaN();
  file.names[1].volumeExponent = -40;
  std::string bytes = BinaryPriceBytes(file);
  bytes[0] = static_cast<char>(200);                              // tag length
  bytes[test::kBinaryFirstNameAt] = static_cast<char>(255);       // code length
  bytes[test::kBinaryFirstNameAt + 17] = static_cast<char>(255);  // name length
  bytes[160] = 0;                                                 // first date row length
  ASSERT_TRUE(Read(bytes).ok());
  EXPECT_EQ(header.Tag.size(), 4u);
  EXPECT_EQ(image->Names[1].Code.size(), kNameCodeChars);
  EXPECT_EQ(image->Names[1].Name.size(), kNameChars);
  EXPECT_EQ(image->Names[1].PriceExponent, kHighestExponent);
  EXPECT_DOUBLE_EQ(image->Names[1].PriceScale, 1000);
  EXPECT_EQ(image->Names[2].VolumeExponent, kLowestExponent);
  EXPECT_EQ(image->DateCount, 0) << "a row that holds no dates leaves no dated slots";
}

TEST_F(BinaryPriceFile, OnlyLongEnoughFilesStartingWithOcAreBinary) {
  std::string bytes = BinaryPriceBytes(CountingFile(1));
  struct Case {
    std::string bytes;
    bool binary;
  };
  const Case cases[] = {
      {bytes, true},
      {"\x03OC9" + bytes.substr(4), true},
      {bytes.substr(0, 160), true},
      {bytes.substr(0, 100), false},
      {"\x03pr7" + bytes.substr(4), false},
      {"PR7\r\nA\r\n" + std::string(200, ' '), false},
  };
  for (const Case& c : cases) {
    WriteBytes(dir / "file", c.bytes);
    EXPECT_EQ(IsBinaryPriceFile(dir / "file"), c.binary) << c.bytes.substr(0, 4);
  }
  EXPECT_FALSE(IsBinaryPriceFile(dir / "absent"));
}

}  // namespace
}  // namespace tw
