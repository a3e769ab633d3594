// A day's prices going into a download list. The day was read into the
// list's entries as they were when its reading began, possibly minutes
// before; another writer (the list's window, another run) may have
// renamed, added, moved or taken out entries since. So only the day's
// values are written, onto the entries as the list holds them when they
// are written, matched by code.
#include <algorithm>
#include <numeric>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/DateSerial.h"
#include "base/TextCompare.h"
#include "data/DownloadList.h"

namespace tw {

namespace {

// A day meets the list written by other runs under the lock this many
// times at most, each time reading it again.
constexpr int kTakeDayAttempts = 5;

using TRecords = std::vector<TDownloadRecordBytes>;

// Whether each of the day's entries is still in its place, the list
// holding no other: nobody changed the entries' codes or order meanwhile,
// as is usual.
bool InTheirPlaces(const TRecords& records, std::span<const TDownloadRec> day) {
  if (records.size() != day.size() + 1) return false;
  for (std::size_t k = 0; k < day.size(); ++k)
    if (DownloadRecordCode(records[k + 1]) != day[k].Code) return false;
  return true;
}

// The list's entry (1..) that each of the day's entries is: the day's j-th
// entry with a code is the list's j-th entry with it, codes compared as
// codes match; 0 for one the list no longer holds.
std::vector<int> PlacesOfDay(const TRecords& records, std::span<const TDownloadRec> day) {
  std::vector<int> places(day.size(), 0);
  if (InTheirPlaces(records, day)) {
    std::iota(places.begin(), places.end(), 1);
    return places;
  }
  struct THeld {
    std::vector<int> Entries;
    std::size_t Matched = 0;
  };
  const auto key = [](std::string_view code) { return FoldCaseText(CodeKey(code)); };
  std::unordered_map<std::string, THeld> held;
  for (std::size_t n = 1; n < records.size(); ++n)
    held[key(DecodeDownloadRecord(records[n]).Code)].Entries.push_back(static_cast<int>(n));
  for (std::size_t k = 0; k < day.size(); ++k) {
    const auto at = held.find(key(day[k].Code));
    if (at == held.end()) continue;
    THeld& entries = at->second;
    if (entries.Matched < entries.Entries.size()) places[k] = entries.Entries[entries.Matched];
    ++entries.Matched;
  }
  return places;
}

// The day's values onto the entry; its other fields as they are.
void PutValues(const TDownloadRec& day, TDownloadRecordBytes& bytes) {
  TDownloadRec entry = DecodeDownloadRecord(bytes);
  for (double TDownloadRec::*value : kListValues) entry.*value = day.*value;
  bytes = EncodeDownloadRecord(entry);
}

// Whether the list holds the day's entries and no other, each in its place
// with its code and name as the day has them.
bool HoldsAsRead(const TRecords& records, std::span<const TDownloadRec> day) {
  if (records.size() != day.size() + 1) return false;
  for (std::size_t k = 0; k < day.size(); ++k) {
    const TDownloadRec entry = DecodeDownloadRecord(records[k + 1]);
    if (entry.Code != day[k].Code || entry.Name != day[k].Name) return false;
  }
  return true;
}

}  // namespace

TStatus TDownloadList::TakeDay(std::string_view date, std::span<const TDownloadRec> entries,
                               std::string_view found, TDayTaken& taken) {
  // The date is read before the lock is taken; the write finds the file
  // still as it was read, under the lock, or the list is read again.
  for (int attempt = 1;; ++attempt) {
    taken = {};
    if (TStatus status = OpenList(); !status.ok()) return status;
    TDiscStamp read;
    if (TStatus status = file_.Stamp(read); !status.ok()) return status;
    const TStatus status = Rewrite(
        [&](TRecords& records) {
          TDownloadRec header = DecodeDownloadRecord(records[0]);
          const std::string held = DateOf(header);
          if (held != found && IsLaterDate(held, date)) {
            taken.Kept = held;
            return false;
          }
          SetDateOf(header, date);
          records[0] = EncodeDownloadRecord(header);
          const std::vector<int> places = PlacesOfDay(records, entries);
          for (std::size_t k = 0; k < entries.size(); ++k)
            if (places[k] > 0) PutValues(entries[k], records[places[k]]);
          taken.AsRead = HoldsAsRead(records, entries);
          return true;
        },
        {}, read);
    if (status.code() != StatusCode::ChangedOnDisc || attempt == kTakeDayAttempts) return status;
  }
}

TStatus TDownloadList::PutDayValues(std::string_view date, std::span<const TDownloadRec> entries,
                                    std::span<const int> which) {
  if (TStatus status = OpenList(); !status.ok()) return status;
  return Locked([&] {
    TDownloadRec header;
    if (TStatus status = StillAtDate(date, header); !status.ok()) return status;
    bool put = false;
    if (TStatus status = PutInTheirPlaces(entries, which, put); !status.ok() || put) return status;
    TRecords records;
    if (TStatus status = file_.ReadRecords(lastRecord_ + 1, records); !status.ok()) return status;
    const std::vector<int> places = PlacesOfDay(records, entries);
    std::vector<int> written;
    for (const int k : which) {
      if (k < 0 || static_cast<std::size_t>(k) >= places.size() || places[k] == 0) continue;
      PutValues(entries[k], records[places[k]]);
      written.push_back(places[k]);
    }
    return WriteRecordsAt(records, 0, written);
  });
}

TStatus TDownloadList::MoveListDate(std::string_view from, std::string_view to) {
  if (TStatus status = OpenList(); !status.ok()) return status;
  return Locked([&] {
    TDownloadRec header;
    if (TStatus status = StillAtDate(from, header); !status.ok()) return status;
    SetDateOf(header, to);
    return file_.Write(0, EncodeDownloadRecord(header));
  });
}

TStatus TDownloadList::StillAtDate(std::string_view date, TDownloadRec& header) {
  TDownloadRecordBytes bytes;
  if (TStatus status = file_.Read(0, bytes); !status.ok()) return status;
  header = DecodeDownloadRecord(bytes);
  if (DateOf(header) == date.substr(0, NoListDate.size())) return TStatus::Ok();
  return TStatus::Of(StatusCode::ChangedOnDisc,
                     "another run of the program gave the list another date meanwhile");
}

// Each step of a price file's reading writes a few entries: when each is
// still where the reading found it, as is usual, only their stretch of the
// list is read, not the whole list at every step.
TStatus TDownloadList::PutInTheirPlaces(std::span<const TDownloadRec> entries,
                                        std::span<const int> which, bool& put) {
  put = false;
  if (which.empty()) {
    put = true;
    return TStatus::Ok();
  }
  const auto [low, high] = std::minmax_element(which.begin(), which.end());
  if (*low < 0 || static_cast<std::size_t>(*high) >= entries.size() || *high >= lastRecord_)
    return TStatus::Ok();
  const int first = *low + 1;
  const int count = *high - *low + 1;
  std::vector<unsigned char> bytes(static_cast<std::size_t>(count) * DownloadRecordSize);
  // A list cut short meanwhile leaves the stretch unread: the whole list is
  // read then, and says why.
  if (!file_.ReadBlock(first, count, bytes.data()).ok()) return TStatus::Ok();
  TRecords records(count);
  for (int i = 0; i < count; ++i)
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(i) * DownloadRecordSize,
                DownloadRecordSize, records[i].begin());
  std::vector<int> written;
  for (const int k : which) {
    if (DownloadRecordCode(records[k + 1 - first]) != entries[k].Code) return TStatus::Ok();
    written.push_back(k + 1 - first);
  }
  for (const int k : which) PutValues(entries[k], records[k + 1 - first]);
  put = true;
  return WriteRecordsAt(records, first, written);
}

// The records written, records[i] being record first + i: in runs of
// neighbours, each run one write.
TStatus TDownloadList::WriteRecordsAt(const TRecords& records, int first,
                                      std::vector<int> written) {
  std::sort(written.begin(), written.end());
  written.erase(std::unique(written.begin(), written.end()), written.end());
  std::vector<unsigned char> block;
  for (std::size_t i = 0; i < written.size();) {
    const std::size_t from = i;
    block.clear();
    do {
      block.insert(block.end(), records[written[i]].begin(), records[written[i]].end());
      ++i;
    } while (i < written.size() && written[i] == written[i - 1] + 1);
    if (TStatus status =
            file_.WriteBlock(first + written[from], static_cast<int>(i - from), block.data());
        !status.ok())
      return status;
  }
  return TStatus::Ok();
}

}  // namespace tw
