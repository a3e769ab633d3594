/*
 * Turns a picture into palette indices in one pass from the top row down. Each new colour takes
 * the next free index as it is met, and the pass stops at the 257th colour.
 */
#include "charting/pictures/Palette.h"

#include <unordered_map>

namespace tw {

namespace {

constexpr std::size_t kMaxColours = 256;

}  // namespace

bool IndexColours(const TPicture& picture, TIndexedPicture& out) {
  out.Palette.clear();
  out.Pixels.resize(static_cast<std::size_t>(picture.Width()) * picture.Height());
  std::unordered_map<std::uint32_t, std::uint8_t> indexOf;
  std::uint8_t* pixel = out.Pixels.data();
  // Neighbouring pixels mostly share a colour: the last one found is tried
  // before the table.
  std::uint32_t lastKey = 0;
  std::uint8_t lastIndex = 0;
  // Key 0 is black, a real colour, so a flag and not a key value marks that nothing has been found
  // yet.
  bool haveLast = false;
  for (int y = 0; y < picture.Height(); ++y) {
    const std::uint8_t* p = picture.Row(y);
    for (int x = 0; x < picture.Width(); ++x, p += 3) {
      const std::uint32_t key = p[0] << 16 | p[1] << 8 | p[2];
      if (!haveLast || key != lastKey) {
        // Tested before inserting, since the next index would be 256, which wraps to 0 in a byte.
        if (indexOf.size() == kMaxColours && !indexOf.contains(key)) return false;
        const auto [at, added] =
            indexOf.try_emplace(key, static_cast<std::uint8_t>(indexOf.size()));
        if (added) out.Palette.push_back({p[0], p[1], p[2]});
        lastKey = key;
        lastIndex = at->second;
        haveLast = true;
      }
      *pixel++ = lastIndex;
    }
  }
  return true;
}

}  // namespace tw
