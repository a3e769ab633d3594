#include <gtest/gtest.h>

#include "core/GenSwitchTestSupport.h"
#include "core/MasterFiles.h"
#include "data/BankAccount.h"
#include "data/Companies.h"
#include "data/Portfolio.h"
#include "shell/DataDocuments.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::GenSwitchEnv;
using test::ReadBytes;

// The service object over the program's own documents.
struct DataEnv : GenSwitchEnv {
  TDataDocuments data;
  DataEnv() {
    MiscOper.MatchingFiles = false;
    MiscOper.AskCreateBank = false;
    gen.Documents = &data;
  }
};

TEST(DataDocuments, APortfolioSavedTwiceKeepsItsFirstVersionAsTheBackup) {
  DataEnv env;
  env.gen.Files.SetCurrentFile(fkPortfolio, "Smith", "Family shares");
  ASSERT_TRUE(env.gen.Saver.SaveFile(fkPortfolio));
  const fs::path ac7 = env.Normal(fkPortfolio, "Smith.ac7");
  const std::string first = ReadBytes(ac7);

  Portfolio().Securities.InsertSecurity(1);
  Portfolio().Securities.Rec(1).Name = "Acme";
  env.gen.FileModified(fkPortfolio);
  ASSERT_TRUE(env.gen.Saver.SaveFile(fkPortfolio));
  EXPECT_EQ(ReadBytes(env.Normal(fkPortfolio, "Smith.acx")), first);
  EXPECT_NE(ReadBytes(ac7), first);
  EXPECT_EQ(std::distance(fs::directory_iterator(ac7.parent_path()), fs::directory_iterator()), 2);

  InitGlobals();
  EXPECT_TRUE(env.gen.Files.LoadFileOfKind(fkPortfolio, ac7.string(), true));
  EXPECT_EQ(Current(fkPortfolio).Name, "Smith");
  EXPECT_EQ(Current(fkPortfolio).Description, "Family shares");
  EXPECT_EQ(Portfolio().Securities.Rec(1).Name, "Acme");
}

TEST(DataDocuments, ANewBankFileIsLinkedToThePortfolioOnce) {
  DataEnv env;
  env.gen.Files.SetCurrentFile(fkPortfolio, "Smith", "");
  env.gen.Files.SetCurrentFile(fkBank, "Current", "");
  ASSERT_TRUE(env.gen.Saver.SaveFile(fkBank));
  env.data.LinkBankFile("Current", "Joint account");
  env.data.LinkBankFile("CURRENT", "again");
  EXPECT_EQ(env.data.LinkedBankFileCount(), 1);
  EXPECT_EQ(Portfolio().BankFiles.Rec(1).FileName, "Current");

  const fs::path bank = env.Normal(fkBank, "Current.ba3");
  InitGlobals();
  EXPECT_TRUE(env.gen.Files.LoadFileOfKind(fkBank, bank.string(), false));
  EXPECT_EQ(Current(fkBank).Name, "Current");
}

TEST(DataDocuments, ACompaniesFileRoundTripsAndAWrongKindDoesNotLoad) {
  DataEnv env;
  env.gen.Files.SetCurrentFile(fkCompanies, "Prices", "");
  ASSERT_TRUE(env.gen.Saver.SaveFile(fkCompanies));
  const fs::path pr7 = env.Normal(fkCompanies, "Prices.pr7");
  EXPECT_TRUE(env.gen.Files.LoadFileOfKind(fkCompanies, pr7.string(), false));
  EXPECT_EQ(Current(fkCompanies).Name, "Prices");
  EXPECT_FALSE(env.gen.Files.LoadFileOfKind(fkBank, pr7.string(), false));
}

TEST(DataDocuments, AMatchingCompaniesFileStartsWithThePortfoliosSecurities) {
  DataEnv env;
  MiscOper.MatchingFiles = true;
  MasterFiles.CurrentSource = 0;
  env.gen.Files.SetCurrentFile(fkPortfolio, "Smith", "Family shares");
  TSecurities& securities = Portfolio().Securities;
  securities.InsertSecurity(1);
  securities.Rec(1).Name = "Acme";
  securities.Rec(1).Code = "ACM";
  securities.Rec(1).Price = 250;
  securities.InsertSecurity(2);
  securities.Rec(2).Name = "Bolt";

  ASSERT_TRUE(env.gen.Files.OpenMatchingFile(fkPortfolio));
  EXPECT_EQ(Current(fkCompanies).Name, "Smith");
  EXPECT_EQ(Companies().IndexOfName("Acme"), 1);
  EXPECT_EQ(Companies().IndexOfName("Bolt"), 2);
  EXPECT_TRUE(std::filesystem::exists(env.Normal(fkCompanies, "Smith.pr7")));
}

}  // namespace
}  // namespace tw
