// Writing a file's next or previous file into its header on disc.
#include <gtest/gtest.h>

#include <string>

#include "base/FileKinds.h"
#include "base/FileOps.h"
#include "data/FileLinkWriter.h"
#include "support/AnotherRunSaves.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

using test::ReadBytes;
using test::WriteBytes;

constexpr char kRest[] = "rest of the file\r\n\x01\x0a\x02\r\n";

std::string Companies(const std::string& locked, const std::string& next,
                      const std::string& previous) {
  return "PR7\r\nA\r\nShares\r\n" + locked + "\r\n" + next + "\r\n" + previous + "\r\n" + kRest;
}

TEST(FileLinkWriter, ChangesOnlyTheLinkLine) {
  test::TempDir dir;
  struct Case {
    int kind;
    std::string before;
    TFileLink link;
    std::string after;
  };
  const Case cases[] = {
      {fkCompanies, Companies("FALSE", "beta", ""), TFileLink::Previous,
       Companies("FALSE", "beta", "alpha")},
      {fkCompanies, Companies("FALSE", "beta", "old"), TFileLink::Next,
       Companies("FALSE", "alpha", "old")},
      // Version 4 has no revision line.
      {fkCompanies, std::string("PR4\r\nShares\r\nFALSE\r\n\r\n\r\n") + kRest, TFileLink::Next,
       std::string("PR4\r\nShares\r\nFALSE\r\nalpha\r\n\r\n") + kRest},
      {fkPortfolio, std::string("AC7\r\nC\r\nMine\r\nFALSE\r\n\r\n\r\n") + kRest,
       TFileLink::Previous, std::string("AC7\r\nC\r\nMine\r\nFALSE\r\n\r\nalpha\r\n") + kRest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    const auto path = dir / "file";
    WriteBytes(path, c.before);
    EXPECT_TRUE(WriteFileLink(c.kind, path, c.link, "alpha").ok());
    EXPECT_EQ(ReadBytes(path), c.after);
  }
}

TEST(FileLinkWriter, RefusesWithTheFileAsItWas) {
  test::TempDir dir;
  struct Case {
    int kind;
    std::string bytes;
    std::string name;
    StatusCode code;
  };
  const Case cases[] = {
      {fkCompanies, Companies("TRUE", "", ""), "alpha", StatusCode::Refused},
      {fkCompanies, Companies("FALSE", "", ""), "../alpha", StatusCode::Refused},
      {fkCompanies, Companies("FALSE", "", ""), "a-name-longer-than-16", StatusCode::Refused},
      {fkPortfolio, "AC5\r\nA\r\nMine\r\nFALSE\r\n0\r\n", "alpha", StatusCode::Refused},
      {fkPortfolio, Companies("FALSE", "", ""), "alpha", StatusCode::WrongKind},
      {fkBank, "BA3\r\nA\r\nBank\r\nFALSE\r\n", "alpha", StatusCode::WrongKind},
      {fkCompanies, "PR7\r\nA\r\nShares\r\nFALSE\r\nbeta", "alpha", StatusCode::EndsEarly},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes + " " + c.name);
    const auto path = dir / "file";
    WriteBytes(path, c.bytes);
    EXPECT_EQ(WriteFileLink(c.kind, path, TFileLink::Previous, c.name).code(), c.code);
    EXPECT_EQ(ReadBytes(path), c.bytes);
  }
  EXPECT_EQ(WriteFileLink(fkCompanies, dir / "missing", TFileLink::Next, "alpha").code(),
            StatusCode::NotFound);
}

// Another run saves the file after the link's write read it: the file
// stays as that run left it.
TEST(FileLinkWriter, AFileAnotherRunSavedSinceItWasReadIsLeftAlone) {
  test::TempDir dir;
  const auto path = dir / "file";
  WriteBytes(path, Companies("FALSE", "", ""));
  test::AnotherRunSaves ops(path);
  const std::string theirs = ops.Theirs();
  ScopedFileOps scoped(ops);
  EXPECT_EQ(WriteFileLink(fkCompanies, path, TFileLink::Next, "alpha").code(),
            StatusCode::ChangedOnDisc);
  EXPECT_EQ(ReadBytes(path), theirs);
}

}  // namespace
}  // namespace tw
