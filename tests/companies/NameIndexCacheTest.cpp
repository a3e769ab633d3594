// The names index and the name check take a Companies file's latest prices
// from what was kept of it only while the file is still the one they were
// read from; a build at an earlier date reads the files, and a damaged
// file of kept prices on disc is ignored and replaced.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <mutex>
#include <set>

#include "base/FileOps.h"
#include "base/Globals.h"
#include "base/ScriptedUiPort.h"
#include "companies/CompSwitch.h"
#include "companies/CompSwitchFakes.h"
#include "companies/NameCheckReading.h"
#include "data/CompaniesTestTable.h"
#include "data/CompaniesTextFile.h"
#include "data/LatestPricesCache.h"
#include "data/PriceDataList.h"
#include "data/SelectedList.h"
#include "services/GenSwitch.h"
#include "settings/OptDownload.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// The system's calls, noting the name of every file opened for reading.
class OpenedFiles : public FileOps {
 public:
  int OpenForReading(const fs::path& path, int& fd, FileInfo* info) override {
    if (path.extension() == ".pr7") {
      const std::lock_guard lock(mutex_);
      names_.insert(path.filename().string());
    }
    return FileOps::OpenForReading(path, fd, info);
  }
  // The names opened since the last call.
  std::set<std::string> Take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(names_, {});
  }

 private:
  std::mutex mutex_;
  std::set<std::string> names_;
};

class NoProgress : public TCheckProgress {
 public:
  void SetMaximum(int) override {}
  void SetFileName(const std::string&) override {}
  void StepProgress() override {}
  void SetProgress(int) override {}
  bool Cancelled() override { return false; }
};

// A Companies document with its controller, and the kept latest prices as
// one run of the program starts with them: read from cacheFile (none when
// empty). The clock stands an hour on, so that files written by the test
// count as long settled.
struct TRun {
  explicit TRun(const fs::path& cacheFile = {}) {
    KeptLatestPrices().KeepOnDisc(cacheFile);
    KeptLatestPrices().Clock = [] {
      return std::chrono::duration_cast<std::chrono::nanoseconds>(
                 (std::chrono::system_clock::now() + std::chrono::hours(1)).time_since_epoch())
          .count();
    };
  }
  ~TRun() {
    KeptLatestPrices().KeepOnDisc({});
    KeptLatestPrices().Clock = nullptr;
  }
  TGenSwitch gen;
  FakeCompWindows windows;
  TCompanies companies;
  TCompSwitch comp{gen, companies, windows};
  TSelectedList lists;
};

class NameIndexCacheTest : public ::testing::Test {
 protected:
  NameIndexCacheTest() {
    NamesIndex().Clear();
    MiscDown.UpdateByCode = false;
    DataPaths[fkCompanies] = folder.path().string();
    for (const char* name : {"Alpha", "Beta", "Gamma"}) Write(name, 30);
  }
  ~NameIndexCacheTest() override { NamesIndex().Clear(); }

  // The file of one name, priced 10, 20 and `last` on three dates; more
  // names make the file larger.
  static std::string Bytes(const std::string& name, double last, int names = 1) {
    std::vector<TTestName> entries = {{name, name.substr(0, 2), {10, 20, last}}};
    for (int n = 1; n < names; ++n) entries.push_back({name + std::to_string(n), "", {1, 2, 3}});
    TDatePrices table;
    FillTable(table, {"02Jan20", "03Jan20", "06Jan20"}, entries);
    return CompaniesTextBytes({}, false, table).Bytes;
  }
  fs::path PathOf(const std::string& name) const { return folder / (name + ".pr7"); }
  void Write(const std::string& name, double last) { WriteBytes(PathOf(name), Bytes(name, last)); }

  static double PriceOf(const std::string& name) {
    const int i = NamesIndex().IndexOfName(name);
    return i < 0 ? -1 : NamesIndex().PriceAt(i);
  }
  static std::string DateOf(const std::string& name) {
    const int i = NamesIndex().IndexOfName(name);
    return i < 0 ? "" : NamesIndex().DateAt(i);
  }

  ProgramStateGuard state;
  ScriptedUiPort ui;
  TempDir folder;
  OpenedFiles opened;
  ScopedFileOps installed{opened};
};

TEST_F(NameIndexCacheTest, AnUnchangedFileIsNotReadAgainAndOneChangedInAnyWayIs) {
  TRun run;
  run.comp.BuildNameIndex();
  EXPECT_THAT(opened.Take(), UnorderedElementsAre("Alpha.pr7", "Beta.pr7", "Gamma.pr7"));
  run.comp.BuildNameIndex();
  EXPECT_THAT(opened.Take(), IsEmpty());
  EXPECT_EQ(PriceOf("Beta"), 30);
  NoProgress progress;
  TAllData page;
  ReadCompaniesEntries(run.companies, run.lists, progress, page);
  EXPECT_THAT(opened.Take(), IsEmpty());
  EXPECT_EQ(page.Count(), 3);

  // Each writes Beta's file with its last price `last`.
  struct Change {
    const char* what;
    bool sameSize;
    void (*make)(const fs::path& path, double last);
  };
  const Change changes[] = {
      {"rewritten in place, its time set back", true,
       [](const fs::path& path, double last) {
         struct stat before {};
         stat(path.c_str(), &before);
         WriteBytes(path, Bytes("Beta", last));
         const timespec times[2] = {before.st_atim, before.st_mtim};
         utimensat(AT_FDCWD, path.c_str(), times, 0);
       }},
      {"another file put in its place with the same time", true,
       [](const fs::path& path, double last) {
         struct stat before {};
         stat(path.c_str(), &before);
         const fs::path other = path.string() + ".new";
         WriteBytes(other, Bytes("Beta", last));
         const timespec times[2] = {before.st_atim, before.st_mtim};
         utimensat(AT_FDCWD, other.c_str(), times, 0);
         fs::rename(other, path);
       }},
      {"rewritten in place, larger", false,
       [](const fs::path& path, double last) { WriteBytes(path, Bytes("Beta", last, 2)); }},
  };
  const std::uintmax_t size = fs::file_size(PathOf("Beta"));
  double last = 50;
  for (const Change& change : changes) {
    change.make(PathOf("Beta"), ++last);
    EXPECT_EQ(fs::file_size(PathOf("Beta")) == size, change.sameSize) << change.what;
    run.comp.BuildNameIndex();
    EXPECT_THAT(opened.Take(), UnorderedElementsAre("Beta.pr7")) << change.what;
    EXPECT_EQ(PriceOf("Beta"), last) << change.what;
    ReadCompaniesEntries(run.companies, run.lists, progress, page);
    EXPECT_THAT(opened.Take(), IsEmpty()) << change.what;
  }
}

TEST_F(NameIndexCacheTest, ABuildAtAnEarlierDateReadsTheFilesAndOneAtTheirLatestDateNeedNot) {
  TRun run;
  run.comp.BuildNameIndex();
  opened.Take();
  run.comp.BuildNameIndexAt("03Jan20");
  EXPECT_THAT(opened.Take(), UnorderedElementsAre("Alpha.pr7", "Beta.pr7", "Gamma.pr7"));
  EXPECT_EQ(PriceOf("Gamma"), 20);
  EXPECT_EQ(DateOf("Gamma"), "03Jan20");
  for (const char* date : {"06Jan20", "01Jan30"}) {
    run.comp.BuildNameIndexAt(date);
    EXPECT_THAT(opened.Take(), IsEmpty()) << date;
    EXPECT_EQ(PriceOf("Gamma"), 30) << date;
  }
}

TEST_F(NameIndexCacheTest, KeptOnDiscTheyServeTheNextRunAndADamagedFileOfThemIsIgnored) {
  const fs::path cacheFile = folder / "cache" / "latest-prices";
  fs::create_directories(cacheFile.parent_path());
  WriteBytes(cacheFile, "Tradewarden 6 latest prices 1\nnot what was kept");
  {
    TRun first(cacheFile);
    first.comp.BuildNameIndex();
    EXPECT_THAT(opened.Take(), UnorderedElementsAre("Alpha.pr7", "Beta.pr7", "Gamma.pr7"));
    EXPECT_EQ(PriceOf("Alpha"), 30);
  }
  NamesIndex().Clear();
  TRun next(cacheFile);
  next.comp.BuildNameIndex();
  EXPECT_THAT(opened.Take(), IsEmpty());
  EXPECT_EQ(PriceOf("Alpha"), 30);
  EXPECT_EQ(NamesIndex().Count(), 3);
  EXPECT_THAT(ui.messages, IsEmpty());
}

}  // namespace
}  // namespace tw::test
