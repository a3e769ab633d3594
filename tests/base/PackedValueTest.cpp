#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/PackedValue.h"

namespace tw {
namespace {

int Byte(const std::string& s, int i) { return static_cast<unsigned char>(s[i]); }

TEST(PackedValue, EveryValueRoundTripsInOrderWithoutCrOrCtrlZ) {
  std::string previous;
  for (int v = 0; v <= 64008; ++v) {
    const std::string packed = EncodeTwoCharValue(v);
    ASSERT_EQ(packed.size(), 2u);
    for (int i = 0; i < 2; ++i) {
      ASSERT_GE(Byte(packed, i), 1) << v;
      ASSERT_NE(Byte(packed, i), 13) << v;
      ASSERT_NE(Byte(packed, i), 26) << v;
    }
    ASSERT_EQ(DecodeTwoCharValue(packed), v);
    // std::string compares as unsigned bytes, as a byte sort of the file would.
    if (v > 0) {
      ASSERT_LT(previous, packed) << v;
    }
    previous = packed;
  }
}

TEST(PackedValue, KnownPairsAndOutOfRange) {
  struct Case {
    double value;
    int b1, b2;
  };
  const Case cases[] = {
      {0, 1, 1},     {12, 1, 14},       {23, 1, 25},    {24, 1, 27},         {252, 1, 255},
      {253, 2, 1},   {64008, 255, 255}, {64009, 1, 1},  {-1, 1, 1},          {std::nan(""), 1, 1},
      {1e300, 1, 1}, {11.5, 1, 14},     {12.49, 1, 14}, {64007.6, 255, 255}, {64008.4, 1, 1},
      {-5, 1, 1},    {-300, 1, 1},
  };
  for (const Case& c : cases) {
    const std::string packed = EncodeTwoCharValue(c.value);
    EXPECT_EQ(Byte(packed, 0), c.b1) << c.value;
    EXPECT_EQ(Byte(packed, 1), c.b2) << c.value;
  }
}

TEST(PackedValue, DecodeReadsOnlyTheFirstTwoBytes) {
  EXPECT_EQ(DecodeTwoCharValue(EncodeTwoCharValue(1000) + "xyz"), 1000);
  EXPECT_EQ(DecodeTwoCharValue("\x01"), 0);
  EXPECT_EQ(DecodeTwoCharValue(""), 0);
}

// A history packed or unpacked at once gives what each value gives alone,
// for every pair of bytes (those the encoder never writes too) and for
// values out of range and between whole numbers.
TEST(PackedValue, AWholeHistoryPacksAndUnpacksAsEachValueAlone) {
  std::string pairs;
  for (int b1 = 0; b1 < 256; ++b1)
    for (int b2 = 0; b2 < 256; ++b2) pairs += {static_cast<char>(b1), static_cast<char>(b2)};
  const int count = static_cast<int>(pairs.size() / 2);
  std::vector<double> values(count);
  DecodeTwoCharValues(pairs.data(), count, values.data());
  for (int k = 0; k < count; ++k)
    ASSERT_EQ(values[k], DecodeTwoCharValue(pairs.substr(2 * k, 2))) << k;

  const std::vector<double> odd = {0,       12.49, 11.5, 64007.6, 64008,
                                   64008.4, -1,    -300, 1e300,   std::nan("")};
  std::string packed(2 * odd.size(), '\0');
  PackTwoCharValues(odd.data(), static_cast<int>(odd.size()), packed.data());
  for (std::size_t k = 0; k < odd.size(); ++k)
    EXPECT_EQ(packed.substr(2 * k, 2), EncodeTwoCharValue(odd[k])) << odd[k];
}

}  // namespace
}  // namespace tw
