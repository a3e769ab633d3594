/*
 * Converts settings by linear search through a table's two parallel arrays, stored to memory for
 * reading and memory to stored for writing; only the first Count slots take part.
 */
#include "charting/OptionConversions.h"

namespace tw {

int TOptionConversion::ReadOr(int stored, int fallback) const {
  for (int i = 0; i < Count; ++i)
    if (Stored[static_cast<std::size_t>(i)] == stored) return Memory[static_cast<std::size_t>(i)];
  return fallback;
}

int TOptionConversion::Write(int memory) const {
  for (int i = 0; i < Count; ++i)
    if (Memory[static_cast<std::size_t>(i)] == memory) return Stored[static_cast<std::size_t>(i)];
  return Stored[0];
}

TPenStyle PenStyleOfLineStyle(int stored, TPenStyle fallback) {
  // Stored 1 is found in slot 1 and gives psDot, which is 2.
  return static_cast<TPenStyle>(conversion::kLineStyle.ReadOr(stored, fallback));
}

int LineStyleOfPenStyle(TPenStyle style) { return conversion::kLineStyle.Write(style); }

}  // namespace tw
