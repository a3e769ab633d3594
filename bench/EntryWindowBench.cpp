// The entry windows on the offscreen platform: filling the visible rows
// costs the same whatever the number of records behind them, and a sort
// of 500 securities with the refill and a paint of the grid stays within
// one frame (16 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>

#include "BenchWidgets.h"
#include "base/Globals.h"
#include "controls/ui/DataGrid.h"
#include "controls/ui/EntryWindow.h"
#include "data/Portfolio.h"
#include "portfolio/ui/EnterSecurities.h"

namespace tw::bench {
namespace {

// A record list of the transactions' size: n records of six columns.
class Records : public TEntryWindowModel {
 public:
  explicit Records(int count) : TEntryWindowModel(1), count_(count) {}
  int Count() const override { return count_; }
  int Capacity() const override { return 2500; }
  std::vector<TEntryColumn> Columns() const override {
    return {{"Security", 24, 'L', 'A', ""}, {"Date", 9, 'C', 'D', ""},  {"Type", 6, 'L', 0, ""},
            {"Price", 13, 'C', 0, ""},      {"Number", 13, 'C', 0, ""}, {"Amount", 13, 'C', 0, ""}};
  }
  TEntryCells RowCells(int pos) const override {
    const std::string n = std::to_string(pos);
    return {"Security " + n, "01Jan20", "   B", n + ".125", n + "0", n + "00.00"};
  }
  char SortLetter() const override { return 'M'; }
  void SetSortLetter(char) override {}
  void SortKeeping(int&) override {}
  void Exchange(int&, int) override {}
  bool ResortDue() const override { return false; }
  TEntryWarning FullWarning() const override { return {}; }
  bool AddRecordAt(int) override { return false; }
  bool EditRecordAt(int) override { return false; }
  bool ConfirmDeleteAt(int) override { return false; }
  void DeleteRecordAt(int) override {}

 private:
  int count_;
};

template <class Window>
void ShowAsMaximised(Window& window) {
  window.resize(1024, 700);
  window.show();
  window.RefreshFromDocument();
  QApplication::processEvents();
}

void FillScreen(benchmark::State& state) {
  TEntryWindow window(std::make_unique<Records>(static_cast<int>(state.range(0))), 102, 0,
                      "Enter Transactions", {TEntryWindow::btAdd});
  ShowAsMaximised(window);
  window.Grid().GoToRecord(static_cast<int>(state.range(0)) / 2);
  for (auto _ : state) window.Model().FillVisibleRows();
  state.counters["rows"] = window.Grid().RowCount();
}
BENCHMARK(FillScreen)->ArgName("records")->Arg(25)->Arg(2500)->Unit(benchmark::kMicrosecond);

// Names in no order, codes in another.
void FillSecurities(TPortfolio& portfolio, int count) {
  portfolio.Clear();
  unsigned seed = 12345;
  for (int n = 1; n <= count; ++n) {
    seed = seed * 1103515245 + 12345;
    portfolio.Securities.InsertSecurity(n);
    TSecurityRec& security = portfolio.Securities.Rec(n);
    security.Name = "Company " + std::to_string(seed % 100000) + " plc";
    security.Code = std::to_string((seed >> 8) % 100000) + ".L";
  }
}

// Each sort starts from the order of the other key, as a user's next
// sort does.
void SortAndRefillSecurities(benchmark::State& state) {
  TPortfolio portfolio;
  FillSecurities(portfolio, 500);
  TEnterSecurities window(portfolio);
  ShowAsMaximised(window);
  TPaintCounter counter(&window.Grid());
  for (auto _ : state) {
    state.PauseTiming();
    window.Model().SortBy('C');
    state.ResumeTiming();
    window.Model().SortBy('A');
    window.Grid().repaint();
  }
  if (counter.Paints < state.iterations()) state.SkipWithError("the grid was not painted");
}
BENCHMARK(SortAndRefillSecurities)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw::bench

int main(int argc, char** argv) { return tw::bench::RunWithApplication(argc, argv); }
