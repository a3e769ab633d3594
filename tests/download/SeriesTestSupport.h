#pragma once
// What the tests of the series build and merge share: a Companies folder
// in a private temporary tree, series files written and read back, a
// loaded Companies file played by a table of the test's own, and a
// snapshot of the folder's bytes.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/ScriptedUiPort.h"
#include "data/CompaniesFileReading.h"
#include "data/CompaniesTestTable.h"
#include "data/CompaniesTextFile.h"
#include "download/CompaniesSeries.h"
#include "download/LoadedCompanies.h"
#include "download/MergeGauge.h"
#include "download/SeriesMerger.h"
#include "support/FaultyFileOps.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw::test {

// A merge nobody watches: nothing shown, never cancelled.
class SilentMergeGauge : public TMergeGauge {
 public:
  void SetLetter(char, int) override {}
  void SetFile(const std::string&, int) override {}
  void SetName(const std::string&, int) override {}
  bool CancelPressed() override { return false; }
  void Resume() override {}
};

// The loaded Companies file of a test: a table and a path, saved by
// writing the table there.
class FakeLoadedCompanies : public TLoadedCompanies {
 public:
  std::filesystem::path path;  // empty: no file loaded
  std::unique_ptr<TDatePrices> table = std::make_unique<TDatePrices>();
  bool modified = false;
  TStatus saveFailure;
  std::vector<std::string> log;

  bool Is(const std::filesystem::path& p) override { return !path.empty() && p == path; }
  TDatePrices& Table() override { return *table; }
  bool Modified() override { return modified; }
  void Changed() override {
    modified = true;
    log.push_back("changed");
  }
  TStatus Save() override {
    log.push_back("save");
    if (!saveFailure.ok()) return saveFailure;
    WriteBytes(path, CompaniesTextBytes({}, false, *table).Bytes);
    modified = false;
    return TStatus::Ok();
  }
};

struct SeriesFile {
  TDataFileHeader header;
  std::unique_ptr<TDatePrices> table = std::make_unique<TDatePrices>();
  TStatus status;

  // The names in record order.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int n = 1; n <= table->NameCount; ++n) names.push_back(table->Names[n].Name);
    return names;
  }
  const TDatePricesName* Find(const std::string& name) const {
    for (int n = 1; n <= table->NameCount; ++n)
      if (table->Names[n].Name == name) return &table->Names[n];
    return nullptr;
  }
};

inline SeriesFile ReadSeries(const std::filesystem::path& path) {
  SeriesFile file;
  file.status = ReadCompaniesFileImage(path, *file.table, &file.header);
  return file;
}

// A Companies file of the names (prices one per date) at path.
inline void WriteSeries(const std::filesystem::path& path, const std::vector<TTestName>& names,
                        const std::vector<std::string>& dates = {},
                        const std::string& description = {}) {
  auto table = std::make_unique<TDatePrices>();
  FillTable(*table, dates, names);
  TDataFileHeader header;
  header.Description = description;
  WriteBytes(path, CompaniesTextBytes(header, false, *table).Bytes);
}

// Every file of the folder with its bytes; folders as "<folder>".
inline std::map<std::string, std::string> FolderBytes(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    files[entry.path().filename().string()] =
        entry.is_directory() ? "<folder>" : ReadBytes(entry.path());
  return files;
}

// Merges the letter of the series with the process dying at the call
// given (from there on nothing reaches the disc; -1: never); the calls it
// made.
inline std::vector<std::string> MergeDyingAt(const TCompaniesSeries& series, int letter, int call) {
  FaultyFileOps ops;
  ops.failFrom = call;
  ops.failCount = -1;
  ScopedFileOps scoped(ops);
  SilentMergeGauge gauge;
  (void)TSeriesMerger(series, gauge).Merge(letter);
  return ops.calls;
}

// The merge's own folder that the first death of a merge of the letter
// leaving fileName there leaves; fixture lays the Companies folder out
// again before each merge. Empty when no death leaves it.
inline std::filesystem::path KilledMergeLeaving(const TCompaniesSeries& series, int letter,
                                                const std::string& fileName,
                                                const std::function<void()>& fixture) {
  fixture();
  const int calls = static_cast<int>(MergeDyingAt(series, letter, -1).size());
  for (int call = 0; call < calls; ++call) {
    fixture();
    (void)MergeDyingAt(series, letter, call);
    for (const auto& entry : std::filesystem::directory_iterator(series.Folder()))
      if (entry.is_directory() && std::filesystem::exists(entry.path() / fileName))
        return entry.path();
  }
  return {};
}

// A Companies folder in a private tree, with the program's state put back
// afterwards and the messages scripted.
class SeriesTestBase : public ::testing::Test {
 protected:
  SeriesTestBase() {
    MiscDown.UpdateByCode = false;
    MiscOper.Backup = false;
    std::filesystem::create_directories(folder);
  }

  std::filesystem::path PathOf(const std::string& fileName) const { return folder / fileName; }
  std::vector<std::string> Headings() const {
    std::vector<std::string> headings;
    for (const MessageRequest& message : ui.messages) headings.push_back(message.heading);
    return headings;
  }

  ProgramStateGuard state;
  ScriptedUiPort ui;
  TempDir temp;
  std::filesystem::path folder = temp / "companies";
  TCompaniesSeries series{folder, "orvanite", "pr7"};
  FakeLoadedCompanies loaded;
};

}  // namespace tw::test
