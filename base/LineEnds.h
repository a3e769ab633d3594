#pragma once
// The CRs that end the lines of a file's bytes, in order. The CRs of 64
// bytes at a time are marked in one word, by the widest compare the
// processor has, and each line's end is then read off that word: the
// few-byte lines of the data files cost no search of their own, and a long
// line costs one compare per block.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tw {

class TLineEnds {
 public:
  TLineEnds() : crsOfBlock_(WidestCrsOfBlock()) {}

  // The position of the next CR of bytes, after the one given last (from
  // the start on the first call); bytes.size() once none is left. Every
  // call must be given the same bytes.
  std::size_t Next(std::string_view bytes) {
    while (crs_ == 0) {
      if (next_ >= bytes.size()) return bytes.size();
      if (next_ + kBlock <= bytes.size()) {
        crs_ = crsOfBlock_(bytes.data() + next_);
        next_ += kBlock;
      } else {
        MarkLastBlock(bytes);
      }
    }
    const std::size_t cr = next_ - kBlock + static_cast<std::size_t>(std::countr_zero(crs_));
    crs_ &= crs_ - 1;
    return cr;
  }

  // Forgets the CRs before pos: the next call gives the first CR from pos
  // on, for a caller that found the line ends before it itself.
  void SkipTo(std::size_t pos) {
    next_ = pos;
    crs_ = 0;
  }

  // The CRs of a block of 64 bytes (bit i for byte i), as found by every
  // way this processor can run, the widest first; the first is the one
  // used. All give the same word.
  static std::vector<std::uint64_t> CrsOfBlockEveryWay(const char* block);

  // Copies `count` lines of `length` bytes, line i at from + i * (length +
  // 2), end to end into `to` (which does not overlap them), and tells
  // whether each holds no CR and has CR LF after it, reading each byte
  // once: a run of lines of known length is checked and stored in one pass.
  // After false, `to` holds bytes of no meaning.
  using CopyLines = bool (*)(const char* from, std::size_t length, std::size_t count, char* to);
  static CopyLines WidestCopyLines();
  // Every way this processor can run it, the widest first; all copy the
  // same bytes and give the same answer.
  static std::vector<CopyLines> CopyLinesEveryWay();

  // How many of the n bytes at `from` are CRs, reading each byte once: a
  // run of lines of known length is checked for CRs within them at once.
  using CountCrs = std::size_t (*)(const char* from, std::size_t n);
  static CountCrs WidestCountCrs();
  // Every way this processor can run it, the widest first; all give the
  // same count.
  static std::vector<CountCrs> CountCrsEveryWay();

 private:
  static constexpr std::size_t kBlock = 64;
  using CrsOfBlock = std::uint64_t (*)(const char* block);

  static CrsOfBlock WidestCrsOfBlock();
  // Marks the CRs of the block at next_, which ends with the bytes, and
  // moves next_ past it.
  void MarkLastBlock(std::string_view bytes);

  CrsOfBlock crsOfBlock_;
  std::size_t next_ = 0;   // where the next block to mark begins
  std::uint64_t crs_ = 0;  // bit i: byte next_ - 64 + i is a CR not yet given
};

}  // namespace tw
