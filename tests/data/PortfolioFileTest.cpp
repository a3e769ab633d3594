/*
 * Checks that Portfolio files of every supported version load into the right records, are saved as
 * the expected bytes, and fail with a definite reason when damaged or cut short. Most tests take a
 * file from the test data, change a few bytes, read it and then look at the status, the header and
 * the records. Reading fills a portfolio and returns the header apart from it, so writing needs
 * both. LoadPortfolioFile also applies the common options and tells the user of trouble, while
 * ReadPortfolio and ReadPortfolioFile serve work copies and leave the options and the user alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PortfolioTestSupport.h"
#include "base/DateSerial.h"
#include "base/FileOps.h"
#include "base/SafeFile.h"
#include "data/DataFileHeader.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileNames.h"
#include "data/PortfolioFileReader.h"
#include "data/PortfolioFileWriter.h"
#include "support/PortfolioGenerator.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::FixturePath;
using test::ReadBytes;

// The length must be given: the text starts with a zero byte, and a string made from the bare
// literal would be empty.
const std::string kFlag = std::string("\0\0NN", 4);  // the bytes after a flag line's letter

// Changes the first occurrence only, so the text searched for has to include enough neighbouring
// lines to hit the intended place. A text not found fails the test but still returns the input,
// because a function with a result cannot use the ASSERT macros.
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
  // The list is made from the folders found, so a new folder becomes a new test case without any
  // change here. Plain files beside them, such as new-portfolio.ac7, are passed over.
  std::vector<std::string> cases;
  for (const fs::directory_entry& entry : fs::directory_iterator(FixturePath("portfolio"))) {
    if (entry.is_directory()) cases.push_back(entry.path().filename().string());
  }
  return cases;
}

// The extension differs by version (.ac2, .ac7), so only the stem is compared. Without an input
// file the path is empty, and loading it ends in NotFound.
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
  const TPortfolioLoadResult read = LoadPortfolioFile(p_, InputOf(GetParam()));
  ASSERT_TRUE(read.Status.ok()) << read.Status.Describe();
  // The header read from the file is handed back to the writer, since the description and the
  // neighbouring files are not part of the portfolio.
  EXPECT_EQ(PortfolioFileBytes(p_, read.Header).Bytes, expected);

  // What was written reads back to the same bytes.
  const fs::path saved = temp_ / "saved.ac7";
  test::WriteBytes(saved, expected);
  const TPortfolioLoadResult reread = LoadPortfolioFile(p_, saved);
  ASSERT_TRUE(reread.Status.ok());
  EXPECT_EQ(PortfolioFileBytes(p_, reread.Header).Bytes, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PortfolioGoldenTest, testing::ValuesIn(GoldenCases()),
                         [](const auto& info) {
                           std::string name = info.param;
                           // GoogleTest takes only letters, digits and underscores in a test name,
                           // so "roundtrip-v7" becomes "roundtripv7".
                           std::erase(name, '-');
                           return name;
                         });

TEST_F(PortfolioFileTest, NewPortfolioIsWrittenWithItsPresets) {
  TDataFileHeader header;
  header.Description = "New portfolio";
  TPortfolio fresh;
  const std::string bytes = PortfolioFileBytes(fresh, header).Bytes;
  EXPECT_EQ(bytes, ReadBytes(FixturePath("portfolio/new-portfolio.ac7")));
  // Spells out the start and the end of the file byte for byte, so that a changed test file cannot
  // hide a changed preset. The flag lines are joined as std::string, which keeps their zero bytes.
  EXPECT_TRUE(bytes.starts_with(
      "AC7\r\nD\r\nNew portfolio\r\nFALSE\r\n\r\n\r\nSterling\r\n\xA3\r\n"
      "0.00\r\n0.00\r\ntotals\r\n\r\n3\r\n0\r\nM" +
      kFlag + "\r\nM" + kFlag + "\r\n0\r\n0.000\r\n\r\n\r\n0\r\nD" + kFlag + "\r\n"));
  const std::string bankFilesSection = "0\r\nA" + kFlag + "\r\n\r\n\r\n";
  EXPECT_TRUE(bytes.ends_with(bankFilesSection + bankFilesSection));
}

// Flag lines saved by an earlier build, without zero bytes or shorter than
// five bytes, are saved as they were read; a sort writes its line anew,
// still without a zero byte the file did not have.
TEST_F(PortfolioFileTest, FlagLinesAreSavedAsTheyWereReadUntilASortChangesThem) {
  // The three lines cover both oddities: letters where the zero bytes would stand, and "CN" with
  // two bytes instead of five. Each must survive a read and a save unchanged.
  std::string input = V7Input();
  input = Replaced(input, "\r\nD" + kFlag + "\r\n", "\r\nDADNN\r\n");  // transactions
  input = Replaced(input, "\r\nA" + kFlag + "\r\n", "\r\nADANN\r\n");  // dividends
  input = Replaced(input, "\r\nM" + kFlag + "\r\n", "\r\nCN\r\n");     // securities
  const TPortfolioLoadResult read = ReadPortfolio(p_, input);
  ASSERT_TRUE(read.Status.ok());
  EXPECT_EQ(PortfolioFileBytes(p_, read.Header).Bytes, input);

  int pos = 1;
  // Sorting by another letter rewrites the transactions' line from "DADNN" to "RARNN": the letter
  // changes in the first and third places and the rest stays. The equal number of zero bytes shows
  // that none was added, neither here nor in the lines left alone.
  p_.Transactions.Sort.Letter = 'R';
  p_.SortTransactions(1, pos);
  const std::string sorted = PortfolioFileBytes(p_, read.Header).Bytes;
  EXPECT_NE(sorted.find("\r\nRARNN\r\n"), std::string::npos);
  EXPECT_EQ(std::count(sorted.begin(), sorted.end(), '\0'),
            std::count(input.begin(), input.end(), '\0'));
}

TEST_F(PortfolioFileTest, ALoadTellsWhatTheFileSaysOfItselfAndMakesNothingCurrent) {
  const fs::path path = FixturePath("portfolio/roundtrip-v7/input.ac7");
  // A copy taken before the loads. Comparing the whole table afterwards shows that no entry
  // changed, whether the load succeeded or failed.
  const TCurrentFileTable before = CurrentFileTable();
  TPortfolioLoadResult read = LoadPortfolioFile(p_, path);
  ASSERT_TRUE(read.Status.ok());
  EXPECT_EQ(read.Header.Description, "Test portfolio");
  EXPECT_EQ(read.Header.NextFile, "nextfile");
  EXPECT_EQ(read.Header.PreviousFile, "prevfile");
  EXPECT_EQ(read.Header.Version, 7);
  EXPECT_TRUE(read.Header.IsCurrentVersion(fkPortfolio));
  EXPECT_EQ(CurrentFileTable(), before);

  read = LoadPortfolioFile(p_, InputOf("convert-v6"));
  ASSERT_TRUE(read.Status.ok());
  EXPECT_FALSE(read.Header.IsCurrentVersion(fkPortfolio)) << "to be saved anew";
  EXPECT_TRUE(read.Header.Locked);
  EXPECT_TRUE(ui_.messages.empty());

  // The portfolio has just taken in the version 6 file, so a count of 0 shows that even a file
  // that cannot be opened leaves nothing of the one before.
  for (const fs::path& missing : {temp_ / "missing.ac7", fs::path()}) {
    read = LoadPortfolioFile(p_, missing);
    EXPECT_EQ(read.Status.code(), StatusCode::NotFound) << missing;
    EXPECT_EQ(p_.Securities.Count(), 0);
  }
  EXPECT_EQ(CurrentFileTable(), before);
}

TEST_F(PortfolioFileTest, LoadedValuesOfTheCurrentVersion) {
  ASSERT_TRUE(LoadPortfolioFile(p_, InputOf("roundtrip-v7")).Status.ok());
  ASSERT_EQ(p_.Securities.Count(), 3);
  const TSecurityRec& shell = p_.Securities.Rec(1);
  EXPECT_EQ(shell.StopKind, 2) << "a stop percent without a stop price";
  EXPECT_EQ(p_.Securities.Rec(2).StopKind, 1);
  EXPECT_DOUBLE_EQ(shell.Holding, 70);
  // The sale brings 650 and uses up 0.3 of a cost of 2010.50, which is 603.15, so the gain is
  // 46.85. The small tolerance allows for floating point rounding.
  EXPECT_NEAR(p_.Transactions.Rec(3).Gain, 650 - 2010.50 * 0.3, 1e-9);
  EXPECT_EQ(p_.Transactions.Rec(1).Time, 930);
  EXPECT_EQ(p_.Transactions.Rec(4).OtherSecurity[0], 2);
  EXPECT_EQ(p_.Dividends.Rec(1).BankFile, "mybank");
  EXPECT_EQ(p_.BankFiles.Rec(1).FileName, "mybank");
  EXPECT_EQ(p_.Dividends.DeleteBeforeDate, "01Jan50");
  // The dividend is dated 10Sep12 and still does not count as earlier than 01Jan50, so the
  // two-digit year 50 sorts before 12.
  EXPECT_EQ(p_.Dividends.CountBeforeDelete, 0);
  EXPECT_DOUBLE_EQ(p_.Currencies.Base().TaxRate[2], 32.5);
  EXPECT_DOUBLE_EQ(TaxRates.TaxRate[2], 32.5) << "the file's rates become the options' rates";
  // Read as a work copy, the file leaves the options alone.
  TaxRates.TaxRate[2] = 10;
  auto copy = std::make_unique<TPortfolio>();
  ASSERT_TRUE(ReadPortfolioFile(*copy, InputOf("roundtrip-v7")).Status.ok());
  EXPECT_DOUBLE_EQ(copy->Currencies.Base().TaxRate[2], 32.5);
  EXPECT_DOUBLE_EQ(TaxRates.TaxRate[2], 10);
  // The takeover entry keeps six decimals of its cost share.
  EXPECT_NE(PortfolioFileBytes(p_, {}).Bytes.find("\r\nk\r\n20Nov12\r\n"), std::string::npos);
  EXPECT_NE(PortfolioFileBytes(p_, {}).Bytes.find("\r\n0.123457\r\n0.123457\r\n"),
            std::string::npos);
}

TEST_F(PortfolioFileTest, CommonOptionsReplaceTheFilesOwnValues) {
  // With the common date switched on, 01Jan13 replaces the file's own 01Jan50. The count has to
  // follow the new date: the dividend of 10Sep12 now lies before it, which makes 1 instead of 0.
  DeletionDates.SameDiviDate = true;
  DeletionDates.DiviDate = "01Jan13";
  // The same holds for the tax rates: once they are common to all files, the option's VAT wins
  // over the rate in the file.
  TaxRates.TaxRatesSame = true;
  TaxRates.VAT = 17.5;
  ASSERT_TRUE(LoadPortfolioFile(p_, InputOf("roundtrip-v7")).Status.ok());
  EXPECT_EQ(p_.Dividends.DeleteBeforeDate, "01Jan13");
  EXPECT_EQ(p_.Dividends.CountBeforeDelete, 1);
  EXPECT_DOUBLE_EQ(p_.Currencies.Base().VAT, 17.5);
}

TEST_F(PortfolioFileTest, OlderVersionsAreConverted) {
  ASSERT_TRUE(LoadPortfolioFile(p_, InputOf("convert-v5")).Status.ok());
  // The price also becomes the previous price, and the price date the previous price date, so a
  // converted file shows no price change until new prices arrive.
  for (int n = 1; n <= p_.Securities.Count(); ++n)
    EXPECT_EQ(p_.Securities.Rec(n).PreviousPrice, p_.Securities.Rec(n).Price);
  EXPECT_EQ(p_.PriceDate, "28Feb11");
  EXPECT_EQ(p_.PreviousPriceDate, "28Feb11");
  EXPECT_EQ(p_.Instruments.Rec(1).DividendTaxRate, 4) << "rate 3 of older files is rate 4";
  EXPECT_EQ(p_.Transactions.Rec(2).TreatAsSale, 2) << "older rights sales are treated as sales";
  EXPECT_EQ(p_.Securities.Rec(2).SecurityType, 1) << "type 9 of 1 type";
  EXPECT_EQ(p_.Securities.Rec(2).Currency, 0);
  // The names that were dropped are reported in one message, and the load still succeeds.
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "File Names Ignored");
  EXPECT_EQ(p_.PortfolioFiles.Rec(1).FileName, "-") << "a Windows path is no plain name";

  const TPortfolioLoadResult four = LoadPortfolioFile(p_, InputOf("convert-v4"));
  ASSERT_TRUE(four.Status.ok());
  EXPECT_EQ(four.Header.Version, 4);
  EXPECT_EQ(p_.Currencies.Base().Symbol, "\xA3");
  EXPECT_EQ(p_.Instruments.Count(), 5) << "the default types";
  ASSERT_EQ(p_.EmbeddedBank.Entries.size(), 2u);
  EXPECT_EQ(p_.EmbeddedBank.Entries[0].Text, "Buy:Barclays");
  EXPECT_DOUBLE_EQ(p_.EmbeddedBank.Entries[0].Amount, -972);
  ASSERT_EQ(p_.EmbeddedBank.Accounts.size(), 2u);
  EXPECT_EQ(p_.EmbeddedBank.Accounts[1].Name, "Deposit account");
  EXPECT_DOUBLE_EQ(p_.TotalDealingCosts, 7.5);

  const TPortfolioLoadResult one = LoadPortfolioFile(p_, InputOf("convert-v1"));
  ASSERT_TRUE(one.Status.ok());
  EXPECT_EQ(one.Header.Version, 1);
  EXPECT_EQ(p_.Securities.Rec(2).StopKind, 1) << "a stop price";
  EXPECT_DOUBLE_EQ(p_.Securities.Rec(1).Holding, 500);
  EXPECT_EQ(p_.PreviousPriceDate, "14Jun96");
  EXPECT_EQ(p_.Dividends.Rec(1).Security, 1);
  // The version 4 file read just before left two entries in this portfolio, so an empty list also
  // shows that a load clears the embedded bank data.
  EXPECT_TRUE(p_.EmbeddedBank.Entries.empty()) << "the first versions kept no bank accounts";
  EXPECT_FALSE(one.Header.IsCurrentVersion(fkPortfolio));
}

struct TagCase {
  const char* tag;
  bool loads;
};

class PortfolioTagTest : public PortfolioFileTest, public testing::WithParamInterface<TagCase> {};

TEST_P(PortfolioTagTest, OnlyPortfolioTagsAreRead) {
  // A good file is read first, so that the portfolio holds three securities and the count of 0
  // after a refusal can only come from clearing.
  ASSERT_TRUE(ReadPortfolio(p_, V7Input()).Status.ok());
  const TPortfolioLoadResult result =
      ReadPortfolio(p_, Replaced(V7Input(), "AC7\r\n", std::string(GetParam().tag) + "\r\n"));
  EXPECT_EQ(result.Status.ok(), GetParam().loads);
  if (GetParam().loads) {
    EXPECT_EQ(result.Header.Version, 7);
    EXPECT_EQ(p_.Securities.Count(), 3);
    return;
  }
  EXPECT_EQ(result.Status.code(), StatusCode::WrongKind);
  EXPECT_EQ(result.Status.Text(), "this is not a Portfolio file");
  EXPECT_EQ(p_.Securities.Count(), 0) << "a refused file leaves the portfolio cleared";
  EXPECT_TRUE(ui_.messages.empty()) << "the caller says why";
}

// The letters of the tag may be in either case, but the whole line must match: "AC7 extra" is
// refused although it begins well, and so are an empty line and the tags of other kinds of file.
INSTANTIATE_TEST_SUITE_P(Tags, PortfolioTagTest,
                         testing::Values(TagCase{"Ac7", true}, TagCase{"ac7", true},
                                         TagCase{"PR7", false}, TagCase{"BA3", false},
                                         TagCase{"", false}, TagCase{"AC7 extra", false}));

TEST_F(PortfolioFileTest, CountsAboveCapacityDropTheSurplusAndStayInStep) {
  // The list holds 20 files, so 3 of these 23 are surplus. Each takes two lines, a name and a
  // factor, and the reader must pass over the surplus lines too, or the next list would start at
  // "file21".
  std::string surplus = "23\r\n";
  for (int i = 1; i <= 23; ++i) surplus += "file" + std::to_string(i) + "\r\n2.000\r\n";
  const std::string bytes = Replaced(V7Input(), "\r\n1\r\npension\r\n1.000\r\n", "\r\n" + surplus);
  const TPortfolioLoadResult read = ReadPortfolio(p_, bytes);
  ASSERT_TRUE(read.Status.ok());
  EXPECT_EQ(read.Dropped, std::vector<std::string>{"3 associated files"});
  EXPECT_EQ(p_.PortfolioFiles.Count(), TAssocFiles::kCapacity);
  EXPECT_EQ(p_.PortfolioFiles.Rec(20).FileName, "file20");
  ASSERT_EQ(p_.BankFiles.Count(), 1) << "the list after the surplus is read in step";
  EXPECT_EQ(p_.BankFiles.Rec(1).FileName, "mybank");
  EXPECT_TRUE(ui_.messages.empty()) << "a work copy tells nobody";

  // The load of the open Portfolio tells the user.
  test::WriteBytes(temp_ / "big.ac7", bytes);
  // The same bytes give the same loss, but only this way of loading turns it into a message.
  ASSERT_TRUE(LoadPortfolioFile(p_, temp_ / "big.ac7").Status.ok());
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_NE(ui_.messages[0].text.find("3 associated files"), std::string::npos);
}

TEST_F(PortfolioFileTest, TypesCountOfZeroKeepsTheDefaultTypes) {
  const std::string v7 = V7Input();
  // Cuts from the line break before the count of 5 up to the flag line that follows the last type,
  // and puts a count of 0 in between. No line of a type may remain, or it would be read as the
  // next field.
  const size_t from = v7.find("\r\n5\r\nShare\r\n");
  const size_t to = v7.find("M" + kFlag + "\r\n\r\n\r\n0\r\n\r\nM\r\n");
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  const std::string bytes = v7.substr(0, from) + "\r\n0\r\n" + v7.substr(to);
  ASSERT_TRUE(ReadPortfolio(p_, bytes).Status.ok());
  ASSERT_EQ(p_.Instruments.Count(), 5);
  EXPECT_EQ(p_.Instruments.Rec(5).Name, "NISA");
}

// One damage to one file: the first occurrence of one text is replaced by another, and the code is
// what reading the result must give.
struct Corruption {
  const char* name;
  std::string from;
  std::string to;
  StatusCode code;  // Ok when the file still loads
  // Cases that leave this out damage the version 7 file; the V1 cases name the version 1 file
  // instead.
  const char* fixture = "roundtrip-v7";
};

class PortfolioCorruptionTest : public PortfolioFileTest,
                                public testing::WithParamInterface<Corruption> {};

TEST_P(PortfolioCorruptionTest, LoadsOrFailsWithItsReason) {
  const Corruption& c = GetParam();
  const std::string input = ReadBytes(InputOf(c.fixture));
  const TPortfolioLoadResult result = ReadPortfolio(p_, Replaced(input, c.from, c.to));
  EXPECT_EQ(result.Status.code(), c.code) << result.Status.Describe();
  if (result.Status.ok()) return;
  EXPECT_FALSE(result.Status.Text().empty());
  // Also after a failure the portfolio must be usable: no more securities than the file had, and
  // at least one type, since securities refer to types by number.
  EXPECT_LE(p_.Securities.Count(), 3);
  EXPECT_GE(p_.Instruments.Count(), 1);
}

// A count that is negative or far too large, such as 2501 securities or 12501 transactions, gives
// BadCount, whereas a moderate surplus of associated files is only trimmed. Text that is no
// number, and a number too large for an integer, give Damaged. So does a count that is one too
// low, because the lines left over are then read as other fields. A wrong reference, type code or
// order entry does not stop the load; it is repaired.
INSTANTIATE_TEST_SUITE_P(
    Damage, PortfolioCorruptionTest,
    testing::Values(
        Corruption{"NegativeSecuritiesCount", "\r\n3\r\nSHEL\r\n", "\r\n-1\r\nSHEL\r\n",
                   StatusCode::BadCount},
        Corruption{"AbsurdSecuritiesCount", "\r\n3\r\nSHEL\r\n", "\r\n2501\r\nSHEL\r\n",
                   StatusCode::BadCount},
        Corruption{"AbsurdTransactionsCount", "\r\n4\r\n1\r\nB\r\n", "\r\n12501\r\n1\r\nB\r\n",
                   StatusCode::BadCount},
        Corruption{"CountThatIsNoNumber", "\r\n4\r\n1\r\nB\r\n", "\r\nfour\r\n1\r\nB\r\n",
                   StatusCode::Damaged},
        Corruption{"PriceThatIsNoNumber", "\r\n2100.000\r\n", "\r\n21x0.000\r\n",
                   StatusCode::Damaged},
        Corruption{"IntegerTooLarge", "\r\n930\r\n", "\r\n99999999999\r\n", StatusCode::Damaged},
        Corruption{"SecurityNumberBeyondTheSecurities", "\r\n3\r\nk\r\n", "\r\n7\r\nk\r\n",
                   StatusCode::Ok},
        Corruption{"UnknownTypeCode", "\r\nk\r\n20Nov12", "\r\nZ\r\n20Nov12", StatusCode::Ok},
        Corruption{"OrderTableOutsideTheSecurities", "\r\n2\r\n3\r\n1\r\n1\r\n",
                   "\r\n2\r\n9\r\n1\r\n1\r\n", StatusCode::Ok},
        // An empty line put where the Bank files' count belongs (one added
        // above it, or a flag line broken by a stray CR) read as none.
        Corruption{"EmptyLineOverTheBankFilesCount", "\r\n\r\n1\r\nmybank\r\n",
                   "\r\n\r\n\r\n1\r\nmybank\r\n", StatusCode::Damaged},
        Corruption{"StrayCrOverTheBankFilesCount", "NN\r\n\r\n\r\n1\r\nmybank\r\n",
                   "N\rN\r\n\r\n\r\n1\r\nmybank\r\n", StatusCode::Damaged},
        // The first version, whose counts stand among fewer lines.
        Corruption{"V1NegativeSecuritiesCount", "\r\n2\r\nShell\r\n", "\r\n-2\r\nShell\r\n",
                   StatusCode::BadCount, "convert-v1"},
        Corruption{"V1AbsurdSecuritiesCount", "\r\n2\r\nShell\r\n", "\r\n2501\r\nShell\r\n",
                   StatusCode::BadCount, "convert-v1"},
        Corruption{"V1AbsurdTransactionsCount", "\r\n2\r\n1\r\nB\r\n", "\r\n12501\r\n1\r\nB\r\n",
                   StatusCode::BadCount, "convert-v1"},
        Corruption{"V1DividendsCountThatIsNoNumber", "14Jun96\r\n1\r\n", "14Jun96\r\none\r\n",
                   StatusCode::Damaged, "convert-v1"},
        Corruption{"V1DividendsCountTooLow", "14Jun96\r\n1\r\n", "14Jun96\r\n0\r\n",
                   StatusCode::Damaged, "convert-v1"}),
    [](const auto& info) { return info.param.name; });

TEST_F(PortfolioFileTest, DamagedReferencesAreRepaired) {
  // The file has three securities. Transaction 4 now names security 7 and the dividend security 4,
  // the first number out of range, and both become 0, meaning none. The type code Z becomes '?'.
  std::string bytes = Replaced(V7Input(), "\r\n3\r\nk\r\n", "\r\n7\r\nZ\r\n");
  bytes = Replaced(bytes, "\r\n2\r\n3\r\n1\r\n1\r\n", "\r\n2\r\n9\r\n1\r\n1\r\n");
  bytes = Replaced(bytes, "01Jan50\r\n1\r\n1\r\n10Sep12", "01Jan50\r\n1\r\n4\r\n10Sep12");
  ASSERT_TRUE(ReadPortfolio(p_, bytes).Status.ok());
  EXPECT_EQ(p_.Transactions.Rec(4).Security, 0);
  EXPECT_EQ(p_.Dividends.Rec(1).Security, 0);
  EXPECT_EQ(p_.Transactions.Rec(4).TransType, '?');
  // The broken name order is rebuilt by name: BP, Newco, Shell.
  EXPECT_EQ(p_.Securities.Order(1).Entries(3), (std::vector<int>{2, 3, 1}));
}

// Every cut of every fixture either loads or fails because it ends early
// (or, cut inside its tag, is no Portfolio file), keeping only records read
// whole; the sanitizer build checks that no cut reads out of bounds.
TEST_F(PortfolioFileTest, EveryTruncationLoadsOrEndsEarlyKeepingWholeRecords) {
  auto whole = std::make_unique<TPortfolio>();
  for (const std::string& name : GoldenCases()) {
    const std::string bytes = ReadBytes(InputOf(name));
    ASSERT_TRUE(ReadPortfolio(*whole, bytes).Status.ok()) << name;
    // Starts with no bytes at all and stops one short of the whole file, which was read above. The
    // same portfolio takes every cut, so records left over from a longer read would show up as
    // well.
    for (size_t length = 0; length < bytes.size(); ++length) {
      const TPortfolioLoadResult result = ReadPortfolio(p_, bytes.substr(0, length));
      // A cut can still load, for instance when it removes no more than the last line end, so
      // success is no fault here.
      if (result.Status.ok()) continue;
      const std::string where = name + " cut at " + std::to_string(length);
      const StatusCode code = result.Status.code();
      ASSERT_TRUE(code == StatusCode::EndsEarly || code == StatusCode::WrongKind) << where;
      ASSERT_LE(p_.Securities.Count(), whole->Securities.Count()) << where;
      // Kept records must equal those of the whole file at the same number, which rules out a last
      // record filled only in part.
      for (int n = 1; n <= p_.Securities.Count(); ++n)
        ASSERT_EQ(p_.Securities.Rec(n).Name, whole->Securities.Rec(n).Name) << where;
      ASSERT_LE(p_.Transactions.Count(), whole->Transactions.Count()) << where;
      for (int n = 1; n <= p_.Transactions.Count(); ++n)
        ASSERT_EQ(p_.Transactions.Rec(n).Total, whole->Transactions.Rec(n).Total) << where;
    }
  }
}

// A file read into a Portfolio that held another, whose transactions and
// dividends the reader overwrites instead of clearing them first, gives the
// very records of a read into a new one: every field, every record beyond
// the count cleared, for every version, a full generated portfolio with its
// holding totals worked out, and files cut short.
TEST_F(PortfolioFileTest, AFileReadOverAnotherGivesTheRecordsOfAFreshRead) {
  std::vector<std::string> files;
  TPortfolio generated;
  test::GeneratePortfolio(generated, {});
  files.push_back(PortfolioFileBytes(generated, {}).Bytes);
  for (const std::string& name : GoldenCases()) files.push_back(ReadBytes(InputOf(name)));
  // The number of whole files is fixed before the loop starts, as the loop itself adds to the list
  // and would otherwise never end. Each file gets a partner cut to two thirds of its length.
  for (size_t n = 0, whole = files.size(); n < whole; ++n)
    files.push_back(files[n].substr(0, files[n].size() * 2 / 3));
  auto used = std::make_unique<TPortfolio>();
  auto fresh = std::make_unique<TPortfolio>();
  for (size_t before = 0; before < files.size(); ++before) {
    // Every file is read over every other and over itself, in both orders, because what is left
    // behind depends on which of the two holds more records.
    for (size_t after = 0; after < files.size(); ++after) {
      const std::string where = std::to_string(before) + " then " + std::to_string(after);
      // The status is ignored on purpose: a file cut short leaves a half-filled portfolio, which
      // is one of the starting states wanted.
      ReadPortfolio(*used, files[before]);
      const TStatus overUsed = ParsePortfolio(*used, files[after]).Status;
      // The reference is cleared outright, so any difference below comes from what the earlier
      // file left in the used portfolio.
      fresh->Clear();
      ASSERT_EQ(overUsed.code(), ParsePortfolio(*fresh, files[after]).Status.code()) << where;
      ASSERT_EQ(used->Transactions.Count(), fresh->Transactions.Count()) << where;
      // Runs from record 0 to the last slot and not just to the count, since stale values beyond
      // the count would surface once a record is added there.
      for (int t = 0; t <= TTransactions::kCapacity; ++t)
        ASSERT_TRUE(used->Transactions.Rec(t) == fresh->Transactions.Rec(t)) << where << " #" << t;
      ASSERT_EQ(used->Dividends.Count(), fresh->Dividends.Count()) << where;
      for (int d = 0; d <= TDividends::kRoom; ++d)
        ASSERT_TRUE(used->Dividends.Rec(d) == fresh->Dividends.Rec(d)) << where << " #" << d;
    }
  }
}

// The dividends dated before the file's delete date are counted, also when
// the file is cut inside its dividends and keeps only those read whole.
TEST_F(PortfolioFileTest, DividendsBeforeTheDeleteDateAreCounted) {
  TPortfolio generated;
  test::GeneratePortfolio(generated, {});
  generated.Dividends.DeleteBeforeDate = "01Jan08";
  const double deleteBefore = DateTextToSerial("01Jan08");
  const std::string bytes = PortfolioFileBytes(generated, {}).Bytes;
  // The shorter length is meant to end among the dividends; the check on their count below
  // confirms that it does, should the generated portfolio change.
  for (const size_t length : {bytes.size(), bytes.size() * 9 / 10}) {
    ReadPortfolio(p_, bytes.substr(0, length));
    const TDividends& dividends = p_.Dividends;
    int before = 0;
    for (int n = 1; n <= dividends.Count(); ++n) {
      const double date = dividends.Rec(n).DateSerial;
      // Counts by hand what the reader should have counted. A dividend without a date has serial 0
      // and is left out, though 0 is less than the delete date.
      before += date > 0 && date < deleteBefore ? 1 : 0;
    }
    // Without at least one such dividend the comparison below would pass with 0 on both sides and
    // prove nothing.
    ASSERT_GT(before, 0) << length;
    if (length < bytes.size())
      ASSERT_LT(dividends.Count(), generated.Dividends.Count()) << "the cut lies in the dividends";
    EXPECT_EQ(dividends.CountBeforeDelete, before) << length;
    EXPECT_EQ(dividends.DeleteBeforeSerial, deleteBefore) << length;
  }
  // A load whose options give every file the file's own date keeps the
  // count; one that gives another date counts again.
  const fs::path path = temp_ / "generated.ac7";
  test::WriteBytes(path, bytes);
  DeletionDates.SameDiviDate = true;
  std::vector<int> counts;
  // The first date is the file's own, so the count made while reading may stand; the second is a
  // year later and forces a new count, which must come out higher.
  for (const char* date : {"01Jan08", "01Jan09"}) {
    DeletionDates.DiviDate = date;
    ASSERT_TRUE(LoadPortfolioFile(p_, path).Status.ok());
    EXPECT_EQ(p_.Dividends.CountBeforeDelete, p_.Dividends.CountBeforeDeleteDate()) << date;
    EXPECT_EQ(p_.Dividends.DeleteBeforeSerial, DateTextToSerial(date)) << date;
    counts.push_back(p_.Dividends.CountBeforeDelete);
  }
  EXPECT_LT(counts[0], counts[1]);
}

// The fields after a transaction's totals mostly hold their cleared values
// and are then taken in one step: each field that holds another value reads
// as itself, and a transaction with all of them cleared, read over one that
// held a value in each, gives the record of a fresh read.
TEST_F(PortfolioFileTest, FieldsAfterATransactionsTotalsReadAsWrittenOrCleared) {
  using Change = std::function<void(TTransactionRec&)>;
  // Each change gives one field a value other than its cleared one. The array fields are set at
  // different places, from the first to the sixth, so that a reader that looked only at the first
  // element would be caught.
  const std::vector<std::pair<const char*, Change>> changes{
      {"bank state", [](TTransactionRec& t) { t.BankState = 1; }},
      {"linked file", [](TTransactionRec& t) { t.LinkedFile = "MyBank"; }},
      {"posting mark", [](TTransactionRec& t) { t.PostingMark = "*"; }},
      {"purchase date",
       [](TTransactionRec& t) {
         t.PurchaseDate = "01Feb10";
         // The record keeps the date both as text and as a serial number, and the comparison
         // covers both, so the expected record needs the two in step.
         t.PurchaseSerial = DateTextToSerial(t.PurchaseDate);
       }},
      {"purchase time", [](TTransactionRec& t) { t.PurchaseTime = 4; }},
      {"other security", [](TTransactionRec& t) { t.OtherSecurity[3] = 1; }},
      {"exchange quantity", [](TTransactionRec& t) { t.ExchangeQuantity[4] = 2.5; }},
      {"exchange amount", [](TTransactionRec& t) { t.ExchangeAmount[0] = 10.25; }},
      {"exchange ratio", [](TTransactionRec& t) { t.ExchangeRatio[5] = 0.5; }},
      {"transfer date", [](TTransactionRec& t) { t.TransferDate = "03Mar10"; }},
      {"sale treatment", [](TTransactionRec& t) { t.TreatAsSale = 1; }}};
  // Builds a file with a single transaction that is the same each time except for the change, so
  // any difference in the record read stems from that field.
  const auto fileWith = [](const Change& change) {
    TPortfolio p;
    test::AddSecurity(p, "Shell", "SHEL");
    test::AddTransaction(p, {.date = "05Jan10", .number = 100, .price = 250, .total = 250});
    change(p.Transactions.Rec(1));
    return PortfolioFileBytes(p, {}).Bytes;
  };
  const std::string plainFile = fileWith([](TTransactionRec&) {});
  ASSERT_TRUE(ParsePortfolio(p_, plainFile).Status.ok());
  // Taken from a read and not from the record written, so it also holds whatever the reader works
  // out for itself. The expected records are this one plus a single change.
  const TTransactionRec plain = p_.Transactions.Rec(1);
  for (const auto& [name, change] : changes) {
    TTransactionRec expected = plain;
    change(expected);
    ASSERT_TRUE(ParsePortfolio(p_, fileWith(change)).Status.ok()) << name;
    EXPECT_TRUE(p_.Transactions.Rec(1) == expected) << name;
  }
  // Sets all the fields at once and reads the plain file straight over them. A field the reader
  // skipped as cleared without clearing it would keep its old value and spoil the comparison.
  ASSERT_TRUE(ParsePortfolio(p_, fileWith([&](TTransactionRec& t) {
                               for (const auto& [name, change] : changes) change(t);
                             }))
                  .Status.ok());
  ASSERT_TRUE(ParsePortfolio(p_, plainFile).Status.ok());
  EXPECT_TRUE(p_.Transactions.Rec(1) == plain);
}

TEST_F(PortfolioFileTest, APortfolioCutInsideItsFourthSecurityKeepsTheFirstThree) {
  for (const char* name : {"First", "Second", "Third", "Fourth", "Fifth"})
    test::AddSecurity(p_, name, name);
  const std::string bytes = PortfolioFileBytes(p_, {}).Bytes;
  const size_t fourth = bytes.find("\r\nFourth\r\n");
  ASSERT_NE(fourth, std::string::npos);
  // The text found is 10 bytes long with its two line ends, so the file stops right after the
  // first line holding "Fourth", which serves as both name and code. The count still promises five
  // securities.
  const TPortfolioLoadResult read = ReadPortfolio(p_, bytes.substr(0, fourth + 10));
  EXPECT_EQ(read.Status.code(), StatusCode::EndsEarly);
  EXPECT_EQ(read.Status.Text(), "the file ends early");
  ASSERT_EQ(p_.Securities.Count(), 3);
  EXPECT_EQ(p_.Securities.Rec(3).Name, "Third");
  // The order table must list the three kept records only; an entry for 4 or 5 would point at a
  // security that was never read whole.
  EXPECT_EQ(p_.Securities.Order(1).Entries(3), (std::vector<int>{1, 2, 3}));
}

TEST_F(PortfolioFileTest, FileNamesOfKeptTransactionsAndDividendsAreNoMoreThanBaseNames) {
  struct Case {
    const char* linked;  // the second transaction's linked file
    const char* bank;    // the dividend's Bank file
    bool cut;            // the file ends just after the linked file's line
    bool replaced;
  };
  const Case cases[] = {
      {"Current", "Savings", false, false},
      {"../Current", "Savings", false, true},
      {"Current", "sub\\Savings", false, true},
      {"..", "..", false, true},
      // The transaction cut short is not kept, so neither is its name.
      {"../Current", "Savings", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.linked) + " " + c.bank);
    TPortfolio written;
    test::AddSecurity(written, "Alpha", "A", 100);
    test::AddTransaction(written, {1, 'B', "03Jan05", 10, 100, 1000});
    written.Transactions.Rec(test::AddTransaction(written, {1, 'B', "04Jan05", 5, 100, 500}))
        .LinkedFile = c.linked;
    written.Dividends.Rec(test::AddDividend(written, 1, "05Jan05", 12.5)).BankFile = c.bank;
    std::string bytes = PortfolioFileBytes(written, {}).Bytes;
    // Skips the line end in front of the name and keeps the name itself, but not the line end
    // after it. The second transaction therefore breaks off in the middle.
    if (c.cut)
      bytes.resize(bytes.find(std::string("\r\n") + c.linked + "\r\n") + 2 + strlen(c.linked));

    const TPortfolioLoadResult result = ParsePortfolio(p_, bytes);
    EXPECT_EQ(result.Status.ok(), !c.cut);
    EXPECT_EQ(result.NamesReplaced, c.replaced);
    // The expected name: a plain base name stays as it is, and one with a folder part, or "..",
    // becomes "-".
    const auto kept = [](const char* name) { return IsPlainBaseName(name) ? name : "-"; };
    if (c.cut) {
      // The first transaction was complete and stays. The second was dropped with its name
      // "../Current", which is why no replacement is reported for this case.
      EXPECT_EQ(p_.Transactions.Count(), 1);
      continue;
    }
    EXPECT_EQ(p_.Transactions.Rec(2).LinkedFile, kept(c.linked));
    EXPECT_EQ(p_.Dividends.Rec(1).BankFile, kept(c.bank));
  }
}

}  // namespace
}  // namespace tw
