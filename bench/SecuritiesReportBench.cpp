// The securities list of the generated full Portfolio's 500 securities, in
// either order; grouped by type they are spread over the five default
// types, so every group is walked.
#include <benchmark/benchmark.h>

#include "data/Portfolio.h"
#include "reports/SecuritiesReport.h"
#include "support/PortfolioGenerator.h"

namespace tw {
namespace {

const TPortfolio& Full() {
  static const TPortfolio* portfolio = [] {
    auto* p = new TPortfolio;
    test::GeneratePortfolio(*p, {});
    for (int n = 1; n <= p->Securities.Count(); ++n)
      p->Securities.Rec(n).SecurityType = 1 + n % p->Instruments.Count();
    return p;
  }();
  return *portfolio;
}

void BM_SecuritiesReport(benchmark::State& state) {
  const TPortfolio& p = Full();
  TReportContent content;
  for (auto _ : state) {
    content.Clear();
    BuildSecuritiesReport(content, p, static_cast<int>(state.range(0)), {6, 16, "01Jan13"});
    benchmark::DoNotOptimize(content.BodyLines().data());
  }
}
BENCHMARK(BM_SecuritiesReport)->ArgName("order")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw
