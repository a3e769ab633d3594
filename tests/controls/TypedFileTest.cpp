// What the Open File dialog's OK makes of a typed name or path, in a
// listed folder and a folder of files of every kind beside it.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/FileFilters.h"
#include "base/FileKinds.h"
#include "controls/TypedFile.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

TEST(TypedFile, NamesAndPathsAreFoundInTheirOwnFolderAndOtherKindsAreNamed) {
  test::TempDir dir;
  const fs::path listed = dir / "listed";
  const fs::path other = dir / "other.d";
  fs::create_directories(listed);
  fs::create_directories(other);
  test::WriteBytes(listed / "Smith.ac7", "AC7\r\n");
  for (const char* name :
       {"Brown.AC7", "current.ba3", "BRKT.csv", "old.pr6", "notes.txt", "shares.sc1"})
    test::WriteBytes(other / name, "x");
  const std::string portfolios = OpenFileFilter(fkPortfolio);
  const std::string companyPrices = FileKindFilter(fkCompanies) + "|" + AnyFileFilter();
  const std::string securities =
      FileKindFilter(fkPortfolio) + "|" + FileKindFilter(fkCompanies) + "|" + AnyFileFilter();
  const std::string elsewhere = other.string() + "/";

  struct Case {
    std::string typed;
    int kind;
    std::string filter;
    TTypedFile::TResult result;
    fs::path folder;
    std::string name;
  };
  const Case cases[] = {
      {"Smith", fkPortfolio, portfolios, TTypedFile::Found, listed, "Smith.ac7"},
      {elsewhere + "brown", fkPortfolio, portfolios, TTypedFile::Found, other, "Brown.AC7"},
      {"../other.d/Brown.ac7", fkPortfolio, portfolios, TTypedFile::Found, other, "Brown.AC7"},
      {elsewhere + "Smith.ac7", fkPortfolio, portfolios, TTypedFile::Missing, {}, ""},
      {"*.ac6", fkPortfolio, portfolios, TTypedFile::Mask, {}, ""},
      {elsewhere + "current.ba3", fkPortfolio, portfolios, TTypedFile::OtherKind, {}, ""},
      {elsewhere + "BRKT.csv", fkCompanies, companyPrices, TTypedFile::OtherKind, {}, ""},
      // Copying securities takes Companies files too, old ones as well.
      {elsewhere + "old.pr6", fkPortfolio, securities, TTypedFile::Found, other, "old.pr6"},
      // Whoever opens a file of no known kind tells what it makes of it.
      {elsewhere + "notes.txt", fkPortfolio, portfolios, TTypedFile::Found, other, "notes.txt"},
      // A price file is what a download's own dialog asks for.
      {elsewhere + "BRKT.csv", 0, "Price file [*.CSV]|*.csv", TTypedFile::Found, other, "BRKT.csv"},
      // A dialog for any file refuses none, and one whose filter lists a
      // kind takes it.
      {elsewhere + "current.ba3", 0, AnyFileFilter(), TTypedFile::Found, other, "current.ba3"},
      {elsewhere + "BRKT.csv", fkCompanies, FileKindFilter(fkCompanies) + "|History [*.csv]|*.csv",
       TTypedFile::Found, other, "BRKT.csv"},
      // A file of a kind the program keeps but opens no document of.
      {elsewhere + "shares.sc1", fkPortfolio, portfolios, TTypedFile::Found, other, "shares.sc1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed + " for kind " + std::to_string(c.kind));
    const TTypedFile file = ResolveTypedFile(c.typed, listed, c.kind, c.filter, "ac7");
    EXPECT_EQ(file.Result, c.result);
    if (c.result != TTypedFile::Found) continue;
    EXPECT_TRUE(fs::equivalent(file.Folder, c.folder)) << file.Folder;
    EXPECT_EQ(file.Name, c.name);
  }

  EXPECT_EQ(ResolveTypedFile(elsewhere + "brown", listed, fkPortfolio, portfolios, "ac7").Text,
            elsewhere + "brown.ac7")
      << "the extension goes after the name, whatever dot its folder has";
  EXPECT_EQ(ResolveTypedFile(elsewhere + "current.ba3", listed, fkPortfolio, portfolios, "ac7")
                .Explanation,
            "current.ba3 is a Bank file, not a Portfolio file.\r\r"
            "Bank files are opened with File | Open | Bank...");
  EXPECT_EQ(ResolveTypedFile(elsewhere + "BRKT.csv", listed, fkCompanies, companyPrices, "pr7")
                .Explanation,
            "BRKT.csv is a comma-separated file, not a Companies file.\r\r"
            "A price history in such a file, named by its security's code, is imported when the "
            "program is started with it (tradewarden6 BRKT.csv) or when it is dropped on the main "
            "window; its prices then go into the Companies file that holds that code.");
}

}  // namespace
}  // namespace tw
