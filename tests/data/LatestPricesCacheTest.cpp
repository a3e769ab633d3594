// The kept latest prices of Companies files serve only a file that is
// still the one they were read from, and a damaged file of them on disc
// is ignored and replaced.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/SafeFile.h"
#include "data/LatestPricesCache.h"
#include "settings/SettingsTestEnv.h"
#include "support/TestFiles.h"

namespace tw::test {
namespace {

constexpr std::int64_t kSecond = 1'000'000'000;
constexpr std::int64_t kReadStart = 1'700'000'000 * kSecond;

const TFileStamp kStamp{.device = 2049,
                        .inode = 131,
                        .size = 50738,
                        .modifiedNs = kReadStart - 3600 * kSecond,
                        .changedNs = kReadStart - 3600 * kSecond};

TLatestPrices Prices(double price) {
  TLatestPrices prices;
  prices.DateText = "27Dec24";
  prices.Entries = {{"Dunmere & Pike", "DMP.L", price, 1, 10},
                    {"Wyndlow Global Inv Trust", "", 0, -2, 0.01}};
  return prices;
}

TEST(LatestPricesCache, OnlyAFileWithTheSameStampInEveryPartIsServed) {
  TLatestPricesCache cache;
  cache.Keep("/d/Smith.pr7", kStamp, kReadStart, Prices(412.5));
  ASSERT_NE(cache.Find("/d/Smith.pr7", kStamp), nullptr);
  EXPECT_EQ(cache.Find("/d/Smith.pr7", kStamp)->Entries[0].Price, 412.5);
  EXPECT_EQ(cache.Find("/d/Other.pr7", kStamp), nullptr);
  const std::pair<const char*, void (*)(TFileStamp&)> changes[] = {
      {"another disc", [](TFileStamp& s) { ++s.device; }},
      {"another file (a safe write)", [](TFileStamp& s) { ++s.inode; }},
      {"another size", [](TFileStamp& s) { ++s.size; }},
      {"contents changed", [](TFileStamp& s) { s.modifiedNs += 1; }},
      {"changed with its time set back", [](TFileStamp& s) { s.changedNs += kSecond; }},
  };
  for (const auto& [what, change] : changes) {
    TFileStamp stamp = kStamp;
    change(stamp);
    EXPECT_EQ(cache.Find("/d/Smith.pr7", stamp), nullptr) << what;
  }
}

TEST(LatestPricesCache, AFileChangedShortlyBeforeItsReadingIsNotKeptAndForgetsWhatWas) {
  TLatestPricesCache cache;
  cache.Keep("/d/Smith.pr7", kStamp, kReadStart, Prices(1));
  TFileStamp recent = kStamp;
  recent.changedNs = kReadStart - TLatestPricesCache::kSettledNs + 1;
  cache.Keep("/d/Smith.pr7", recent, kReadStart, Prices(2));
  EXPECT_EQ(cache.Find("/d/Smith.pr7", recent), nullptr);
  EXPECT_EQ(cache.Find("/d/Smith.pr7", kStamp), nullptr);
  recent.changedNs = kReadStart - TLatestPricesCache::kSettledNs;
  cache.Keep("/d/Smith.pr7", recent, kReadStart, Prices(3));
  ASSERT_NE(cache.Find("/d/Smith.pr7", recent), nullptr);
  // Prices that did not read are never kept.
  TLatestPrices failed = Prices(4);
  failed.Status = TStatus::Of(StatusCode::EndsEarly, "the file ends early");
  cache.Keep("/d/Smith.pr7", recent, kReadStart, failed);
  EXPECT_EQ(cache.Find("/d/Smith.pr7", recent), nullptr);
}

TEST(LatestPricesCache, RetainForgetsTheFilesOfAnotherListing) {
  TLatestPricesCache cache;
  for (const char* path : {"/d/a.pr7", "/d/b.pr7", "/e/a.pr7"})
    cache.Keep(path, kStamp, kReadStart, Prices(1));
  cache.Retain({"/d/b.pr7", "/d/c.pr7"});
  EXPECT_EQ(cache.Find("/d/a.pr7", kStamp), nullptr);
  EXPECT_NE(cache.Find("/d/b.pr7", kStamp), nullptr);
  EXPECT_EQ(cache.Find("/e/a.pr7", kStamp), nullptr);
}

class LatestPricesCacheOnDiscTest : public ::testing::Test {
 protected:
  // A run of the program that finds the file as it is.
  static TLatestPricesCache Run(const std::filesystem::path& file) {
    TLatestPricesCache cache;
    cache.KeepOnDisc(file);
    return cache;
  }
  TempDir temp_;
  const std::filesystem::path file_ = temp_ / "cache" / "tradewarden6" / "latest-prices";
};

TEST_F(LatestPricesCacheOnDiscTest, WhatOneRunKeepsServesTheNextAndForgetRemovesIt) {
  TLatestPricesCache first = Run(file_);
  first.Save();
  EXPECT_FALSE(std::filesystem::exists(file_)) << "nothing kept, nothing written";
  first.Keep("/d/Smith.pr7", kStamp, kReadStart, Prices(412.5));
  first.Keep("/d/Empty.pr7", kStamp, kReadStart, TLatestPrices{});
  first.Save();
  ASSERT_TRUE(std::filesystem::exists(file_));
  TLatestPricesCache second = Run(file_);
  const TLatestPrices* kept = second.Find("/d/Smith.pr7", kStamp);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->DateText, "27Dec24");
  ASSERT_EQ(kept->Entries.size(), 2u);
  EXPECT_EQ(kept->Entries[1].Name, "Wyndlow Global Inv Trust");
  EXPECT_EQ(kept->Entries[1].PriceExponent, -2);
  EXPECT_EQ(kept->Entries[0].Price, 412.5);
  ASSERT_NE(second.Find("/d/Empty.pr7", kStamp), nullptr);
  EXPECT_EQ(second.Find("/d/Empty.pr7", kStamp)->DateText, "-");
  second.Forget();
  EXPECT_FALSE(std::filesystem::exists(file_));
  EXPECT_EQ(Run(file_).Find("/d/Smith.pr7", kStamp), nullptr);
}

TEST_F(LatestPricesCacheOnDiscTest, AFileCutShortDamagedOrOfAnotherLayoutIsIgnoredAndReplaced) {
  TLatestPricesCache first = Run(file_);
  first.Keep("/d/Smith.pr7", kStamp, kReadStart, Prices(412.5));
  first.Save();
  const std::string whole = ReadBytes(file_);
  std::vector<std::string> damaged = {"", "Tradewarden 6 latest prices 2\n" + whole.substr(30)};
  for (std::size_t size = 0; size < whole.size(); ++size) damaged.push_back(whole.substr(0, size));
  for (std::size_t at = 0; at < whole.size(); ++at) {
    damaged.push_back(whole);
    damaged.back()[at] ^= 0x20;
  }
  for (const std::string& bytes : damaged) {
    WriteBytes(file_, bytes);
    TLatestPricesCache run = Run(file_);
    ASSERT_EQ(run.Find("/d/Smith.pr7", kStamp), nullptr) << bytes.size() << " bytes";
  }
  // The next run that keeps anything writes a whole file again.
  TLatestPricesCache next = Run(file_);
  next.Keep("/d/Smith.pr7", kStamp, kReadStart, Prices(7));
  next.Save();
  ASSERT_NE(Run(file_).Find("/d/Smith.pr7", kStamp), nullptr);
  EXPECT_EQ(Run(file_).Find("/d/Smith.pr7", kStamp)->Entries[0].Price, 7);
}

// A run stopped while it saved the kept prices, before the new file went
// in place: what it left is the safe writer's kind of leftover, which the
// sweep at the next start removes.
TEST_F(LatestPricesCacheOnDiscTest, WhatAStoppedSaveLeftTheNextStartSweepsAway) {
  class StopsBeforeTheRename : public FileOps {
   public:
    int Rename(const std::filesystem::path&, const std::filesystem::path&) override { return EIO; }
    int Remove(const std::filesystem::path&) override { return EIO; }
  } stops;
  TLatestPricesCache first = Run(file_);
  first.Keep("/d/Smith.pr7", kStamp, kReadStart, Prices(412.5));
  {
    ScopedFileOps scoped(stops);
    first.Save();
  }
  const std::filesystem::path folder = file_.parent_path();
  std::vector<std::filesystem::path> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) left.push_back(entry);
  ASSERT_EQ(left.size(), 1u);
  std::filesystem::last_write_time(
      left[0], std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  EXPECT_FALSE(RemoveStaleTemporariesIn(folder));
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// Another run starts just before the new file of the kept prices goes in
// place, begun after that file was made: its sweep leaves the file to the
// save.
TEST_F(LatestPricesCacheOnDiscTest, AnotherRunsStartLeavesASaveGoingOnItsNewFile) {
  class SweepBeforeTheRename : public FileOps {
   public:
    int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
      MakeOld(from);
      (void)RemoveStaleTemporariesIn(from.parent_path());
      return FileOps::Rename(from, to);
    }
  } sweeps;
  TLatestPricesCache first = Run(file_);
  first.Keep("/d/Smith.pr7", kStamp, kReadStart, Prices(412.5));
  {
    ScopedFileOps scoped(sweeps);
    first.Save();
  }
  ASSERT_NE(Run(file_).Find("/d/Smith.pr7", kStamp), nullptr);
  EXPECT_EQ(NamesIn(file_.parent_path()), std::set<std::string>{"latest-prices"});
}

TEST(LatestPricesCacheFile, IsInTheUsersCacheFolder) {
  {
    ScopedEnv cache("XDG_CACHE_HOME", "/c"), home("HOME", "/h");
    EXPECT_EQ(LatestPricesCacheFile(), "/c/tradewarden6/latest-prices");
  }
  {
    ScopedEnv cache("XDG_CACHE_HOME", ""), home("HOME", "/h");
    EXPECT_EQ(LatestPricesCacheFile(), "/h/.cache/tradewarden6/latest-prices");
  }
  ScopedEnv cache("XDG_CACHE_HOME", ""), home("HOME", "");
  EXPECT_EQ(LatestPricesCacheFile(), "");
}

}  // namespace
}  // namespace tw::test
