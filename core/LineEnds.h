#pragma once
// The CRs that end the lines of a file's bytes, in order. The CRs of 64
// bytes at a time are marked in one word, and each line's end is then read
// off that word: the few-byte lines of the data files cost no search of
// their own, and a long line costs one pass over its blocks.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tw {

class TLineEnds {
 public:
  // The position of the next CR of bytes, after the one given last (from
  // the start on the first call); bytes.size() once none is left. Every
  // call must be given the same bytes.
  std::size_t Next(std::string_view bytes) {
    while (crs_ == 0) {
      if (next_ >= bytes.size()) return bytes.size();
      MarkNextBlock(bytes);
    }
    const std::size_t cr = next_ - kBlock + static_cast<std::size_t>(std::countr_zero(crs_));
    crs_ &= crs_ - 1;
    return cr;
  }

 private:
  static constexpr std::size_t kBlock = 64;

  // Marks the CRs of the block at next_ and moves next_ past it.
  void MarkNextBlock(std::string_view bytes);

  std::size_t next_ = 0;   // where the next block to mark begins
  std::uint64_t crs_ = 0;  // bit i: byte next_ - 64 + i is a CR not yet given
};

}  // namespace tw
