#pragma once
// The prices at one date of every name of many Companies files, file by
// file in order, for the names index and the name check; each file's as
// TCompanies::ReadLatestPrices gives them (maximum age 99,999 days, up to
// 500 names).
//
// The loaded Companies file is read from memory. A file on disc whose
// latest prices `kept` holds from a reading of the file as it still is
// comes from there when its latest date is not after the date limit; at an
// earlier date the file is read. The
// other files are read ahead of the caller by a few threads of their own,
// as they are needed in turn; a file of another layout, or one that does
// not read, is read again on the caller's thread by the full reader, which
// tells why. Whatever is read at no date limit is kept for the next time.
// Nothing program-wide changes.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "data/CompaniesFileReading.h"
#include "data/LatestPricesCache.h"

namespace tw {

class TCompanies;

class TLatestPricesBatch {
 public:
  // A date limit beyond every date: each file's latest prices.
  static constexpr double kNoDateLimit = 99999;

  TLatestPricesBatch(TCompanies& companies, TLatestPricesCache& kept,
                     std::vector<std::filesystem::path> paths, double dateLimit);
  // Stops the reading threads, also when not every file was taken.
  ~TLatestPricesBatch();
  TLatestPricesBatch(const TLatestPricesBatch&) = delete;
  TLatestPricesBatch& operator=(const TLatestPricesBatch&) = delete;

  // The prices of file i (from 0, in the order given), waiting for them;
  // valid until the next Take.
  const TLatestPrices& Take(std::size_t i);
  // Keeps what was read for later batches and later runs (`kept` writes
  // it to the disc when it keeps it there).
  void Finish();

 private:
  enum class Way { Kept, Full, Read };
  struct TFile {
    std::filesystem::path path;
    std::string key;
    Way way = Way::Full;
    TFileStamp stamp;
    const TLatestPrices* kept = nullptr;
    std::optional<TLatestPrices> read;  // by a reading thread; none for the full reader
    TLatestPrices full;
  };

  void Sort(TFile& file);
  void StartReaders();
  void ReadAhead();
  bool ReadNextUnclaimed();
  // Takes file i to read unless another thread has; true when taken.
  bool Claim(std::size_t i);
  void ReadOne(std::size_t i);
  bool IsDone(std::size_t i);
  bool WorthKeeping(const TLatestPrices& prices) const;

  TCompanies& companies_;
  TLatestPricesCache& kept_;
  const double dateLimit_;
  const std::int64_t readStartNs_;
  std::vector<TFile> files_;
  std::vector<std::size_t> toRead_;  // the files read ahead, in order
  std::unique_ptr<std::atomic<bool>[]> claimed_;
  std::atomic<std::size_t> nextToRead_{0};
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::condition_variable readDone_;
  std::vector<bool> done_;  // under mutex_
  std::vector<std::thread> readers_;
};

}  // namespace tw
