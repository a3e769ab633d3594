#pragma once
// The bytes of a short file line read eight at a time, as one 64-bit word
// (byte i of the line is byte i of the word, the processor's own order on
// a little-endian machine): where a byte stands, whether bytes are digits,
// and the value of a run of up to eight digits, without a branch that
// depends on the bytes. Callers make sure the eight bytes lie inside their
// buffer, and use these only where HasLineWords is true.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tw::linewords {

inline constexpr bool HasLineWords = std::endian::native == std::endian::little;

inline std::uint64_t Load(const char* p) {
  std::uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return word;
}

// True when the two bytes at p are CR LF, read as one.
inline bool IsCrLf(const char* p) {
  std::uint16_t pair;
  std::memcpy(&pair, p, sizeof pair);
  return pair == ('\n' << 8 | '\r');
}

inline constexpr std::uint64_t kEachByte = 0x0101010101010101;
inline constexpr std::uint64_t kLowSeven = 0x7F7F7F7F7F7F7F7F;

// Bit 7 of each byte of w that is not zero; no carry crosses a byte.
constexpr std::uint64_t NonZeroBytes(std::uint64_t w) {
  return (((w & kLowSeven) + kLowSeven) | w) & ~kLowSeven;
}

// Bit 7 of each byte of w that is c.
constexpr std::uint64_t BytesOf(std::uint64_t w, unsigned char c) {
  return ~NonZeroBytes(w ^ (kEachByte * c)) & ~kLowSeven;
}

// Bit 7 of the first byte of w below c (c 1..128). Bytes after it may be
// marked too, as its borrow runs on, so only FirstMarked may read the
// result; it takes fewer steps than BytesOf, where a line's end is all
// that the next line waits on.
constexpr std::uint64_t FirstBelow(std::uint64_t w, unsigned char c) {
  return (w - kEachByte * c) & ~w & ~kLowSeven;
}

// Bit 7 of the first byte of w that is not a digit '0'..'9': taking '0'
// from a byte below it sets its bit 7, and so does adding 0x46 to a byte
// above '9'. Bytes after it may be marked too, as its borrow or carry runs
// on, so only whether bytes 0..n-1 hold a mark may be read from the result;
// it takes fewer steps than a test of each byte apart.
constexpr std::uint64_t FirstNonDigit(std::uint64_t w) {
  return ((w - kEachByte * '0') | (w + kEachByte * (0x80 - ('9' + 1)))) & ~kLowSeven;
}

// The index of the first byte marked in a mask of bit-7 marks; 8 when
// none is.
constexpr int FirstMarked(std::uint64_t marks) { return std::countr_zero(marks) >> 3; }

// The marks of bytes 0..n-1 for each n; 8 and above mark every byte.
inline constexpr std::uint64_t kFirstBytes[16] = {
    0,     0xFF,  0xFFFF, 0xFFFFFF, 0xFFFFFFFF, 0xFFFFFFFFFF, 0xFFFFFFFFFFFF, 0xFFFFFFFFFFFFFF,
    ~0ULL, ~0ULL, ~0ULL,  ~0ULL,    ~0ULL,      ~0ULL,        ~0ULL,          ~0ULL};

// The marks of bytes 0..n-1 (n 0..8), looked up rather than shifted into
// place.
constexpr std::uint64_t FirstBytes(int n) { return kFirstBytes[static_cast<unsigned>(n) & 15]; }

// The value of the digits in bytes 0..n-1 of w (n 1..8, each a digit):
// the digits are moved to the top of the word behind leading zeros and
// combined in pairs, fours and eights.
constexpr std::uint64_t DigitsValue(std::uint64_t w, int n) {
  std::uint64_t v = (w - kEachByte * '0') << (8 * (8 - n));
  v = v * 10 + (v >> 8);
  constexpr std::uint64_t kPairs = 0x000000FF000000FF;
  v = ((v & kPairs) * (100 + (1000000ULL << 32)) + ((v >> 16) & kPairs) * (1 + (10000ULL << 32))) >>
      32;
  return v;
}

// A line of known bytes, up to 16 with its CR LF, as two words to compare
// with and the marks of the bytes that count.
struct TWordLine {
  std::uint64_t Low = 0, LowBytes = 0, High = 0, HighBytes = 0;
  int Length = 0;

  constexpr explicit TWordLine(std::string_view line) : Length(static_cast<int>(line.size())) {
    for (int i = 0; i < Length && i < 16; ++i) {
      const std::uint64_t byte = static_cast<unsigned char>(line[static_cast<size_t>(i)]);
      (i < 8 ? Low : High) |= byte << (8 * (i % 8));
      (i < 8 ? LowBytes : HighBytes) |= std::uint64_t{0xFF} << (8 * (i % 8));
    }
  }
  // True when the 16 bytes at p begin with the line.
  bool StartsAt(const char* p) const {
    return ((Load(p) & LowBytes) ^ Low) == 0 && ((Load(p + 8) & HighBytes) ^ High) == 0;
  }
};

}  // namespace tw::linewords
