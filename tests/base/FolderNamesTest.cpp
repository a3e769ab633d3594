#include <gtest/gtest.h>

#include <cerrno>
#include <map>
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
  std::multimap<std::string, TListedAs> names;
};

Listing List(const fs::path& folder) {
  Listing listing;
  listing.error = ForEachName(
      folder, [&](std::string_view name, TListedAs as) { listing.names.emplace(name, as); });
  return listing;
}

// Every name comes once and as its bytes are, hidden ones, folders, links
// and names in no encoding included, however many the folder holds, with
// what it is where the disc says; the folder's own entries do not come.
TEST(FolderNames, EveryNameOfTheFolderComesOnceAsItsBytesAre) {
  TempDir dir;
  std::multimap<std::string, TListedAs> names = {
      {"Smith.ac7", TListedAs::File},   {".tw6-Smith.ac7.k3x9q0ab.tmp", TListedAs::File},
      {"...", TListedAs::File},         {"two  spaces", TListedAs::File},
      {"Caf\xe9.ac7", TListedAs::File}, {"sub", TListedAs::Other},
      {"Linked.ac7", TListedAs::Link},  {"Nowhere.ac7", TListedAs::Link}};
  for (int n = 0; n < 1000; ++n)
    names.emplace("Many " + std::to_string(n) + ".ac7", TListedAs::File);
  for (const auto& [name, as] : names) {
    if (as == TListedAs::File) WriteBytes(dir / name, "x");
  }
  fs::create_directory(dir / "sub");
  WriteBytes(dir / "sub" / "below.ac7", "x");
  fs::create_symlink(dir / "Smith.ac7", dir / "Linked.ac7");
  fs::create_symlink(dir / "missing.ac7", dir / "Nowhere.ac7");

  Listing listing = List(dir.path());
  EXPECT_EQ(listing.error, 0);
  // A disc that does not say what its entries are names them all the same.
  for (auto& [name, as] : listing.names)
    if (as == TListedAs::Unknown) as = names.find(name)->second;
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
