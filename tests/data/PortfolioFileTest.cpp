#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "PortfolioTestSupport.h"
#include "core/FileOps.h"
#include "core/SafeFile.h"
#include "data/DataFileHeader.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileReader.h"
#include "data/PortfolioFileWriter.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::FixturePath;
using test::ReadBytes;

const std::string kFlag = std::string("\0\0NN", 4);  // the bytes after a flag line's letter

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

std::string V7Input() { return ReadBytes(FixturePath("portfolio/roundtrip-v7/input.ac7")); }

class PortfolioFileTest : public test::PortfolioTestBase {
 protected:
  TPortfolio p_;
  test::TempDir temp_;
};

// One folder per case under tests/data/portfolio: a file of some version
// (input.*) and what it is saved as (expected.ac7).
std::vector<std::string> GoldenCases() {
  std::vector<std::string> cases;
  for (const fs::directory_entry& entry : fs::directory_iterator(FixturePath("portfolio"))) {
    if (entry.is_directory()) cases.push_back(entry.path().filename().string());
  }
  return cases;
}

fs::path InputOf(const std::string& name) {
  for (const fs::directory_entry& entry :
       fs::directory_iterator(FixturePath("portfolio/" + name))) {
    if (entry.path().stem() == "input") return entry.path();
  }
  return {};
}

class PortfolioGoldenTest : public PortfolioFileTest,
                            public testing::WithParamInterface<std::string> {};

TEST_P(PortfolioGoldenTest, LoadsAndSavesAsExpected) {
  const std::string expected = ReadBytes(FixturePath("portfolio/" + GetParam() + "/expected.ac7"));
  ASSERT_TRUE(LoadPortfolioFile(p_, InputOf(GetParam())));
  EXPECT_EQ(PortfolioFileBytes(p_).Bytes, expected);

  // What was written reads back to the same bytes.
  const fs::path saved = temp_ / "saved.ac7";
  ASSERT_EQ(SavePortfolioFile(p_, saved), wrDone);
  ASSERT_TRUE(LoadPortfolioFile(p_, saved));
  EXPECT_EQ(PortfolioFileBytes(p_).Bytes, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PortfolioGoldenTest, testing::ValuesIn(GoldenCases()),
                         [](const auto& info) {
                           std::string name = info.param;
                           std::erase(name, '-');
                           return name;
                         });

TEST_F(PortfolioFileTest, NewPortfolioIsWrittenWithItsPresets) {
  CurrentDescription[fkPortfolio] = "New portfolio";
  TPortfolio fresh;
  const std::string bytes = PortfolioFileBytes(fresh).Bytes;
  EXPECT_EQ(bytes, ReadBytes(FixturePath("portfolio/new-portfolio.ac7")));
  EXPECT_TRUE(bytes.starts_with(
      "AC7\r\nD\r\nNew portfolio\r\nFALSE\r\n\r\n\r\nSterling\r\n\xA3\r\n"
      "0.00\r\n0.00\r\ntotals\r\n\r\n3\r\n0\r\nM" +
      kFlag + "\r\nM" + kFlag + "\r\n0\r\n0.000\r\n\r\n\r\n0\r\nD" + kFlag + "\r\n"));
  const std::string bankFilesSection = "0\r\nA" + kFlag + "\r\n\r\n\r\n";
  EXPECT_TRUE(bytes.ends_with(bankFilesSection + bankFilesSection));
}

TEST_F(PortfolioFileTest, LoadMakesTheFileCurrent) {
  const fs::path path = FixturePath("portfolio/roundtrip-v7/input.ac7");
  ASSERT_TRUE(LoadPortfolioFile(p_, path));
  EXPECT_EQ(CurrentPath[fkPortfolio], path.string());
  EXPECT_EQ(CurrentName[fkPortfolio], "input");
  EXPECT_EQ(CurrentDescription[fkPortfolio], "Test portfolio");
  EXPECT_EQ(NextFile[fkPortfolio], "nextfile");
  EXPECT_EQ(PreviousFile[fkPortfolio], "prevfile");
  EXPECT_TRUE(CurrentLoaded[fkPortfolio]);
  EXPECT_TRUE(CurrentSaved[fkPortfolio]);
  EXPECT_EQ(FileVersion[fkPortfolio], 7);

  ASSERT_TRUE(LoadPortfolioFile(p_, InputOf("convert-v6")));
  EXPECT_FALSE(CurrentSaved[fkPortfolio]) << "an older version is to be saved anew";
  EXPECT_TRUE(CurrentLocked[fkPortfolio]);
  EXPECT_TRUE(ui_.messages.empty());

  EXPECT_FALSE(LoadPortfolioFile(p_, temp_ / "missing.ac7"));
  EXPECT_FALSE(LoadPortfolioFile(p_, ""));
  EXPECT_FALSE(CurrentLoaded[fkPortfolio]);
  EXPECT_EQ(CurrentName[fkPortfolio], "-");
}

TEST_F(PortfolioFileTest, LoadedValuesOfTheCurrentVersion) {
  ASSERT_TRUE(LoadPortfolioFile(p_, InputOf("roundtrip-v7")));
  ASSERT_EQ(p_.Securities.Count(), 3);
  const TSecurityRec& shell = p_.Securities.Rec(1);
  EXPECT_EQ(shell.StopKind, 2) << "a stop percent without a stop price";
  EXPECT_EQ(p_.Securities.Rec(2).StopKind, 1);
  EXPECT_DOUBLE_EQ(shell.Holding, 70);
  EXPECT_NEAR(p_.Transactions.Rec(3).Gain, 650 - 2010.50 * 0.3, 1e-9);
  EXPECT_EQ(p_.Transactions.Rec(1).Time, 930);
  EXPECT_EQ(p_.Transactions.Rec(4).OtherSecurity[0], 2);
  EXPECT_EQ(p_.Dividends.Rec(1).BankFile, "mybank");
  EXPECT_EQ(p_.BankFiles.Rec(1).FileName, "mybank");
  EXPECT_EQ(p_.Dividends.DeleteBeforeDate, "01Jan50");
  EXPECT_EQ(p_.Dividends.CountBeforeDelete, 0);
  EXPECT_DOUBLE_EQ(p_.Currencies.Base().TaxRate[2], 32.5);
  EXPECT_DOUBLE_EQ(TaxRates.TaxRate[2], 32.5) << "the file's rates become the options' rates";
  // The takeover entry keeps six decimals of its cost share.
  EXPECT_NE(PortfolioFileBytes(p_).Bytes.find("\r\nk\r\n20Nov12\r\n"), std::string::npos);
  EXPECT_NE(PortfolioFileBytes(p_).Bytes.find("\r\n0.123457\r\n0.123457\r\n"), std::string::npos);
}

TEST_F(PortfolioFileTest, CommonOptionsReplaceTheFilesOwnValues) {
  DeletionDates.SameDiviDate = true;
  DeletionDates.DiviDate = "01Jan13";
  TaxRates.TaxRatesSame = true;
  TaxRates.VAT = 17.5;
  ASSERT_TRUE(LoadPortfolioFile(p_, InputOf("roundtrip-v7")));
  EXPECT_EQ(p_.Dividends.DeleteBeforeDate, "01Jan13");
  EXPECT_EQ(p_.Dividends.CountBeforeDelete, 1);
  EXPECT_DOUBLE_EQ(p_.Currencies.Base().VAT, 17.5);
}

TEST_F(PortfolioFileTest, OlderVersionsAreConverted) {
  ASSERT_TRUE(LoadPortfolioFile(p_, InputOf("convert-v5")));
  for (int n = 1; n <= p_.Securities.Count(); ++n)
    EXPECT_EQ(p_.Securities.Rec(n).PreviousPrice, p_.Securities.Rec(n).Price);
  EXPECT_EQ(p_.PriceDate, "28Feb11");
  EXPECT_EQ(p_.PreviousPriceDate, "28Feb11");
  EXPECT_EQ(p_.Instruments.Rec(1).DividendTaxRate, 4) << "rate 3 of older files is rate 4";
  EXPECT_EQ(p_.Transactions.Rec(2).TreatAsSale, 2) << "older rights sales are treated as sales";
  EXPECT_EQ(p_.Securities.Rec(2).SecurityType, 1) << "type 9 of 1 type";
  EXPECT_EQ(p_.Securities.Rec(2).Currency, 0);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "File Names Ignored");
  EXPECT_EQ(p_.PortfolioFiles.Rec(1).FileName, "-") << "a Windows path is no plain name";

  ASSERT_TRUE(LoadPortfolioFile(p_, InputOf("convert-v4")));
  EXPECT_EQ(p_.Currencies.Base().Symbol, "\xA3");
  EXPECT_EQ(p_.Instruments.Count(), 5) << "the default types";
  ASSERT_EQ(p_.EmbeddedBank.Entries.size(), 2u);
  EXPECT_EQ(p_.EmbeddedBank.Entries[0].Text, "Buy:Barclays");
  EXPECT_DOUBLE_EQ(p_.EmbeddedBank.Entries[0].Amount, -972);
  ASSERT_EQ(p_.EmbeddedBank.Accounts.size(), 2u);
  EXPECT_EQ(p_.EmbeddedBank.Accounts[1].Name, "Deposit account");
  EXPECT_DOUBLE_EQ(p_.TotalDealingCosts, 7.5);
  EXPECT_EQ(FileVersion[fkPortfolio], 4);

  ASSERT_TRUE(LoadPortfolioFile(p_, InputOf("convert-v1")));
  EXPECT_EQ(FileVersion[fkPortfolio], 1);
  EXPECT_EQ(p_.Securities.Rec(2).StopKind, 1) << "a stop price";
  EXPECT_DOUBLE_EQ(p_.Securities.Rec(1).Holding, 500);
  EXPECT_EQ(p_.PreviousPriceDate, "14Jun96");
  EXPECT_EQ(p_.Dividends.Rec(1).Security, 1);
  EXPECT_TRUE(p_.EmbeddedBank.Entries.empty()) << "the first versions kept no bank accounts";
  EXPECT_FALSE(CurrentSaved[fkPortfolio]);
}

struct TagCase {
  const char* tag;
  bool loads;
};

class PortfolioTagTest : public PortfolioFileTest, public testing::WithParamInterface<TagCase> {};

TEST_P(PortfolioTagTest, OnlyPortfolioTagsAreRead) {
  ASSERT_TRUE(ReadPortfolio(p_, V7Input()).Ok);
  const TPortfolioLoadResult result =
      ReadPortfolio(p_, Replaced(V7Input(), "AC7\r\n", std::string(GetParam().tag) + "\r\n"));
  EXPECT_EQ(result.Ok, GetParam().loads);
  if (GetParam().loads) {
    EXPECT_EQ(FileVersion[fkPortfolio], 7);
    EXPECT_EQ(p_.Securities.Count(), 3);
    return;
  }
  EXPECT_EQ(p_.Securities.Count(), 0) << "a refused file leaves the portfolio cleared";
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Not Portfolio File");
}

INSTANTIATE_TEST_SUITE_P(Tags, PortfolioTagTest,
                         testing::Values(TagCase{"Ac7", true}, TagCase{"ac7", true},
                                         TagCase{"PR7", false}, TagCase{"BA3", false},
                                         TagCase{"", false}, TagCase{"AC7 extra", false}));

TEST_F(PortfolioFileTest, CountsAboveCapacityDropTheSurplusAndStayInStep) {
  std::string surplus = "23\r\n";
  for (int i = 1; i <= 23; ++i) surplus += "file" + std::to_string(i) + "\r\n2.000\r\n";
  const std::string bytes = Replaced(V7Input(), "\r\n1\r\npension\r\n1.000\r\n", "\r\n" + surplus);
  ASSERT_TRUE(ReadPortfolio(p_, bytes).Ok);
  EXPECT_EQ(p_.PortfolioFiles.Count(), TAssocFiles::kCapacity);
  EXPECT_EQ(p_.PortfolioFiles.Rec(20).FileName, "file20");
  ASSERT_EQ(p_.BankFiles.Count(), 1) << "the list after the surplus is read in step";
  EXPECT_EQ(p_.BankFiles.Rec(1).FileName, "mybank");
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_NE(ui_.messages[0].text.find("3 associated files"), std::string::npos);

  test::WriteBytes(temp_ / "big.ac7", bytes);
  ASSERT_TRUE(LoadPortfolioFile(p_, temp_ / "big.ac7"));
  EXPECT_FALSE(CurrentSaved[fkPortfolio]) << "what was dropped is gone once saved";
}

TEST_F(PortfolioFileTest, TypesCountOfZeroKeepsTheDefaultTypes) {
  const std::string v7 = V7Input();
  const size_t from = v7.find("\r\n5\r\nShare\r\n");
  const size_t to = v7.find("M" + kFlag + "\r\n\r\n\r\n0\r\n\r\nM\r\n");
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  const std::string bytes = v7.substr(0, from) + "\r\n0\r\n" + v7.substr(to);
  ASSERT_TRUE(ReadPortfolio(p_, bytes).Ok);
  ASSERT_EQ(p_.Instruments.Count(), 5);
  EXPECT_EQ(p_.Instruments.Rec(5).Name, "NISA");
}

struct Corruption {
  const char* name;
  std::string from;
  std::string to;
  bool loads;
  const char* fixture = "roundtrip-v7";
};

class PortfolioCorruptionTest : public PortfolioFileTest,
                                public testing::WithParamInterface<Corruption> {};

TEST_P(PortfolioCorruptionTest, LoadsOrFailsCleanly) {
  const Corruption& c = GetParam();
  const std::string input = ReadBytes(InputOf(c.fixture));
  const TPortfolioLoadResult result = ReadPortfolio(p_, Replaced(input, c.from, c.to));
  EXPECT_EQ(result.Ok, c.loads);
  if (c.loads) return;
  EXPECT_FALSE(result.Problem.empty());
  EXPECT_EQ(p_.Securities.Count(), 0);
  EXPECT_EQ(p_.Transactions.Count(), 0);
  EXPECT_EQ(p_.Instruments.Count(), 5) << "a failed load leaves a new, empty portfolio";
}

INSTANTIATE_TEST_SUITE_P(
    Damage, PortfolioCorruptionTest,
    testing::Values(
        Corruption{"NegativeSecuritiesCount", "\r\n3\r\nSHEL\r\n", "\r\n-1\r\nSHEL\r\n", false},
        Corruption{"AbsurdSecuritiesCount", "\r\n3\r\nSHEL\r\n", "\r\n2501\r\nSHEL\r\n", false},
        Corruption{"AbsurdTransactionsCount", "\r\n4\r\n1\r\nB\r\n", "\r\n12501\r\n1\r\nB\r\n",
                   false},
        Corruption{"CountThatIsNoNumber", "\r\n4\r\n1\r\nB\r\n", "\r\nfour\r\n1\r\nB\r\n", false},
        Corruption{"PriceThatIsNoNumber", "\r\n2100.000\r\n", "\r\n21x0.000\r\n", false},
        Corruption{"IntegerTooLarge", "\r\n930\r\n", "\r\n99999999999\r\n", false},
        Corruption{"SecurityNumberBeyondTheSecurities", "\r\n3\r\nk\r\n", "\r\n7\r\nk\r\n", true},
        Corruption{"UnknownTypeCode", "\r\nk\r\n20Nov12", "\r\nZ\r\n20Nov12", true},
        Corruption{"OrderTableOutsideTheSecurities", "\r\n2\r\n3\r\n1\r\n1\r\n",
                   "\r\n2\r\n9\r\n1\r\n1\r\n", true},
        // The first version, whose counts stand among fewer lines.
        Corruption{"V1NegativeSecuritiesCount", "\r\n2\r\nShell\r\n", "\r\n-2\r\nShell\r\n", false,
                   "convert-v1"},
        Corruption{"V1AbsurdSecuritiesCount", "\r\n2\r\nShell\r\n", "\r\n2501\r\nShell\r\n", false,
                   "convert-v1"},
        Corruption{"V1AbsurdTransactionsCount", "\r\n2\r\n1\r\nB\r\n", "\r\n12501\r\n1\r\nB\r\n",
                   false, "convert-v1"},
        Corruption{"V1DividendsCountThatIsNoNumber", "14Jun96\r\n1\r\n", "14Jun96\r\none\r\n",
                   false, "convert-v1"},
        Corruption{"V1DividendsCountTooLow", "14Jun96\r\n1\r\n", "14Jun96\r\n0\r\n", false,
                   "convert-v1"}),
    [](const auto& info) { return info.param.name; });

TEST_F(PortfolioFileTest, DamagedReferencesAreRepaired) {
  std::string bytes = Replaced(V7Input(), "\r\n3\r\nk\r\n", "\r\n7\r\nZ\r\n");
  bytes = Replaced(bytes, "\r\n2\r\n3\r\n1\r\n1\r\n", "\r\n2\r\n9\r\n1\r\n1\r\n");
  ASSERT_TRUE(ReadPortfolio(p_, bytes).Ok);
  EXPECT_EQ(p_.Transactions.Rec(4).Security, 0);
  EXPECT_EQ(p_.Transactions.Rec(4).TransType, '?');
  // The broken name order is rebuilt by name: BP, Newco, Shell.
  EXPECT_EQ(p_.Securities.Order(1).Entries(3), (std::vector<int>{2, 3, 1}));
}

// Every cut of every fixture either loads or fails with a reason; the
// sanitizer build checks that no cut reads out of bounds.
TEST_F(PortfolioFileTest, EveryTruncationLoadsOrFailsWithAReason) {
  for (const std::string& name : GoldenCases()) {
    const std::string bytes = ReadBytes(InputOf(name));
    for (size_t length = 0; length < bytes.size(); ++length) {
      const TPortfolioLoadResult result = ReadPortfolio(p_, bytes.substr(0, length));
      if (!result.Ok) {
        ASSERT_FALSE(result.Problem.empty()) << name << " cut at " << length;
        ASSERT_EQ(p_.Securities.Count(), 0) << name << " cut at " << length;
      }
    }
  }
}

// A file system that reports too little free space for any file.
class FullDisc : public FileOps {
 public:
  std::optional<std::uintmax_t> FreeSpace(const fs::path&) override { return 100; }
};

TEST_F(PortfolioFileTest, SaveReportsFailuresAndKeepsTheOldFile) {
  EXPECT_EQ(SavePortfolioFile(p_, ""), wrCannotWrite);
  EXPECT_EQ(SavePortfolioFile(p_, temp_ / "no-such-folder" / "x.ac7"), wrCannotWrite);

  const fs::path target = temp_ / "kept.ac7";
  test::WriteBytes(target, "previous version");
  CurrentSaved[fkPortfolio] = false;
  {
    FullDisc full;
    ScopedFileOps scoped(full);
    EXPECT_EQ(SavePortfolioFile(p_, target), wrDiscFull);
  }
  EXPECT_EQ(ReadBytes(target), "previous version");
  EXPECT_FALSE(CurrentSaved[fkPortfolio]);
  EXPECT_EQ(SavePortfolioFile(p_, target), wrDone);
  EXPECT_TRUE(CurrentSaved[fkPortfolio]);
}

}  // namespace
}  // namespace tw
