/*
 * Exercises two helpers that prepare a transaction for its dialog: one picks the Bank file to
 * propose, the other works out the holding before a consolidation. The first runs through a table
 * of modes and names; the second reuses one small portfolio and changes a copy of the
 * consolidation step by step, so each expectation builds on the edits before it.
 */
#include <gtest/gtest.h>

#include "portfolio/TransactionPrepare.h"
#include "tests/data/PortfolioTestSupport.h"

namespace tw {
namespace {

TEST(TransactionPrepare, ProposedBankFile) {
  TAssocFiles associated;
  associated.InsertFile(1);
  associated.Rec(1).FileName = "Current";
  const TAssocFiles none;
  // files is a reference, so the two association lists must outlive the table; passing a temporary
  // here would leave it dangling.
  struct Case {
    const char* what;
    int mode;
    const char* linked;
    const char* loaded;
    const TAssocFiles& files;
    const char* proposed;
  };
  const Case cases[] = {
      {"edit keeps its own", 1, "Savings", "Loaded", associated, "Savings"},
      {"delete keeps its own", 2, "Savings", "Loaded", associated, "Savings"},
      {"edit of none", 1, "", "Loaded", associated, "-"},
      {"add: the loaded Bank file", 0, "Savings", "Loaded", associated, "Loaded"},
      {"add: else the first associated", 0, "Savings", "", associated, "Current"},
      {"add: else none", 0, "Savings", "", none, "-"},
      {"sixteen characters stay whole", 1, "Sixteen chars ok", "", none, "Sixteen chars ok"},
      {"longer names are cut", 0, "", "Seventeen chars!!", none, "Seventeen chars!"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ProposedBankFile(c.mode, c.linked, c.loaded, c.files), c.proposed) << c.what;
}

TEST(TransactionPrepare, ConsolidationOldHolding) {
  TPortfolio p;
  test::AddSecurity(p, "Shell");
  // 999 matches no sum of the deals below, so a result of 999 can come only from the stored
  // holding.
  p.Securities.Rec(1).Holding = 999;
  test::AddTransaction(p, test::Deal{.code = 'B', .date = "01Mar13", .number = 100});
  test::AddTransaction(p, test::Deal{.code = 'D', .date = "02Mar13", .number = 5});
  test::AddTransaction(p, test::Deal{.code = 'S', .date = "03Mar13", .number = -30});
  const int own = test::AddTransaction(p, test::Deal{.code = 'N', .date = "04Mar13", .number = 35});
  test::AddTransaction(p, test::Deal{.code = 'B', .date = "10Mar13", .number = 1000});
  p.RebuildDateOrder();

  const TTransactionRec prepared = p.Transactions.Rec(own);
  TTransactionRec record = prepared;
  // 100 bought less 30 sold gives 70. The 5 of type D, the consolidation's own 35 and the 1000
  // bought six days later stay out.
  EXPECT_EQ(ConsolidationOldHolding(p, prepared, record, false), 70)
      << "scrip dividends do not count";

  // Moved past the later purchase, the consolidation still leaves itself out.
  record.DateText = "11Mar13";
  // The serial moves with the text, 4 + 7 = 11 March, so the two agree. The later purchase now
  // counts: 100 - 30 + 1000 = 1070.
  record.DateSerial = prepared.DateSerial + 7;
  EXPECT_EQ(ConsolidationOldHolding(p, prepared, record, false), 1070);

  record.DateText.clear();
  EXPECT_EQ(ConsolidationOldHolding(p, prepared, record, false), 999) << "no date: the holding";
  // The date is still empty here, so a missing security takes precedence over the fallback to the
  // stored holding.
  record.Security = 0;
  EXPECT_EQ(ConsolidationOldHolding(p, prepared, record, false), 0) << "no security";
}

}  // namespace
}  // namespace tw
