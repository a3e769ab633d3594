/*
 * Builds the 64-bit mask of CRs that TLineEnds::Next takes line ends from, 16 bytes at a time
 * where SSE2 is available.
 */
#include "core/LineEnds.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tw {

namespace {

std::uint64_t CrsOfWholeBlock(const char* block) {
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi8('\r');
  std::uint64_t crs = 0;
  for (int part = 0; part < 4; ++part) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * part));
    const auto found = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, cr)));
    crs |= static_cast<std::uint64_t>(found) << (16 * part);
  }
  return crs;
#else
  std::uint64_t crs = 0;
  for (int i = 0; i < 64; ++i) crs |= static_cast<std::uint64_t>(block[i] == '\r') << i;
  return crs;
#endif
}

}  // namespace

void TLineEnds::MarkNextBlock(std::string_view bytes) {
  const std::size_t start = next_;
  // Moves on by 64 even in a short last block, because Next counts back from here: in 70 bytes a
  // CR at 66 is bit 2, and 128 - 64 + 2 gives 66.
  next_ += kBlock;
  if (next_ <= bytes.size()) {
    crs_ = CrsOfWholeBlock(bytes.data() + start);
    return;
  }
  crs_ = 0;
  for (std::size_t i = start; i < bytes.size(); ++i)
    crs_ |= static_cast<std::uint64_t>(bytes[i] == '\r') << (i - start);
}

}  // namespace tw
