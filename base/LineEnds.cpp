/*
 * Marks, counts and copies around the CRs in byte buffers, with several interchangeable
 * implementations of each job, from a plain byte loop up to AVX-512. A list function per job asks
 * the processor what it supports and puts the widest way first; the front entry is then kept in a
 * static for later calls. The byte loops are compiled on every platform and close each list, so a
 * front entry always exists. Block marking works on exactly 64 bytes, so a shorter tail goes
 * through MarkLastBlock instead.
 */
#include "base/LineEnds.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace tw {

namespace {

std::uint64_t CrsByByte(const char* block) {
  std::uint64_t crs = 0;
  // The cast comes before the shift: a bool would be shifted as an int and could not reach bits 32
  // to 63.
  for (int i = 0; i < 64; ++i) crs |= static_cast<std::uint64_t>(block[i] == '\r') << i;
  return crs;
}

#if defined(__x86_64__) || defined(__i386__)

__attribute__((target("sse2"))) std::uint64_t CrsSse2(const char* block) {
  const __m128i cr = _mm_set1_epi8('\r');
  std::uint64_t crs = 0;
  for (int part = 0; part < 4; ++part) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * part));
    const auto found = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, cr)));
    // Each compare yields 16 bits, put in place by part: part 2 covers bytes 32 to 47, so its bits
    // move up by 32.
    crs |= static_cast<std::uint64_t>(found) << (16 * part);
  }
  return crs;
}

__attribute__((target("avx2"))) std::uint64_t CrsAvx2(const char* block) {
  const __m256i cr = _mm256_set1_epi8('\r');
  const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(block));
  const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(block + 32));
  // The mask arrives as a signed int. Passing through uint32_t keeps a CR in byte 31 from being
  // sign-extended over the upper half of the word.
  const auto lowCrs = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(low, cr)));
  const auto highCrs =
      static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(high, cr)));
  return lowCrs | static_cast<std::uint64_t>(highCrs) << 32;
}

__attribute__((target("avx512bw"))) std::uint64_t CrsAvx512(const char* block) {
  return _mm512_cmpeq_epi8_mask(_mm512_loadu_si512(block), _mm512_set1_epi8('\r'));
}

#endif

bool EndsWithCrLf(const char* line, std::size_t length) {
  // Reads two bytes past the line, so the source must hold length + 2 bytes for the last line as
  // well. The single & evaluates both tests without a branch.
  return (line[length] == '\r') & (line[length + 1] == '\n');
}

bool CopyLinesByByte(const char* from, std::size_t length, std::size_t count, char* to) {
  bool whole = true;
  for (std::size_t line = 0; line < count; ++line, from += length + 2, to += length) {
    for (std::size_t i = 0; i < length; ++i) {
      to[i] = from[i];
      whole &= from[i] != '\r';
    }
    whole &= EndsWithCrLf(from, length);
  }
  return whole;
}

#if defined(__x86_64__) || defined(__i386__)

// Each line in blocks of 32 bytes, the last block ending with the line;
// lines shorter than a block byte by byte.
__attribute__((target("avx2"))) bool CopyLinesAvx2(const char* from, std::size_t length,
                                                   std::size_t count, char* to) {
  // The last block is placed by counting 32 back from the line's end, which would fall before the
  // line if it were shorter.
  if (length < 32) return CopyLinesByByte(from, length, count, to);
  const __m256i cr = _mm256_set1_epi8('\r');
  __m256i found = _mm256_setzero_si256();
  bool ends = true;
  for (std::size_t line = 0; line < count; ++line, from += length + 2, to += length) {
    for (std::size_t block = 0; block < length; block += 32) {
      // The last block may overlap the one before it. For length 40 the blocks start at 0 and 8,
      // so bytes 8 to 31 are copied twice, with the same values, and the block never runs into the
      // CR LF or the next line's place.
      const std::size_t at = block + 32 <= length ? block : length - 32;
      const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + at));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + at), bytes);
      found = _mm256_or_si256(found, _mm256_cmpeq_epi8(bytes, cr));
    }
    ends &= EndsWithCrLf(from, length);
  }
  return ends && _mm256_testz_si256(found, found) != 0;
}

// Each line in blocks of 64 bytes, the last one masked to the bytes that
// are left.
__attribute__((target("avx512bw"))) bool CopyLinesAvx512(const char* from, std::size_t length,
                                                         std::size_t count, char* to) {
  const __m512i cr = _mm512_set1_epi8('\r');
  const std::size_t full = length / 64 * 64;
  // For length 150, full is 128 and the low 22 bits of rest are set. A multiple of 64 gives rest
  // 0; the shift is at most 63, so it is always defined.
  const __mmask64 rest = (__mmask64{1} << (length - full)) - 1;
  __mmask64 found = 0;
  bool ends = true;
  for (std::size_t line = 0; line < count; ++line, from += length + 2, to += length) {
    for (std::size_t at = 0; at < full; at += 64) {
      const __m512i bytes = _mm512_loadu_si512(from + at);
      _mm512_storeu_si512(to + at, bytes);
      found |= _mm512_cmpeq_epi8_mask(bytes, cr);
    }
    // Bytes outside the mask are neither read nor written and cannot fault, so this step needs no
    // test for rest 0 and stays within the line at the end of a buffer.
    const __m512i bytes = _mm512_maskz_loadu_epi8(rest, from + full);
    _mm512_mask_storeu_epi8(to + full, rest, bytes);
    found |= _mm512_mask_cmpeq_epi8_mask(rest, bytes, cr);
    ends &= EndsWithCrLf(from, length);
  }
  return ends && found == 0;
}

#endif

std::size_t CountCrsByByte(const char* from, std::size_t n) {
  std::size_t crs = 0;
  for (std::size_t i = 0; i < n; ++i) crs += from[i] == '\r';
  return crs;
}

#if defined(__x86_64__) || defined(__i386__)

// Each block of 32 bytes subtracts its CR marks (-1 per CR) from byte
// counters, which are added up before any can pass 255.
__attribute__((target("avx2"))) std::size_t CountCrsAvx2(const char* from, std::size_t n) {
  const __m256i cr = _mm256_set1_epi8('\r');
  std::size_t crs = 0, at = 0;
  while (n - at >= 32) {
    __m256i counts = _mm256_setzero_si256();
    // A counter gains at most 1 per block, so 255 blocks (8160 bytes) can fill it but not wrap it;
    // the outer loop then starts again with fresh counters.
    for (int block = 0; block < 255 && n - at >= 32; ++block, at += 32) {
      const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + at));
      counts = _mm256_sub_epi8(counts, _mm256_cmpeq_epi8(bytes, cr));
    }
    // Summing absolute differences from zero adds each group of eight byte counters into a 64-bit
    // lane; the four lanes together are the count.
    const __m256i sums = _mm256_sad_epu8(counts, _mm256_setzero_si256());
    crs += static_cast<std::size_t>(_mm256_extract_epi64(sums, 0) + _mm256_extract_epi64(sums, 1) +
                                    _mm256_extract_epi64(sums, 2) + _mm256_extract_epi64(sums, 3));
  }
  return crs + CountCrsByByte(from + at, n - at);
}

// Blocks of 64 bytes, then the bytes that are left in one masked block.
__attribute__((target("avx512bw,popcnt"))) std::size_t CountCrsAvx512(const char* from,
                                                                      std::size_t n) {
  const __m512i cr = _mm512_set1_epi8('\r');
  std::size_t crs = 0, at = 0;
  for (; n - at >= 64; at += 64)
    crs += static_cast<std::size_t>(
        _mm_popcnt_u64(_mm512_cmpeq_epi8_mask(_mm512_loadu_si512(from + at), cr)));
  if (at < n) {
    // From 1 to 63 bytes are left here, so the shift is defined; with 6 left the mask is 0x3F.
    const __mmask64 part = (__mmask64{1} << (n - at)) - 1;
    const __m512i bytes = _mm512_maskz_loadu_epi8(part, from + at);
    crs += static_cast<std::size_t>(_mm_popcnt_u64(_mm512_mask_cmpeq_epi8_mask(part, bytes, cr)));
  }
  return crs;
}

#endif

std::vector<TLineEnds::CountCrs> CountWaysToRun() {
  std::vector<TLineEnds::CountCrs> ways;
#if defined(__x86_64__) || defined(__i386__)
  __builtin_cpu_init();
  // popcnt is a separate processor feature, and this way is compiled to use both, so both must be
  // present.
  if (__builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("popcnt"))
    ways.push_back(CountCrsAvx512);
  if (__builtin_cpu_supports("avx2")) ways.push_back(CountCrsAvx2);
#endif
  ways.push_back(CountCrsByByte);
  return ways;
}

std::vector<TLineEnds::CopyLines> CopyWaysToRun() {
  std::vector<TLineEnds::CopyLines> ways;
#if defined(__x86_64__) || defined(__i386__)
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx512bw")) ways.push_back(CopyLinesAvx512);
  if (__builtin_cpu_supports("avx2")) ways.push_back(CopyLinesAvx2);
#endif
  ways.push_back(CopyLinesByByte);
  return ways;
}

// The ways this processor can run, the widest first.
std::vector<std::uint64_t (*)(const char*)> WaysToRun() {
  std::vector<std::uint64_t (*)(const char*)> ways;
#if defined(__x86_64__) || defined(__i386__)
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx512bw")) ways.push_back(CrsAvx512);
  if (__builtin_cpu_supports("avx2")) ways.push_back(CrsAvx2);
  if (__builtin_cpu_supports("sse2")) ways.push_back(CrsSse2);
#endif
  ways.push_back(CrsByByte);
  return ways;
}

}  // namespace

TLineEnds::CrsOfBlock TLineEnds::WidestCrsOfBlock() {
  // The static is set once, on the first call, and C++ makes that safe between threads; later
  // calls do not query the processor again.
  static const CrsOfBlock widest = WaysToRun().front();
  return widest;
}

std::vector<std::uint64_t> TLineEnds::CrsOfBlockEveryWay(const char* block) {
  std::vector<std::uint64_t> words;
  for (CrsOfBlock way : WaysToRun()) words.push_back(way(block));
  return words;
}

TLineEnds::CopyLines TLineEnds::WidestCopyLines() {
  static const CopyLines widest = CopyWaysToRun().front();
  return widest;
}

std::vector<TLineEnds::CopyLines> TLineEnds::CopyLinesEveryWay() { return CopyWaysToRun(); }

TLineEnds::CountCrs TLineEnds::WidestCountCrs() {
  static const CountCrs widest = CountWaysToRun().front();
  return widest;
}

std::vector<TLineEnds::CountCrs> TLineEnds::CountCrsEveryWay() { return CountWaysToRun(); }

void TLineEnds::MarkLastBlock(std::string_view bytes) {
  const std::size_t start = next_;
  // Moves on by a full 64 although fewer bytes remain, because Next works out positions from next_
  // - 64 and must then find next_ beyond the end. With 70 bytes and next_ at 64, six bytes are
  // looked at, next_ becomes 128, and bit 3 stands for byte 67.
  next_ += kBlock;
  crs_ = 0;
  for (std::size_t i = start; i < bytes.size(); ++i)
    crs_ |= static_cast<std::uint64_t>(bytes[i] == '\r') << (i - start);
}

}  // namespace tw
