#include <gtest/gtest.h>

#include <cerrno>
#include <set>
#include <string>

#include "base/FolderNames.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using test::WriteBytes;

struct Listing {
  int error = 0;
  std::multiset<std::string> names;
};

Listing List(const fs::path& folder) {
  Listing listing;
  listing.error = ForEachName(folder, [&](std::string_view name) { listing.names.emplace(name); });
  return listing;
}

// Every name comes once and as its bytes are, hidden ones, folders and
// names in no encoding included, however many the folder holds; the
// folder's own entries do not.
TEST(FolderNames, EveryNameOfTheFolderComesOnceAsItsBytesAre) {
  TempDir dir;
  std::multiset<std::string> names = {
      "Smith.ac7", ".tw6-Smith.ac7.k3x9q0ab.tmp", "sub", "...", "two  spaces", "Caf\xe9.ac7"};
  for (int n = 0; n < 1000; ++n) names.insert("Many " + std::to_string(n) + ".ac7");
  for (const std::string& name : names)
    if (name == "sub")
      fs::create_directory(dir / name);
    else
      WriteBytes(dir / name, "x");
  WriteBytes(dir / "sub" / "below.ac7", "x");

  const Listing listing = List(dir.path());
  EXPECT_EQ(listing.error, 0);
  EXPECT_EQ(listing.names, names);
}

TEST(FolderNames, WhatCannotBeListedSaysWhyAndNamesNothing) {
  TempDir dir;
  WriteBytes(dir / "file.ac7", "x");
  const struct {
    fs::path folder;
    int error;
  } cases[] = {{dir / "missing", ENOENT}, {dir / "file.ac7", ENOTDIR}};
  for (const auto& c : cases) {
    const Listing listing = List(c.folder);
    EXPECT_EQ(listing.error, c.error) << c.folder;
    EXPECT_TRUE(listing.names.empty()) << c.folder;
  }
}

}  // namespace
}  // namespace tw
