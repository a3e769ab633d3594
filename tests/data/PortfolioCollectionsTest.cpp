#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>
#include <vector>

#include "PortfolioTestSupport.h"
#include "data/Portfolio.h"

namespace tw {
namespace {

using test::AddSecurity;
using test::AddTransaction;
using test::Deal;

std::vector<int> Table(const TSecurities& securities, int t) {
  return securities.Order(t).Entries(securities.Count());
}

TEST(PortfolioSecurities, InsertAndDeleteKeepEveryOrderTableInStep) {
  TPortfolio p;
  for (const char* name : {"Alpha", "Beta", "Gamma"}) AddSecurity(p, name);

  p.Securities.InsertSecurity(1);
  for (int t = 1; t <= 3; ++t) EXPECT_EQ(Table(p.Securities, t), (std::vector<int>{4, 1, 2, 3}));
  EXPECT_EQ(p.Securities.Rec(4).PriceUnit, 100);  // a cleared record

  p.Securities.DeleteSecurity(2);
  for (int t = 1; t <= 3; ++t) {
    EXPECT_EQ(Table(p.Securities, t), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(p.Securities.Order(t).At(4), 4) << "position beyond the count holds its own number";
  }
  EXPECT_EQ(p.Securities.Rec(2).Name, "Gamma");
  EXPECT_EQ(p.Securities.Rec(4).Name, "");

  p.Securities.DeleteSecurity(9);  // outside 1..count: nothing
  EXPECT_EQ(p.Securities.Count(), 3);
}

TEST(PortfolioSecurities, FullCollectionRefusesInsert) {
  TSecurities securities;
  for (int i = 0; i < TSecurities::kCapacity + 3; ++i) securities.InsertSecurity(1);
  EXPECT_EQ(securities.Count(), TSecurities::kCapacity);
}

TEST(PortfolioSecurities, SortsAscendingRepeatablyAndFollowsTheTrackedRecord) {
  TPortfolio p;
  AddSecurity(p, "delta", "D1");
  AddSecurity(p, "Alpha", "Z9");
  AddSecurity(p, "charlie", "A5");
  TSecurities& s = p.Securities;

  int pos = 1;  // record 1, "delta"
  s.SortOrder(1, pos);
  EXPECT_EQ(Table(s, 1), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(pos, 3);

  s.SortState(3).Letter = 'C';
  for (int run = 0; run < 2; ++run) {  // choosing the same sort again keeps the order
    int tracked = 1;
    s.SortOrder(3, tracked);
    EXPECT_EQ(Table(s, 3), (std::vector<int>{3, 1, 2}));
    EXPECT_FALSE(s.SortState(3).Descending);
  }

  s.SortState(2).Letter = 'M';
  int ignored = 1;
  s.SortOrder(2, ignored);
  EXPECT_EQ(Table(s, 2), (std::vector<int>{1, 2, 3})) << "manual order is left alone";
}

TEST(PortfolioSecurities, LookUpsIgnoreCaseAndTheRecordBeingEdited) {
  TPortfolio p;
  AddSecurity(p, "Shell", "SHEL");
  const int bp = AddSecurity(p, "BP", "BP.");
  p.Securities.Rec(bp).SecurityType = 2;

  EXPECT_EQ(p.Securities.FindByName("shell", ""), 1);
  EXPECT_EQ(p.Securities.FindByCode("bp.", ""), 2);
  EXPECT_TRUE(p.Securities.NameUsedElsewhere("SHELL", "BP"));
  EXPECT_FALSE(p.Securities.NameUsedElsewhere("Shell", "shell")) << "its own name";
  EXPECT_FALSE(p.Securities.CodeUsedElsewhere("NONE", ""));

  // A name may repeat under another type of security.
  EXPECT_TRUE(p.Securities.NameUsedWithType("bp", 2, 1, ""));
  EXPECT_FALSE(p.Securities.NameUsedWithType("bp", 1, 1, ""));
  EXPECT_FALSE(p.Securities.NameUsedWithType("BP", 2, 2, "BP")) << "editing BP itself";
  EXPECT_TRUE(p.Securities.NameUsedWithType("BP", 2, 1, "BP")) << "moving another BP onto type 2";
}

TEST(PortfolioTransactions, InsertDeleteAndDeleteForSecurityRenumber) {
  TPortfolio p;
  for (int s : {1, 2, 3, 2}) AddTransaction(p, Deal{.security = s, .date = "01Jan13"});
  p.Transactions.InsertTransaction(1);
  EXPECT_EQ(p.Transactions.Order(1).Entries(5), (std::vector<int>{5, 1, 2, 3, 4}));

  p.Transactions.DeleteTransaction(5);
  p.Transactions.DeleteForSecurity(2);
  ASSERT_EQ(p.Transactions.Count(), 2);
  EXPECT_EQ(p.Transactions.Rec(1).Security, 1);
  EXPECT_EQ(p.Transactions.Rec(2).Security, 2) << "security 3 moved down to 2";
  EXPECT_EQ(p.Transactions.Order(1).Entries(2), (std::vector<int>{1, 2}));
  EXPECT_EQ(p.Transactions.CountForSecurity(2), 1);
}

TEST(PortfolioTransactions, ValidTypeKnowsEveryCode) {
  for (char c : std::string("BSCRLPDNFATtMQXEeKk")) EXPECT_EQ(TTransactions::ValidType(c), c);
  for (char c : {'Z', 'b', ' ', '\0'}) EXPECT_EQ(TTransactions::ValidType(c), '?');
}

TEST(PortfolioTransactions, NumberHeldBeforeSkipsTheRecordsOwnDay) {
  TPortfolio p;
  AddSecurity(p, "Shell");
  AddSecurity(p, "BP");
  AddTransaction(p, Deal{.code = 'B', .date = "01Mar13", .number = 100});
  AddTransaction(p, Deal{.security = 2, .code = 'B', .date = "02Mar13", .number = 7});
  AddTransaction(p, Deal{.code = 'L', .date = "03Mar13", .number = -40});
  AddTransaction(p, Deal{.code = 'S', .date = "04Mar13", .number = -30});
  AddTransaction(p, Deal{.code = 'P', .date = "05Mar13", .number = 20});
  AddTransaction(p, Deal{.code = 'B', .date = "10Mar13", .number = 5, .time = 900});
  const int sale =
      AddTransaction(p, Deal{.code = 'S', .date = "10Mar13", .number = -10, .time = 1400});
  AddTransaction(p, Deal{.code = 'B', .date = "11Mar13", .number = 1000});
  p.RebuildDateOrder();
  const TTransactionRec& record = p.Transactions.Rec(sale);

  EXPECT_EQ(p.Transactions.NumberHeldBefore(record, false), 70)
      << "the morning purchase of the same day does not count";
  EXPECT_EQ(p.Transactions.NumberHeldBefore(record, true), 75);

  TTransactionRec consolidated = record;
  AddTransaction(p, Deal{.code = 'N', .date = "06Mar13", .number = 35});
  p.RebuildDateOrder();
  EXPECT_EQ(p.Transactions.NumberHeldBefore(consolidated, false), 35);
}

// The date order written out plainly: records sorted by `earlier` (record
// order breaking ties), then on each day each security's sales moved behind
// its other transactions, into the places that security holds that day.
template <typename Earlier>
std::vector<int> PlainDateOrder(const TTransactions& transactions, Earlier earlier) {
  std::vector<int> order(transactions.Count());
  for (int n = 1; n <= transactions.Count(); ++n) order[n - 1] = n;
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return earlier(transactions.Rec(a), transactions.Rec(b)); });
  const auto day = [&](size_t i) { return transactions.Rec(order[i]).DateSerial; };
  const auto security = [&](size_t i) { return transactions.Rec(order[i]).Security; };
  for (size_t first = 0, last = 0; first < order.size(); first = last) {
    while (last < order.size() && day(last) == day(first)) ++last;
    for (int s = 0; s <= 3; ++s) {
      std::vector<size_t> places;
      std::vector<int> others, sales;
      for (size_t i = first; i < last; ++i) {
        if (security(i) != s) continue;
        places.push_back(i);
        (transactions.Rec(order[i]).TransType == 'S' ? sales : others).push_back(order[i]);
      }
      others.insert(others.end(), sales.begin(), sales.end());
      for (size_t k = 0; k < places.size(); ++k) order[places[k]] = others[k];
    }
  }
  return order;
}

TEST(PortfolioTransactions, DateOrdersMatchAPlainSortOnCrowdedDays) {
  std::mt19937_64 random(7);
  const auto pick = [&random](int n) { return static_cast<int>(random() % n); };
  const std::string days[] = {"01Mar13", "02Mar13", "03Mar13"};
  for (int portfolio = 0; portfolio < 200; ++portfolio) {
    TPortfolio p;
    for (const char* name : {"S1", "S2", "S3"}) AddSecurity(p, name);
    const int count = 1 + pick(40);
    for (int n = 0; n < count; ++n) {
      // Security 0 stands for one that is missing.
      AddTransaction(p, Deal{.security = pick(4),
                             .code = "BSSCN"[pick(5)],
                             .date = days[pick(3)],
                             .number = 1,
                             .time = 900 * pick(3)});
    }
    SCOPED_TRACE(portfolio);

    p.RebuildDateOrder();
    EXPECT_EQ(
        p.Transactions.Order(2).Entries(count),
        PlainDateOrder(p.Transactions, [](const TTransactionRec& a, const TTransactionRec& b) {
          return std::tie(a.DateSerial, a.Time) < std::tie(b.DateSerial, b.Time);
        }));

    // Sorted by date for display after a sort by name: ties go by name,
    // which here is the order of the security numbers.
    int pos = 1;
    for (char letter : {'A', 'D'}) {
      p.Transactions.Sort.Letter = letter;
      p.SortTransactions(1, pos);
    }
    EXPECT_EQ(
        p.Transactions.Order(1).Entries(count),
        PlainDateOrder(p.Transactions, [](const TTransactionRec& a, const TTransactionRec& b) {
          return std::tie(a.DateSerial, a.Security) < std::tie(b.DateSerial, b.Security);
        }));
  }
}

TEST(PortfolioTransactions, PassNameToLaterChangeFindsTheNextChangeInDateOrder) {
  TPortfolio p;
  AddSecurity(p, "New name");
  AddTransaction(p, Deal{.code = 'X', .date = "01Jun14"});
  AddTransaction(p, Deal{.code = 'X', .date = "01Jan14"});
  p.RebuildDateOrder();

  EXPECT_TRUE(p.Transactions.PassNameToLaterChange(1, DateTextToSerial("01Dec13"), "Old", "OLD"));
  EXPECT_EQ(p.Transactions.Rec(2).OtherName, "Old");
  EXPECT_EQ(p.Transactions.Rec(2).OtherCode, "OLD");
  EXPECT_EQ(p.Transactions.Rec(1).OtherName, "");
  EXPECT_FALSE(p.Transactions.PassNameToLaterChange(1, DateTextToSerial("01Jun14"), "X", "Y"));
}

TEST(PortfolioDividends, TrimDropsTheOldestAndCountsThoseBeforeTheDeleteDate) {
  TPortfolio p;
  AddSecurity(p, "Shell");
  TDividends& d = p.Dividends;
  for (int i = 0; i < TDividends::kCapacity; ++i) test::AddDividend(p, 1, "05May13", 1.0);
  test::AddDividend(p, 1, "01Jan10", 2.0);  // the one extra place
  EXPECT_EQ(d.Count(), TDividends::kRoom);
  d.InsertDividend(1);
  EXPECT_EQ(d.Count(), TDividends::kRoom) << "no room beyond the extra place";

  d.DeleteBeforeSerial = DateTextToSerial("01Jan13");
  d.TrimToCapacity();
  EXPECT_EQ(d.Count(), TDividends::kCapacity);
  for (int n = 1; n <= d.Count(); ++n) ASSERT_EQ(d.Rec(n).DateText, "05May13");
  EXPECT_EQ(d.CountBeforeDelete, 0);
  d.Rec(3).DateSerial = DateTextToSerial("01Jun12");
  EXPECT_EQ(d.CountBeforeDeleteDate(), 1);
}

TEST(PortfolioDividends, OrdinaryTotalCountsOrdinaryDividendsOnly) {
  TPortfolio p;
  AddSecurity(p, "Shell");
  const int ordinary = test::AddDividend(p, 1, "05May13", 10.0);
  const int scrip = test::AddDividend(p, 1, "05May13", 99.0);
  p.Dividends.Rec(ordinary).ForeignNet = 2.5;
  p.Dividends.Rec(scrip).Kind = 'C';
  p.Dividends.AddToOrdinaryTotal(ordinary);
  p.Dividends.AddToOrdinaryTotal(scrip);
  EXPECT_DOUBLE_EQ(p.Dividends.OrdinaryTotal, 12.5);
  p.Dividends.SubtractFromOrdinaryTotal(ordinary);
  EXPECT_DOUBLE_EQ(p.Dividends.OrdinaryTotal, 0);
}

TEST(PortfolioTypes, DefaultsAndNameChecks) {
  TInstruments types;
  EXPECT_EQ(types.Count(), 0);
  types.InstallDefaultTypes();
  ASSERT_EQ(types.Count(), 5);
  const TInstrumentRec& gilt = types.Rec(4);
  EXPECT_EQ(gilt.Name, "Gilt");
  EXPECT_EQ(gilt.BuyInPence, 0);
  EXPECT_EQ(gilt.PriceUnit, 1);
  EXPECT_EQ(types.Rec(5).DividendTaxRate, 4);
  EXPECT_EQ(types.Rec(2).CGTScale, 2);
  EXPECT_TRUE(types.NameUsedElsewhere("nisa", "Share"));
  EXPECT_FALSE(types.NameUsedElsewhere("NISA", "nisa"));

  int pos = 1;
  types.Sort.Letter = 'A';
  types.SortTypes(pos);
  EXPECT_EQ(types.Order().Entries(5), (std::vector<int>{2, 4, 5, 1, 3}));
  EXPECT_EQ(pos, 4) << "\"Share\" is fourth by name";
}

TEST(PortfolioAssocFiles, SortByNameAndFindTheCurrentFileAgain) {
  TAssocFiles files;
  for (const char* name : {"zeta", "Alpha", "beta"}) {
    files.InsertFile(files.Count() + 1);
    files.Rec(files.Count()).FileName = name;
  }
  int pos = 1;
  files.SortFiles(pos);
  EXPECT_EQ(files.Rec(1).FileName, "Alpha");
  EXPECT_EQ(files.Rec(2).FileName, "beta");
  EXPECT_EQ(pos, 3);
  EXPECT_TRUE(files.NameUsedElsewhere("ZETA", "alpha"));
  files.DeleteFile(1);
  EXPECT_EQ(files.Rec(1).FileName, "beta");
  EXPECT_DOUBLE_EQ(files.Rec(3).Factor, 1.0);
}

TEST(PortfolioSortState, FlagLineReadingRules) {
  TPortfolioSortState state;
  EXPECT_EQ(state.FlagLine(), std::string("M\0\0NN", 5)) << "letters never set";

  EXPECT_FALSE(state.ReadFlagLine(std::string("A\0DYY", 5)));
  EXPECT_EQ(state.Letter, 'A');
  EXPECT_EQ(state.LastLetter, 'D');
  EXPECT_FALSE(state.Descending) << "descending order is never allowed";

  EXPECT_FALSE(state.ReadFlagLine(""));
  EXPECT_EQ(state.Letter, 'M');
  EXPECT_EQ(state.LastLetter, 'D') << "bytes beyond the line keep their value";
  EXPECT_TRUE(state.ReadFlagLine("CS"));
  EXPECT_FALSE(state.ReadFlagLine("AN"));
  EXPECT_FALSE(state.ReadFlagLine("S"));
  EXPECT_TRUE(state.ReadLetterOfFlagLine("DADNS"));
  EXPECT_EQ(state.Letter, 'D');
}

// A save writes each flag line as it was read until a sort changes the
// letters; a line written anew never holds a zero byte that the line read
// did not (the transactions' line, of which only the letter is read, was
// written back as "D", 0, 0, "NN").
TEST(PortfolioSortState, AFlagLineIsWrittenAsReadUntilASortChangesIt) {
  enum Read { Whole, LetterOnly };
  struct Case {
    Read read;
    std::string line;
    char sortBy;  // 0: no sort
    bool tie;
    std::string written;
  };
  const Case cases[] = {
      {LetterOnly, "DADNN", 0, true, "DADNN"},
      {Whole, "DADNN", 0, true, "DADNN"},
      {Whole, std::string("A\0DYY", 5), 0, false, std::string("A\0DYY", 5)},
      {Whole, "AN", 0, false, "AN"},
      {Whole, "", 0, false, ""},
      {LetterOnly, "DADNN", 'D', true, "DADNN"},  // sorted by the letter it asks for
      {LetterOnly, "DADNN", 'R', true, "RARNN"},
      {Whole, "DADNN", 'A', true, "ADANN"},
      {Whole, "AN", 'C', false, "CMCNN"},
      {Whole, std::string("M\0\0NN", 5), 'C', false, std::string("C\0CNN", 5)},
      {Whole, "CS", 'C', false, "CMCNN"},  // a line asking for a sort is not kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.read << " [" << c.line << "] " << c.sortBy);
    TPortfolioSortState state;
    if (c.read == LetterOnly)
      state.ReadLetterOfFlagLine(c.line);
    else
      state.ReadFlagLine(c.line);
    if (c.sortBy) {
      state.Letter = c.sortBy;
      state.BeginSort(c.tie);
    }
    EXPECT_EQ(state.FlagLine(), c.written);
  }
}

TEST(PortfolioSortState, NewLetterSetsTheTieKeyOfTransactionsAndDividends) {
  TPortfolioSortState state;
  state.Letter = 'A';
  state.BeginSort(true);
  EXPECT_EQ(state.PreviousLetter, 'D');
  state.Letter = 'R';
  state.BeginSort(true);
  EXPECT_EQ(state.PreviousLetter, 'A');
  EXPECT_EQ(state.LastLetter, 'R');
  state.PreviousLetter = 'D';
  state.BeginSort(true);  // the same letter again keeps the tie key
  EXPECT_EQ(state.PreviousLetter, 'D');
}

}  // namespace
}  // namespace tw
