#include <gtest/gtest.h>

#include <memory>

#include "PortfolioTestSupport.h"
#include "data/PortfolioFileReader.h"
#include "data/PortfolioFileWriter.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

using test::AddDividend;
using test::AddSecurity;
using test::AddTransaction;

class PortfolioMerge : public test::PortfolioTestBase {
 protected:
  PortfolioMerge() {
    target_->Clear();
    AddSecurity(*target_, "Tesco", "TSCO");
    source_->Clear();
    AddSecurity(*source_, "Barclays", "BARC");
    AddSecurity(*source_, "Tesco", "TSCO");
    AddSecurity(*source_, "Shell", "SHEL");
    AddTransaction(*source_, {1, 'B', "02Apr13", 100, 250, 250});
    AddTransaction(*source_, {2, 'B', "03Apr13", 10, 300, 30});
    AddTransaction(*source_, {3, 'B', "04Apr13", 5, 2000, 100});
    AddDividend(*source_, 3, "05Apr13", 7);
    AddDividend(*source_, 2, "05Apr13", 1);
    source_->Instruments.Rec(1).Name = "Own shares";
  }

  std::filesystem::path SourceFile() {
    const auto path = temp_ / "other.ac7";
    test::WriteBytes(path, PortfolioFileBytes(*source_, {}).Bytes);
    return path;
  }

  test::TempDir temp_;
  std::unique_ptr<TPortfolio> target_ = std::make_unique<TPortfolio>();
  std::unique_ptr<TPortfolio> source_ = std::make_unique<TPortfolio>();
};

TEST_F(PortfolioMerge, AllEntriesLeaveOutAHeldSecurityWithItsDealsSilently) {
  EXPECT_TRUE(target_->CopyFromFile(SourceFile(), plSecurityNames, true, true, "All Entries"));
  EXPECT_TRUE(ui_.messages.empty());
  ASSERT_EQ(target_->Securities.Count(), 3);
  EXPECT_EQ(target_->Securities.Rec(2).Name, "Barclays");
  EXPECT_EQ(target_->Securities.Rec(3).Name, "Shell");
  ASSERT_EQ(target_->Transactions.Count(), 2);
  EXPECT_EQ(target_->Transactions.Rec(1).Security, 2);
  EXPECT_EQ(target_->Transactions.Rec(2).Security, 3);
  ASSERT_EQ(target_->Dividends.Count(), 1);
  EXPECT_EQ(target_->Dividends.Rec(1).Security, 3);
  EXPECT_EQ(target_->List, (std::vector<std::string>{"Barclays", "Tesco", "Shell"}));
}

TEST_F(PortfolioMerge, OneSecurityIsCopiedWithWhatIsAskedFor) {
  EXPECT_TRUE(target_->CopyFromFile(SourceFile(), plSecurityNames, true, false, "Shell"));
  ASSERT_EQ(target_->Securities.Count(), 2);
  EXPECT_EQ(target_->Securities.Rec(2).Code, "SHEL");
  EXPECT_EQ(target_->Securities.Rec(2).SecurityType, 1);
  EXPECT_EQ(target_->Transactions.Count(), 0);
  ASSERT_EQ(target_->Dividends.Count(), 1);
  EXPECT_EQ(target_->Dividends.Rec(1).Security, 2);

  EXPECT_FALSE(target_->CopyFromFile(SourceFile(), plSecurityNames, true, true, "Tesco"));
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Name Already Exists");
  EXPECT_EQ(target_->Securities.Count(), 2);
}

// Previous prices survive a save of a Portfolio that had no price date
// of its own; one that has a date keeps it.
TEST_F(PortfolioMerge, CopiedSecuritiesKeepTheirPreviousPricesAcrossASave) {
  source_->PriceDate = "05Apr13";
  source_->PreviousPriceDate = "04Apr13";
  source_->Securities.Rec(3).Price = 2100;
  source_->Securities.Rec(3).PreviousPrice = 2050;
  const std::filesystem::path other = SourceFile();

  ASSERT_TRUE(target_->CopyFromFile(other, plSecurityNames, false, false, "Shell"));
  EXPECT_EQ(target_->PriceDate, "05Apr13");
  EXPECT_EQ(target_->PreviousPriceDate, "04Apr13");
  TPortfolio reloaded;
  ASSERT_TRUE(ReadPortfolio(reloaded, PortfolioFileBytes(*target_, {}).Bytes).Status.ok());
  ASSERT_EQ(reloaded.Securities.Count(), 2);
  EXPECT_DOUBLE_EQ(reloaded.Securities.Rec(2).Price, 2100);
  EXPECT_DOUBLE_EQ(reloaded.Securities.Rec(2).PreviousPrice, 2050);

  target_->Clear();
  target_->PriceDate = "10Apr13";
  ASSERT_TRUE(target_->CopyFromFile(other, plSecurityNames, false, false, "Shell"));
  EXPECT_EQ(target_->PriceDate, "10Apr13");
  EXPECT_EQ(target_->PreviousPriceDate, "");
}

TEST_F(PortfolioMerge, ListsAndTypesOfAnotherFile) {
  AddSecurity(*source_, "Unilever", "ULVR");  // never bought
  const auto path = SourceFile();
  target_->MergeFromFile(path, 3);  // held securities, by name
  ASSERT_EQ(target_->List.size(), 3u);
  EXPECT_EQ(target_->List[0].substr(0, 14), "Barclays\tBARC\t");
  target_->MergeFromFile(path, 2);
  EXPECT_EQ(target_->List.size(), 4u);
  EXPECT_EQ(target_->List[1].substr(0, 11), "TSCO\tTesco\t");

  EXPECT_TRUE(target_->CopyFromFile(path, plTypeNames, false, false, "Own shares"));
  EXPECT_EQ(target_->Instruments.Rec(target_->Instruments.Count()).Name, "Own shares");
  EXPECT_EQ(target_->List.size(), static_cast<size_t>(source_->Instruments.Count()));
  EXPECT_EQ(target_->Securities.Count(), 1);
}

TEST_F(PortfolioMerge, AllEntriesLeaveOutHeldTypesAndStillSucceed) {
  const int typesBefore = target_->Instruments.Count();
  EXPECT_TRUE(target_->CopyFromFile(SourceFile(), plTypeNames, false, false, "All Entries"));
  EXPECT_TRUE(ui_.messages.empty());
  ASSERT_EQ(target_->Instruments.Count(), typesBefore + 1);
  EXPECT_EQ(target_->Instruments.Rec(typesBefore + 1).Name, "Own shares");
}

TEST_F(PortfolioMerge, OldAndMissingFilesCopyNothing) {
  EXPECT_TRUE(
      target_->CopyFromFile(temp_ / "missing.ac7", plSecurityNames, true, true, "All Entries"));
  EXPECT_TRUE(ui_.messages.empty());
  EXPECT_TRUE(target_->CopyFromFile(test::FixturePath("portfolio/convert-v2/input.ac2"),
                                    plSecurityNames, true, true, "All Entries"));
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Not Portfolio File");
  EXPECT_EQ(target_->Securities.Count(), 1);
  EXPECT_TRUE(target_->List.empty());
}

}  // namespace
}  // namespace tw
