/*
 * Shortens a path by dropping folders from the left, measuring after each cut.
 */
#include "base/ShortenPath.h"

namespace tw {

std::string ShortenPathToWidth(const std::string& path,
                               const std::function<int(std::string_view)>& textWidth,
                               int maxWidth) {
  const std::size_t first = path.find('/');
  if (first == std::string::npos) return path;
  std::string shown = path;
  std::size_t next = path.find('/', first + 1);
  while (textWidth(shown) > maxWidth && next != std::string::npos) {
    // Cut from path, not shown, because next indexes the original; the last cut is returned even
    // when still too wide.
    shown = path.substr(0, first + 1) + "..." + path.substr(next);
    next = path.find('/', next + 1);
  }
  return shown;
}

}  // namespace tw
