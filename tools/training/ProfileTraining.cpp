// The training run of the build's profile-guided optimisation: what a user
// does most with the files, on files shaped like a user's (but not the
// benchmarks' own), so that the compiler learns which way the file readers,
// writers and holding totals mostly go. It runs once per build of the
// instrumented libraries; the counts it leaves are the profile.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "base/DateSerial.h"
#include "base/SafeFile.h"
#include "data/Companies.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileReader.h"
#include "data/PortfolioFileWriter.h"
#include "data/SelectedList.h"
#include "data/ShareTotals.h"
#include "support/CompaniesGenerator.h"
#include "support/PortfolioGenerator.h"

namespace {

using namespace tw;

bool Fail(const char* what) {
  std::fprintf(stderr, "training run: %s\n", what);
  return false;
}

// Saving and opening a Portfolio, then its reports' holding totals over a
// tax year and at a date.
bool TrainPortfolio(const test::TPortfolioShape& shape, const std::filesystem::path& file) {
  TPortfolio made;
  test::GeneratePortfolio(made, shape);
  TShareTotals(made).ComputeAll(THoldingDates{});
  const std::string bytes = PortfolioFileBytes(made, {}).Bytes;
  if (!WriteFileSafely(file, bytes).ok()) return Fail("cannot write a Portfolio file");
  TPortfolio loaded;
  for (int pass = 0; pass < 3; ++pass)
    if (!LoadPortfolioFile(loaded, file).Status.ok()) return Fail("cannot load a Portfolio file");
  if (!ParsePortfolio(loaded, bytes).Status.ok()) return Fail("cannot read a Portfolio");
  TShareTotals totals(loaded);
  totals.ComputeAll(THoldingDates{DateTextToSerial("05Apr12"), DateTextToSerial("06Apr11")});
  totals.ComputeAll(THoldingDates{DateTextToSerial("31Dec10")});
  return !PortfolioFileBytes(loaded, {}).Bytes.empty() || Fail("cannot save a Portfolio");
}

// Three years of trading days, as a full Companies file holds.
constexpr int kCompaniesDates = 780;

// Saving and opening Companies files, with and without the re-sort on load.
bool TrainCompanies(int names, bool resort, const std::filesystem::path& file) {
  const std::string bytes =
      test::GenerateCompaniesBytes(names, kCompaniesDates, resort, 7919 + names);
  if (!WriteFileSafely(file, bytes).ok()) return Fail("cannot write a Companies file");
  auto companies = std::make_unique<TCompanies>();
  TSelectedList lists;
  for (int pass = 0; pass < 3; ++pass)
    if (!companies->Load(file, lists).Status.ok()) return Fail("cannot load a Companies file");
  return true;
}

}  // namespace

// Argument: a folder for the files it writes.
int main(int argc, char** argv) {
  if (argc != 2) {
    Fail("give a folder for its files");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  bool ok = true;
  std::uint64_t seed = 1000;
  for (int transactions : {250, 2500})
    for (int traded : {500, 50, 10, 1})
      ok = ok && TrainPortfolio({transactions, transactions, 500, traded, ++seed},
                                folder / "Training.ac7");
  for (int names : {50, 500})
    for (bool resort : {false, true})
      ok = ok && TrainCompanies(names, resort, folder / "Training.pr7");
  return ok ? 0 : 1;
}
