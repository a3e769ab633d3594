// The rows the chart-name dialog lists for another Portfolio file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ScriptedUiPort.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileWriter.h"
#include "data/PriceDataList.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

class PortfolioNameListTest : public ::testing::Test {
 protected:
  PortfolioNameListTest() {
    saved_.Assign(NamesIndex());
    NamesIndex().Clear();
    NamesIndex().AddRecord({"shares", "Held", "HLD"});
    NamesIndex().AddRecord({"others", "Sold", "SLD"});
    NamesIndex().AddRecord({"shares", "No Code", ""});
    TPortfolio p;
    Add(p, "Held", "HLD", 100);
    Add(p, "Sold", "SLD", 0);
    Add(p, "No Code", "", 2.5);
    Add(p, "Not Indexed", "NIX", 7);
    TDataFileHeader header;
    header.Description = "fixture";
    test::WriteBytes(path_, PortfolioFileBytes(p, header).Bytes);
  }
  ~PortfolioNameListTest() override { NamesIndex().Assign(saved_); }

  static void Add(TPortfolio& p, const std::string& name, const std::string& code, double holding) {
    p.Securities.InsertSecurity(p.Securities.Count() + 1);
    TSecurityRec& security = p.Securities.Rec(p.Securities.Count());
    security.Name = name;
    security.Code = code;
    security.Holding = holding;
    security.Price = security.PreviousPrice = 1;
  }

  test::ProgramStateGuard state_;
  ScriptedUiPort ui_;
  test::TempDir dir_;
  std::filesystem::path path_ = dir_ / "fixture.ac7";
  TPriceDataList saved_;
};

TEST_F(PortfolioNameListTest, RowsByModeWithTheirCompaniesFiles) {
  struct Case {
    int mode;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {1, {"Held\tHLD\tshares", "Sold\tSLD\tothers", "No Code\t\tshares", "Not Indexed\tNIX\t"}},
      {2, {"HLD\tHeld\tshares", "SLD\tSold\tothers", "\tNo Code\tshares", "NIX\tNot Indexed\t"}},
      {3, {"Held\tHLD\tshares", "No Code\t\tshares", "Not Indexed\tNIX\t"}},
      {4, {"HLD\tHeld\tshares", "\tNo Code\tshares", "NIX\tNot Indexed\t"}},
  };
  const test::ProgramState before = test::ProgramState::Take();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    EXPECT_EQ(TPortfolio::ListNamesOfFile(path_, c.mode), c.rows);
  }
  EXPECT_EQ(before.DifferencesFrom(test::ProgramState::Take()), std::vector<std::string>{});
  EXPECT_TRUE(Portfolio().List.empty());
}

TEST_F(PortfolioNameListTest, AFileThatCannotBeReadGivesNoRows) {
  test::WriteBytes(dir_ / "other.ac7", "PR7\r\nnot a Portfolio file\r\n");
  test::WriteBytes(dir_ / "short.ac7", test::ReadBytes(path_).substr(0, 200));
  for (const char* name : {"missing.ac7", "other.ac7", "short.ac7"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(TPortfolio::ListNamesOfFile(dir_ / name, 1).empty());
  }
}

}  // namespace
}  // namespace tw
