#include "data/LatestPricesCache.h"

#include <chrono>
#include <cstdlib>
#include <unordered_set>

#include "base/FileLocks.h"
#include "base/SafeFile.h"

namespace tw {

namespace {

// Larger than the entries of 500 files of 500 names: anything larger is
// no file of ours.
constexpr std::uintmax_t kLargestFile = 256ULL << 20;

std::filesystem::path FolderFromEnvironment(const char* variable, const char* below) {
  const char* value = std::getenv(variable);
  if (value == nullptr || *value == '\0') return {};
  return std::filesystem::path(value) / below;
}

// Written beside the file and put in its place whole, so that a reader
// never sees half of it. Not flushed to the disc: a file cut short by a
// crash fails its check sum and is ignored.
void WriteInPlace(const std::filesystem::path& file, std::string_view bytes) {
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  FileOps& ops = Files();
  std::filesystem::path staging;
  int fd = -1;
  TFileLocks locks;
  if (CreateTemporaryFor(file, 0600, fd, staging, locks) != 0) return;
  const bool written = WriteAll(fd, bytes) == 0;
  if (ops.Close(fd) == 0 && written && ops.Rename(staging, file) == 0) return;
  ops.Remove(staging);
}

}  // namespace

TLatestPricesCache& KeptLatestPrices() {
  static TLatestPricesCache cache;
  return cache;
}

std::filesystem::path LatestPricesCacheFile() {
  std::filesystem::path folder = FolderFromEnvironment("XDG_CACHE_HOME", "tradewarden6");
  if (folder.empty()) folder = FolderFromEnvironment("HOME", ".cache/tradewarden6");
  return folder.empty() ? folder : folder / "latest-prices";
}

void TLatestPricesCache::KeepOnDisc(std::filesystem::path file) {
  file_ = std::move(file);
  loaded_ = false;
}

void TLatestPricesCache::Forget() {
  entries_.clear();
  loaded_ = true;
  changed_ = false;
  if (!file_.empty()) Files().Remove(file_);
}

const TLatestPrices* TLatestPricesCache::Find(const std::string& path, const TFileStamp& stamp) {
  LoadOnce();
  const auto found = entries_.find(path);
  return found != entries_.end() && found->second.Stamp == stamp ? &found->second.Prices : nullptr;
}

void TLatestPricesCache::Keep(const std::string& path, const TFileStamp& stamp,
                              std::int64_t readStartNs, const TLatestPrices& prices) {
  LoadOnce();
  if (stamp.changedNs > readStartNs - kSettledNs || !prices.Status.ok()) {
    changed_ = entries_.erase(path) > 0 || changed_;
    return;
  }
  entries_.insert_or_assign(path, TCachedPrices{stamp, prices});
  changed_ = true;
}

void TLatestPricesCache::Retain(const std::vector<std::string>& paths) {
  LoadOnce();
  const std::unordered_set<std::string> kept(paths.begin(), paths.end());
  changed_ =
      std::erase_if(entries_, [&](const auto& entry) { return !kept.contains(entry.first); }) > 0 ||
      changed_;
}

void TLatestPricesCache::Save() {
  if (!changed_ || file_.empty()) return;
  WriteInPlace(file_, CachedFilesBytes(entries_));
  changed_ = false;
}

std::int64_t TLatestPricesCache::SystemNowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// A file that cannot be read, or does not read whole, leaves no entry; the
// next Save replaces it.
void TLatestPricesCache::LoadOnce() {
  if (loaded_) return;
  loaded_ = true;
  changed_ = false;
  entries_.clear();
  if (file_.empty()) return;
  FileInfo info;
  std::string bytes;
  if (Files().Stat(file_, info) != 0 || info.size > kLargestFile) return;
  if (!ReadWholeFile(file_, bytes).ok()) return;
  changed_ = !ReadCachedFilesBytes(bytes, entries_);
}

}  // namespace tw
