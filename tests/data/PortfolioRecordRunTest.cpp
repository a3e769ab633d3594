#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/Portfolio.h"
#include "data/PortfolioFileReader.h"
#include "data/PortfolioFileWriter.h"
#include "data/PortfolioRecordRun.h"
#include "support/PoolThreads.h"
#include "support/PortfolioGenerator.h"

namespace tw {
namespace {

struct Parsed {
  TPortfolioLoadResult result;
  std::unique_ptr<TPortfolio> p = std::make_unique<TPortfolio>();
};

Parsed ParseWith(int helpers, const std::string& bytes) {
  const test::PoolThreads threads(helpers);
  Parsed parsed;
  parsed.result = ParsePortfolio(*parsed.p, bytes);
  return parsed;
}

// Everything a read gives: its status and reason, what it dropped, and
// every record of the long sections, those beyond the counts included.
void ExpectSame(const Parsed& one, const Parsed& parts, const std::string& where) {
  ASSERT_EQ(one.result.Status.code(), parts.result.Status.code()) << where;
  ASSERT_EQ(one.result.Status.Text(), parts.result.Status.Text()) << where;
  ASSERT_EQ(one.result.Dropped, parts.result.Dropped) << where;
  ASSERT_EQ(one.result.NamesReplaced, parts.result.NamesReplaced) << where;
  ASSERT_EQ(one.p->Securities.Count(), parts.p->Securities.Count()) << where;
  for (int n = 0; n <= TSecurities::kCapacity; ++n)
    ASSERT_TRUE(one.p->Securities.Rec(n) == parts.p->Securities.Rec(n)) << where << " #" << n;
  ASSERT_EQ(one.p->Transactions.Count(), parts.p->Transactions.Count()) << where;
  for (int n = 0; n <= TTransactions::kCapacity; ++n)
    ASSERT_TRUE(one.p->Transactions.Rec(n) == parts.p->Transactions.Rec(n)) << where << " #" << n;
  ASSERT_EQ(one.p->Dividends.Count(), parts.p->Dividends.Count()) << where;
  for (int n = 0; n <= TDividends::kRoom; ++n)
    ASSERT_TRUE(one.p->Dividends.Rec(n) == parts.p->Dividends.Rec(n)) << where << " #" << n;
  ASSERT_EQ(PortfolioFileBytes(*one.p, {}).Bytes, PortfolioFileBytes(*parts.p, {}).Bytes) << where;
}

std::string FullPortfolioFile() {
  TPortfolio p;
  test::GeneratePortfolio(p, {});
  return PortfolioFileBytes(p, {}).Bytes;
}

// The full file with its transactions written twice over under a count of
// twice as many: the reader keeps as many as a portfolio holds and reads
// past the rest.
std::string WithTransactionsTwice(const std::string& bytes) {
  // The price dates stand right before the transactions' count.
  TPortfolio full;
  test::GeneratePortfolio(full, {});
  const std::string count =
      "\r\n" + full.PriceDate + "\r\n" + full.PreviousPriceDate + "\r\n2500\r\n";
  const std::size_t first = bytes.find(count) + count.size();
  // The transactions end where the line after the last one's starts; each
  // takes as many lines as the first, found by reading one.
  TPortfolio one;
  test::GeneratePortfolio(one, {.Transactions = 1, .Dividends = 0, .Securities = 1});
  TPortfolio none;
  test::GeneratePortfolio(none, {.Transactions = 0, .Dividends = 0, .Securities = 1});
  const auto lines = [](const std::string& file) {
    return static_cast<std::size_t>(std::count(file.begin(), file.end(), '\r'));
  };
  const std::size_t perRecord =
      lines(PortfolioFileBytes(one, {}).Bytes) - lines(PortfolioFileBytes(none, {}).Bytes);
  const std::size_t end = TLineEnds::StartAfterLines(bytes, first, 2500 * perRecord);
  return bytes.substr(0, first - 6) + "5000\r\n" + bytes.substr(first, end - first) +
         bytes.substr(first);
}

// A long file is read in parts on several threads: intact, with more
// transactions than a portfolio holds, and damaged anywhere in any way
// (cut, a number that does not read or is too large, a bare CR that puts
// every later line out of step, a line missing), it gives exactly what a
// read on one thread gives: the same status and reason for the first
// damage in file order, the same records read whole, nothing else.
TEST(PortfolioRecordRun, ALongFileReadInPartsGivesWhatOneThreadGives) {
  const std::string full = FullPortfolioFile();
  std::vector<std::pair<std::string, std::string>> files{{"intact", full},
                                                         {"surplus", WithTransactionsTwice(full)}};
  for (const double fraction : {0.02, 0.1, 0.25, 0.4, 0.55, 0.7, 0.85, 0.97}) {
    const std::size_t at = full.find("\r\n", static_cast<std::size_t>(fraction * full.size())) + 2;
    const std::size_t lineEnd = full.find('\r', at);
    const std::string before = full.substr(0, at), after = full.substr(at);
    const std::string rest = full.substr(lineEnd);
    const std::string where = std::to_string(fraction);
    files.emplace_back("cut at line " + where, before);
    files.emplace_back("cut inside line " + where, full.substr(0, at + 1));
    files.emplace_back("no number " + where, before + "x" + after);
    files.emplace_back("too large " + where, before + "99999999999999999999.00" + rest);
    files.emplace_back("bare CR " + where, before + after.substr(0, 1) + "\r" + after.substr(1));
    files.emplace_back("line missing " + where, before + rest.substr(2));
  }
  const Parsed surplus = ParseWith(3, files[1].second);
  ASSERT_TRUE(surplus.result.Status.ok()) << surplus.result.Status.Describe();
  ASSERT_EQ(surplus.result.Dropped, std::vector<std::string>{"2500 transactions"});
  for (const auto& [name, bytes] : files)
    ExpectSame(ParseWith(0, bytes), ParseWith(3, bytes), name);
}

}  // namespace
}  // namespace tw
