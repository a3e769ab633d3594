/*
 * Checks the edits a Portfolio offers on its lists: adding a security, renaming securities and
 * linking a Bank file. The edits answer true when they changed something and false when they
 * refused, and the tests read the records or their count back to see what was left behind. Names
 * that differ only in case count as the same when a clash is looked for, but the name to be
 * renamed must match exactly. The portfolio is a member of the fixture, so each test starts with a
 * new one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PortfolioTestSupport.h"
#include "data/Portfolio.h"

namespace tw {
namespace {

class PortfolioEditsTest : public test::PortfolioTestBase {
 protected:
  // Records are numbered from 1, so the loop runs up to and including Count(), and record 1 lands
  // at index 0 of the result.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int n = 1; n <= p_.Securities.Count(); ++n) names.push_back(p_.Securities.Rec(n).Name);
    return names;
  }
  int AddOfType(const std::string& name, int type) {
    const int n = test::AddSecurity(p_, name);
    p_.Securities.Rec(n).SecurityType = type;
    return n;
  }

  TPortfolio p_;
};

TEST_F(PortfolioEditsTest, AddSecurityAppendsToEveryOrderTable) {
  test::AddSecurity(p_, "Tesco");
  test::AddSecurity(p_, "Barclays");
  // Puts table 2 out of record order, so that the check for {2, 1, 3} below can tell appending the
  // new record from rebuilding the table as {1, 2, 3}.
  p_.Securities.Order(2).Assign(std::vector<int>{2, 1});

  EXPECT_TRUE(p_.AddSecurity("Associated British Foods plc", "ABF.L.LONGER.CODE"));
  ASSERT_EQ(p_.Securities.Count(), 3);
  const TSecurityRec& added = p_.Securities.Rec(3);
  EXPECT_EQ(added.Name, "Associated British Foods");
  // The code given has 17 characters and is stored cut to 16; the name above is cut from 28 to 24.
  EXPECT_EQ(added.Code, "ABF.L.LONGER.COD");
  EXPECT_EQ(added.SecurityType, 1);
  EXPECT_EQ(added.PriceUnit, 100);
  for (int t = 1; t <= TSecurities::kTables; ++t)
    EXPECT_EQ(p_.Securities.Order(t).Entries(3).back(), 3) << "table " << t;
  EXPECT_EQ(p_.Securities.Order(2).Entries(3), (std::vector<int>{2, 1, 3}));
  EXPECT_TRUE(Current(fkPortfolio).Saved) << "marking the file modified is the caller's";
}

TEST_F(PortfolioEditsTest, AddSecurityRefusesWhatWouldNotFit) {
  test::AddSecurity(p_, "Tesco");
  EXPECT_FALSE(p_.AddSecurity("TESCO", "TSCO")) << "a name held in other case";
  // Names are compared as they are stored: cut to 24 characters.
  test::AddSecurity(p_, "Associated British Foods");
  EXPECT_FALSE(p_.AddSecurity("associated british foods plc", ""));
  EXPECT_FALSE(p_.AddSecurity("", "NONE"));
  EXPECT_EQ(p_.Securities.Count(), 2);

  // The count goes into the name, so every filler is different and none can be refused as a
  // duplicate. The next add then fails for want of room alone.
  while (p_.Securities.Count() < TSecurities::kCapacity)
    test::AddSecurity(p_, "Name " + std::to_string(p_.Securities.Count()));
  EXPECT_FALSE(p_.AddSecurity("One too many", ""));
  EXPECT_EQ(p_.Securities.Count(), TSecurities::kCapacity);
}

struct RenameCase {
  const char* name;
  const char* from;
  const char* to;
  bool changed;
  std::vector<std::string> names;  // afterwards, in record order
};

class PortfolioRenameTest : public PortfolioEditsTest,
                            public testing::WithParamInterface<RenameCase> {};

// Shell is held twice, as a share (type 1) and as a fund (type 3); BP is a
// share.
TEST_P(PortfolioRenameTest, RenamesEveryExactMatchUnlessTwoWouldClash) {
  AddOfType("Shell", 1);
  AddOfType("Shell", 3);
  AddOfType("BP", 1);
  const RenameCase& c = GetParam();
  EXPECT_EQ(p_.RenameSecurity(c.from, c.to), c.changed);
  EXPECT_EQ(Names(), c.names);
}

// "Shell" to "SHELL" passes because a record does not clash with its own old name, while "BP" to
// "shell" is refused because a share already holds that name in other case. The long name is cut
// from 27 characters to 24.
INSTANTIATE_TEST_SUITE_P(
    Cases, PortfolioRenameTest,
    testing::Values(
        RenameCase{"EveryMatchRenamed",
                   "Shell",
                   "Royal Dutch Shell",
                   true,
                   {"Royal Dutch Shell", "Royal Dutch Shell", "BP"}},
        RenameCase{
            "OnlyExactNamesMatch", "shell", "Royal Dutch Shell", false, {"Shell", "Shell", "BP"}},
        RenameCase{"CaseOfItsOwnNameChanged", "Shell", "SHELL", true, {"SHELL", "SHELL", "BP"}},
        RenameCase{"ClashWithAShareOfThatName", "BP", "shell", false, {"Shell", "Shell", "BP"}},
        RenameCase{"NewNameCutBeforeComparing",
                   "BP",
                   "BP Amoco and the rest of it",
                   true,
                   {"Shell", "Shell", "BP Amoco and the rest of"}},
        RenameCase{"SameName", "BP", "BP", false, {"Shell", "Shell", "BP"}},
        RenameCase{"EmptyNewName", "BP", "", false, {"Shell", "Shell", "BP"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(PortfolioEditsTest, RenameMayGiveANameThatOnlyAnotherTypeHolds) {
  // The types differ here, so the clash that stops a share called BP from becoming "shell" does
  // not arise.
  AddOfType("Shell", 1);
  AddOfType("BP", 3);
  EXPECT_TRUE(p_.RenameSecurity("BP", "SHELL"));
  EXPECT_EQ(Names(), (std::vector<std::string>{"Shell", "SHELL"}));
}

TEST_F(PortfolioEditsTest, AddAssociatedBankFileKeepsEachFileOnce) {
  EXPECT_TRUE(p_.AddAssociatedBankFile("bank1", "Current account at the high street"));
  ASSERT_EQ(p_.BankFiles.Count(), 1);
  EXPECT_EQ(p_.BankFiles.Rec(1).FileName, "bank1");
  EXPECT_EQ(p_.BankFiles.Rec(1).Description, "Current account at the h");
  EXPECT_DOUBLE_EQ(p_.BankFiles.Rec(1).Factor, 1.0);

  EXPECT_FALSE(p_.AddAssociatedBankFile("BANK1", "Other"));
  EXPECT_EQ(p_.BankFiles.Count(), 1);
  EXPECT_EQ(p_.BankFiles.Rec(1).Description, "Current account at the h");
  EXPECT_EQ(p_.PortfolioFiles.Count(), 0) << "the Portfolio files are another list";

  for (const char* unsafe : {"", "-", "../bank2", "sub/bank2"})
    EXPECT_FALSE(p_.AddAssociatedBankFile(unsafe, "x")) << unsafe;

  // Starts at "bank2", as one file is already held, and ends with "bank20". The assertion also
  // stops the loop if an add is refused, since the count would then never reach the capacity.
  while (p_.BankFiles.Count() < TAssocFiles::kCapacity)
    ASSERT_TRUE(p_.AddAssociatedBankFile("bank" + std::to_string(p_.BankFiles.Count() + 1), ""));
  EXPECT_FALSE(p_.AddAssociatedBankFile("bank21", ""));
  EXPECT_EQ(p_.BankFiles.Count(), TAssocFiles::kCapacity);
  EXPECT_EQ(p_.BankFiles.Rec(20).FileName, "bank20");
}

}  // namespace
}  // namespace tw
