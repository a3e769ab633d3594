#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PortfolioTestSupport.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileReader.h"
#include "data/PortfolioFileWriter.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

using test::FixturePath;
using test::ReadBytes;
using test::WriteBytes;

std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// The open Portfolio has changes of its own and the requests to the next
// load are set, so that a read that disturbed any of it would show.
class PortfolioSecuritiesOfFileTest : public test::PortfolioTestBase {
 protected:
  PortfolioSecuritiesOfFileTest() {
    test::MakeOpen(fkPortfolio, temp_ / "open.ac7", [](TCurrentFile& f) { f.Saved = false; });
    TaxRates.VAT = 12.5;
    AddCodesAfterLoad = UpdateNamesAfterLoad = true;
    before_ = test::ProgramState::Take();
  }
  ~PortfolioSecuritiesOfFileTest() override {
    EXPECT_EQ(before_.DifferencesFrom(test::ProgramState::Take()), std::vector<std::string>{});
  }

  // A version 7 file of `count` securities "S1", "S2", ... as the program
  // would write it, except that the file may say it holds more than 500.
  std::filesystem::path WriteFileOf(int count) {
    TPortfolio p;
    for (int n = 1; n <= std::min(count, TSecurities::kCapacity); ++n)
      test::AddSecurity(p, "S" + std::to_string(n), "C" + std::to_string(n), n);
    TDataFileHeader header;
    header.Description = "Many";
    std::vector<std::string> lines = SplitLines(PortfolioFileBytes(p, header).Bytes);
    const size_t countLine = 14;
    EXPECT_EQ(lines[countLine - 1], std::to_string(std::min(count, TSecurities::kCapacity)));
    lines[countLine - 1] = std::to_string(count);
    for (int n = TSecurities::kCapacity + 1; n <= count; ++n) {
      const auto last = lines.begin() + countLine + 21 * (n - 1);
      const std::vector<std::string> copy(last - 21, last);
      lines.insert(last, copy.begin(), copy.end());
    }
    const std::filesystem::path path = temp_ / ("count" + std::to_string(count) + ".ac7");
    WriteBytes(path, JoinLines(lines));
    return path;
  }

  test::TempDir temp_;
  test::ProgramState before_;
};

// The securities as a full load of the same file reads them.
TEST_F(PortfolioSecuritiesOfFileTest, ReadsTheSecuritiesOfEveryReadableVersion) {
  for (const char* fixture : {"roundtrip-v7/input.ac7", "convert-v6/input.ac6",
                              "convert-v5/input.ac5", "convert-v4/input.ac4"}) {
    SCOPED_TRACE(fixture);
    const std::filesystem::path path = FixturePath(std::string("portfolio/") + fixture);
    TPortfolio full;
    const TPortfolioLoadResult whole = ReadPortfolioFile(full, path);
    ASSERT_TRUE(whole.Status.ok());
    TPortfolioSecurities read;
    ASSERT_TRUE(TPortfolio::ReadSecuritiesOfFile(path, read).ok());
    EXPECT_EQ(read.Description, whole.Header.Description);
    EXPECT_EQ(read.Locked, whole.Header.Locked);
    ASSERT_EQ(static_cast<int>(read.Records.size()), full.Securities.Count());
    for (int n = 1; n <= full.Securities.Count(); ++n) {
      const TSecurityRec& expected = full.Securities.Rec(n);
      const TSecurityRec& got = read.Records[n - 1];
      EXPECT_EQ(got.Name, expected.Name);
      EXPECT_EQ(got.Code, expected.Code);
      EXPECT_DOUBLE_EQ(got.Price, expected.Price);
      EXPECT_DOUBLE_EQ(got.PreviousPrice, expected.PreviousPrice);
      EXPECT_DOUBLE_EQ(got.StopPercent, expected.StopPercent);
    }
  }
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(PortfolioSecuritiesOfFileTest, AFullFileReadsAndOneSecurityMoreIsRefused) {
  TPortfolioSecurities read;
  ASSERT_TRUE(TPortfolio::ReadSecuritiesOfFile(WriteFileOf(500), read).ok());
  ASSERT_EQ(read.Records.size(), 500u);
  EXPECT_EQ(read.Records.back().Name, "S500");
  EXPECT_EQ(read.Description, "Many");

  const TStatus status = TPortfolio::ReadSecuritiesOfFile(WriteFileOf(501), read);
  EXPECT_EQ(status.code(), StatusCode::BadCount);
  EXPECT_EQ(status.Text(), "the file holds an impossible number of securities");
  EXPECT_TRUE(read.Records.empty());
  EXPECT_EQ(read.Description, "");
}

struct FailureCase {
  const char* name;
  std::string (*bytes)();  // nullptr: no file at all
  StatusCode code;
  bool warned;  // the "not a Portfolio file" warning was shown
};

class PortfolioSecuritiesFailure : public PortfolioSecuritiesOfFileTest,
                                   public testing::WithParamInterface<FailureCase> {};

TEST_P(PortfolioSecuritiesFailure, SaysWhyAndReadsNothing) {
  const FailureCase& c = GetParam();
  const std::filesystem::path path = temp_ / "other.ac7";
  if (c.bytes) WriteBytes(path, c.bytes());
  TPortfolioSecurities read;
  read.Records.resize(3);
  const TStatus status = TPortfolio::ReadSecuritiesOfFile(path, read);
  EXPECT_EQ(status.code(), c.code) << status.Text();
  EXPECT_FALSE(status.Text().empty());
  EXPECT_TRUE(read.Records.empty());
  ASSERT_EQ(ui_.messages.size(), c.warned ? 1u : 0u);
}

std::string Version7Bytes() { return ReadBytes(FixturePath("portfolio/roundtrip-v7/input.ac7")); }
// The version 7 fixture holds three securities; its count is line 14.
std::string WithCount(const std::string& count) {
  std::vector<std::string> lines = SplitLines(Version7Bytes());
  lines[13] = count;
  return JoinLines(lines);
}

std::string Fixture(const std::string& name) { return ReadBytes(FixturePath(name)); }

INSTANTIATE_TEST_SUITE_P(
    , PortfolioSecuritiesFailure,
    testing::Values(
        FailureCase{"Missing", nullptr, StatusCode::NotFound, false},
        FailureCase{"CompaniesFile", [] { return Fixture("companies/prices-v7.pr7"); },
                    StatusCode::WrongKind, false},
        FailureCase{"Version2", [] { return Fixture("portfolio/convert-v2/input.ac2"); },
                    StatusCode::WrongKind, true},
        FailureCase{"NegativeCount", [] { return WithCount("-1"); }, StatusCode::BadCount, false},
        FailureCase{"CountNotANumber", [] { return WithCount("three"); }, StatusCode::Damaged,
                    false},
        FailureCase{"EndsInsideTheSecurities", [] { return Version7Bytes().substr(0, 400); },
                    StatusCode::EndsEarly, false}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tw
