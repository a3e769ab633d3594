#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>

#include "base/LineWords.h"

namespace tw::linewords {
namespace {

// The index of the first of the eight bytes below c, 8 when none is: what
// FirstMarked(FirstBelow(...)) must give, byte by byte.
int FirstBelowByBytes(const unsigned char* bytes, unsigned char c) {
  for (int i = 0; i < 8; ++i)
    if (bytes[i] < c) return i;
  return 8;
}

TEST(LineWords, FirstBelowMarksTheFirstByteBelowItsBoundWhateverFollows) {
  // Line ends and other control bytes, number bytes, and bytes with the
  // top bit set (a pound sign of an older file), in every mix.
  const unsigned char pool[] = {0x00, 0x09, '\n', '\r', 0x0E, ' ',  '-',
                                '.',  '0',  '9',  'A',  0x9C, 0xA3, 0xFF};
  std::mt19937_64 random(8);
  for (int i = 0; i < 200000; ++i) {
    unsigned char bytes[8];
    for (unsigned char& b : bytes) b = pool[random() % sizeof pool];
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    for (unsigned char c : {static_cast<unsigned char>('\r' + 1), static_cast<unsigned char>(' ')})
      ASSERT_EQ(FirstMarked(FirstBelow(word, c)), FirstBelowByBytes(bytes, c)) << i;
  }
}

}  // namespace
}  // namespace tw::linewords
