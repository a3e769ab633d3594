#include "data/ShareTotalsDividends.h"

#include <algorithm>

#include "data/Dividends.h"

namespace tw {

TShareTotalsDividends::TShareTotalsDividends(const TDividends& dividends, int first, int last)
    : first_(first), start_(std::max(last - first + 2, 1)), total_(std::max(last - first + 1, 0)) {
  // Each dividend read once (they lie far apart in memory), then placed in
  // its security's block and put in date order there.
  struct Placed {
    std::size_t block;
    Paid paid;
  };
  std::vector<Placed> placed;
  placed.reserve(dividends.Count());
  for (int d = 1; d <= dividends.Count(); ++d) {
    const TDividendRec& dividend = dividends.Rec(d);
    const int n = dividend.Security;
    if (n < first || n > last) continue;
    const auto block = static_cast<std::size_t>(n - first);
    placed.push_back({block, {dividend.DateSerial, dividend.Gross(), 0}});
    ++start_[block + 1];
  }
  for (std::size_t block = 1; block < start_.size(); ++block) start_[block] += start_[block - 1];
  paid_.resize(start_.back());
  std::vector<std::size_t> next(start_.begin(), start_.end() - 1);
  for (const Placed& entry : placed) paid_[next[entry.block]++] = entry.paid;
  for (std::size_t block = 0; block < total_.size(); ++block) {
    const auto begin = paid_.begin() + start_[block];
    const auto end = paid_.begin() + start_[block + 1];
    std::sort(begin, end, [](const Paid& a, const Paid& b) { return a.Date < b.Date; });
    for (auto it = begin; it != end; ++it) {
      it->Before = total_[block];
      total_[block] += it->Gross;
    }
  }
}

double TShareTotalsDividends::PaidBetween(int n, double after, double upTo, TCursor& cursor) const {
  const std::size_t block = static_cast<std::size_t>(n - first_);
  if (n < first_ || block >= total_.size()) return 0;
  const std::size_t begin = start_[block];
  const std::size_t end = start_[block + 1];
  if (!cursor.set_) {
    const auto byDate = [&](double date) {
      return static_cast<std::size_t>(std::ranges::upper_bound(paid_.begin() + begin,
                                                               paid_.begin() + end, date, {},
                                                               &Paid::Date) -
                                      paid_.begin());
    };
    cursor = {};
    cursor.set_ = true;
    cursor.from_ = byDate(after);
    cursor.to_ = byDate(upTo);
  }
  cursor.from_ = FirstAfter(begin, end, after, cursor.from_);
  // Nothing is paid in a period that ends before it begins.
  cursor.to_ = std::max(cursor.from_, FirstAfter(begin, end, upTo, cursor.to_));
  const auto before = [&](std::size_t at) { return at == end ? total_[block] : paid_[at].Before; };
  return before(cursor.to_) - before(cursor.from_);
}

std::size_t TShareTotalsDividends::FirstAfter(std::size_t begin, std::size_t end, double date,
                                              std::size_t guess) const {
  std::size_t at = std::clamp(guess, begin, end);
  while (at > begin && paid_[at - 1].Date > date) --at;
  while (at < end && paid_[at].Date <= date) ++at;
  return at;
}

}  // namespace tw
