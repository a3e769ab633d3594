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

TShareTotalsDividends::TWalk TShareTotalsDividends::Of(int n) const {
  const std::size_t block = static_cast<std::size_t>(n - first_);
  if (n < first_ || block >= total_.size()) return {};
  return {std::span(paid_).subspan(start_[block], start_[block + 1] - start_[block]),
          total_[block]};
}

}  // namespace tw
