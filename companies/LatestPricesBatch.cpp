#include "companies/LatestPricesBatch.h"

#include <algorithm>

#include "base/DateSerial.h"
#include "base/FileOps.h"
#include "companies/LatestPricesReader.h"
#include "data/Companies.h"

namespace tw {

namespace {

constexpr double kAnyAge = 99999;
// Fewer files to read than this are read on the caller's thread: a thread
// costs more to start than a small file takes to read.
constexpr std::size_t kFilesForReaders = 4;
// Reading threads beyond these wait on the disc or the memory, not on the
// processor.
constexpr unsigned kMostReaders = 7;

std::vector<std::string> KeysOf(const std::vector<std::filesystem::path>& paths) {
  std::vector<std::string> keys;
  keys.reserve(paths.size());
  for (const auto& path : paths) keys.push_back(path.string());
  return keys;
}

}  // namespace

TLatestPricesBatch::TLatestPricesBatch(TCompanies& companies, TLatestPricesCache& kept,
                                       std::vector<std::filesystem::path> paths, double dateLimit)
    : companies_(companies),
      kept_(kept),
      dateLimit_(dateLimit),
      readStartNs_(kept.Now()),
      files_(paths.size()),
      claimed_(new std::atomic<bool>[paths.size()] {}),
      done_(paths.size(), false) {
  kept_.Retain(KeysOf(paths));
  for (std::size_t i = 0; i < paths.size(); ++i) {
    files_[i].path = std::move(paths[i]);
    files_[i].key = files_[i].path.string();
    Sort(files_[i]);
    if (files_[i].way == Way::Read) toRead_.push_back(i);
  }
  if (toRead_.size() >= kFilesForReaders) StartReaders();
}

TLatestPricesBatch::~TLatestPricesBatch() {
  stopping_ = true;
  for (std::thread& reader : readers_) reader.join();
}

// The loaded file is read from memory, one that cannot be looked at by the
// full reader (which tells why), one kept as it still is from what was
// kept.
void TLatestPricesBatch::Sort(TFile& file) {
  FileInfo info;
  if (companies_.LoadedTableOf(file.path) || Files().Stat(file.path, info) != 0) return;
  file.stamp = TFileStamp::Of(info);
  file.kept = kept_.Find(file.key, file.stamp);
  if (file.kept &&
      (file.kept->DateText == "-" || DateTextToSerial(file.kept->DateText) <= dateLimit_)) {
    file.way = Way::Kept;
    return;
  }
  file.way = Way::Read;
}

void TLatestPricesBatch::StartReaders() {
  const unsigned processors = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t count =
      std::min<std::size_t>({processors - 1, kMostReaders, toRead_.size() - 1});
  for (std::size_t k = 0; k < count; ++k) readers_.emplace_back([this] { ReadAhead(); });
}

void TLatestPricesBatch::ReadAhead() {
  while (!stopping_ && ReadNextUnclaimed()) {
  }
}

// Reads the next file no one has taken; false when none is left.
bool TLatestPricesBatch::ReadNextUnclaimed() {
  for (;;) {
    const std::size_t next = nextToRead_++;
    if (next >= toRead_.size()) return false;
    const std::size_t i = toRead_[next];
    if (!Claim(i)) continue;
    std::optional<TLatestPrices> read = ReadLatestPricesQuickly(files_[i].path, dateLimit_);
    {
      const std::lock_guard lock(mutex_);
      files_[i].read = std::move(read);
      done_[i] = true;
    }
    readDone_.notify_all();
    return true;
  }
}

bool TLatestPricesBatch::Claim(std::size_t i) { return !claimed_[i].exchange(true); }

const TLatestPrices& TLatestPricesBatch::Take(std::size_t i) {
  TFile& file = files_[i];
  if (file.way == Way::Kept) return *file.kept;
  if (file.way == Way::Read) ReadOne(i);
  if (file.read) return *file.read;
  file.full = companies_.ReadLatestPrices(file.path, kAnyAge, kMaxNames, dateLimit_);
  if (file.way == Way::Read && WorthKeeping(file.full))
    kept_.Keep(file.key, file.stamp, readStartNs_, file.full);
  return file.full;
}

// File i read here when no reading thread has it; else, while a thread
// reads it, the caller's thread reads files further on (on a busy machine
// a thread may wait long for its turn).
void TLatestPricesBatch::ReadOne(std::size_t i) {
  TFile& file = files_[i];
  if (Claim(i)) {
    file.read = ReadLatestPricesQuickly(file.path, dateLimit_);
  } else {
    while (!IsDone(i) && ReadNextUnclaimed()) {
    }
    std::unique_lock lock(mutex_);
    readDone_.wait(lock, [&] { return done_[i]; });
  }
  if (file.read && WorthKeeping(*file.read))
    kept_.Keep(file.key, file.stamp, readStartNs_, *file.read);
}

bool TLatestPricesBatch::IsDone(std::size_t i) {
  const std::lock_guard lock(mutex_);
  return done_[i];
}

bool TLatestPricesBatch::WorthKeeping(const TLatestPrices& prices) const {
  return dateLimit_ >= kNoDateLimit && prices.Status.ok();
}

void TLatestPricesBatch::Finish() { kept_.Save(); }

}  // namespace tw
