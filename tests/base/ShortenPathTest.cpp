/*
 * Checks that a path too wide for its space loses leading folders to "/.../", while the file name
 * always survives whole.
 */
#include <gtest/gtest.h>

#include "base/ShortenPath.h"

namespace tw {
namespace {

// Counts one unit per byte, so the widths below are plain string lengths.
int Characters(std::string_view text) { return static_cast<int>(text.size()); }

TEST(ShortenPath, FoldersGiveWayOneByOneUntilThePathFits) {
  const std::string path = "/home/me/Documents/Smith.ac7";  // 28 characters
  struct Case {
    int width;
    std::string shown;
  };
  // At 20 the 24-character form is still too wide, so Documents goes too.
  const Case cases[] = {
      {28, path},
      {27, "/.../me/Documents/Smith.ac7"},
      {24, "/.../Documents/Smith.ac7"},
      {20, "/.../Smith.ac7"},
      {5, "/.../Smith.ac7"},  // nothing more to take away
  };
  for (const Case& c : cases) EXPECT_EQ(ShortenPathToWidth(path, Characters, c.width), c.shown);
}

TEST(ShortenPath, APathWithoutFoldersStaysWhole) {
  EXPECT_EQ(ShortenPathToWidth("Smith.ac7", Characters, 3), "Smith.ac7");
  EXPECT_EQ(ShortenPathToWidth("/Smith.ac7", Characters, 3), "/Smith.ac7");
}

}  // namespace
}  // namespace tw
