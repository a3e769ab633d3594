// What the file saver's save path (folder check, read-only check, one
// staging file, flush, rename, backup rotation, the current-file record)
// adds over the safe writer alone writing the same bytes with a backup.
// The document's bytes are made once, before either runs, so their
// production is measured apart (PortfolioBench's BM_SaveBytes).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "base/CurrentFile.h"
#include "base/Documents.h"
#include "base/SafeFile.h"
#include "base/SafeSave.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileWriter.h"
#include "services/FileSaver.h"
#include "settings/OptOperation.h"
#include "support/PortfolioGenerator.h"

namespace {

using namespace tw;
namespace fs = std::filesystem;

// A full Portfolio's file, purchases, sales and dividends as a user keeps
// them.
const std::string& Bytes() {
  static const std::string bytes = [] {
    TPortfolio portfolio;
    test::GeneratePortfolio(portfolio, {});
    return PortfolioFileBytes(portfolio, {}).Bytes;
  }();
  return bytes;
}

class FixedDocuments : public TDocuments {
 public:
  TLoadedFile Load(int, const std::string&, bool) override { return {}; }
  void KeepWhatWasRead(int) override {}
  TFileBytes Bytes(int) override { return {TStatus::Ok(), ::Bytes()}; }
  void Clear(int) override {}
  void CopySecuritiesToCompanies() override {}
  int LinkedBankFileCount() override { return 0; }
  void LinkBankFile(const std::string&, const std::string&) override {}
};

fs::path Folder() {
  const fs::path folder = fs::temp_directory_path() / "tw6-saver-bench";
  fs::create_directories(folder);
  return folder;
}

void BM_WriteSafelyWithBackup(benchmark::State& state) {
  const fs::path target = Folder() / "Bench.ac7";
  const fs::path backup = Folder() / "Bench.acx";
  for (auto _ : state) benchmark::DoNotOptimize(WriteFileSafely(target, Bytes(), backup).ok());
  fs::remove_all(Folder());
  state.SetBytesProcessed(state.iterations() * Bytes().size());
}
BENCHMARK(BM_WriteSafelyWithBackup)->Unit(benchmark::kMicrosecond);

void BM_FileSaverSave(benchmark::State& state) {
  FixedDocuments documents;
  TFileSaver saver(
      {[&] { return &documents; }, [](int) {}, [](int, const std::string&, bool) {}, [] {}});
  MiscOper.Backup = true;
  TCurrentFile file;
  file.Path = (Folder() / "Bench.ac7").string();
  file.Name = "Bench";
  MakeCurrent(fkPortfolio, file);
  for (auto _ : state) {
    MarkCurrentModified(fkPortfolio);
    benchmark::DoNotOptimize(saver.SaveFileInRun(fkPortfolio, false));
  }
  fs::remove_all(Folder());
  state.SetBytesProcessed(state.iterations() * Bytes().size());
}
BENCHMARK(BM_FileSaverSave)->Unit(benchmark::kMicrosecond);

}  // namespace
