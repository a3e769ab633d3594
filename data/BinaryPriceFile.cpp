#include "data/BinaryPriceFile.h"

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <vector>

#include "base/FileOps.h"
#include "base/TextCompare.h"
#include "base/TextHelpers.h"
#include "data/DataFileHeader.h"

namespace tw {

namespace {

constexpr std::size_t kRowBytes = 1 + kRowChars;  // length byte and codes
constexpr int kBlockRows = kBinaryMaxDates / kSlotsPerRow;
constexpr std::size_t kDateBlockBytes = kBlockRows * kRowBytes;
constexpr std::size_t kNameBlockBytes = 26328;
constexpr std::size_t kNameHeadBytes = 72;  // code, name, exponents and scales
// A stored name count above this is not a damaged count but garbage.
constexpr int32_t kAbsurdNameCount = 5 * kMaxNames;

// Header and name-block offsets.
constexpr std::size_t kTagAt = 0, kDescriptionAt = 5, kLockAt = 30, kResortAt = 31, kNextAt = 32,
                      kPreviousAt = 57, kNameCountAt = 84, kDateCountAt = 88, kClosingOnlyAt = 96,
                      kRevisionAt = 97, kSortLetterAt = 98;
constexpr std::size_t kCodeAt = 0, kNameAt = 17, kPriceExponentAt = 44, kVolumeExponentAt = 48,
                      kClosingRowsAt = 72;

// Reads a short string whose length byte is clamped to its field, as one
// line of text: the Companies text file it is saved into ends lines at CR
// and LF.
std::string ShortString(std::string_view bytes, std::size_t at, std::size_t capacity) {
  const std::size_t length = std::min<std::size_t>(static_cast<unsigned char>(bytes[at]), capacity);
  return OneLineText(bytes.substr(at + 1, length));
}

char OneLineChar(char c) { return c == '\r' || c == '\n' ? ' ' : c; }

int32_t Int32At(std::string_view bytes, std::size_t at) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return static_cast<int32_t>(value);
}

bool FlagAt(std::string_view bytes, std::size_t at) { return bytes[at] != 0; }

// A block of 50 rows as 2,600 codes laid end to end; characters beyond a
// row's length byte read as empty codes, and so does a code holding CR,
// which the packing never writes and a text row could not keep.
std::string RowCodes(std::string_view block) {
  std::string codes(2 * kBinaryMaxDates, kEmptyCode[0]);
  for (int row = 0; row < kBlockRows; ++row) {
    const std::string_view stored = block.substr(row * kRowBytes, kRowBytes);
    const std::size_t length =
        std::min<std::size_t>(static_cast<unsigned char>(stored[0]), kRowChars);
    std::copy_n(stored.begin() + 1, length, codes.begin() + row * kRowChars);
  }
  for (std::size_t at = 0; at < codes.size(); at += 2) {
    if (codes[at] == '\r' || codes[at + 1] == '\r') codes.replace(at, 2, kEmptyCode);
  }
  return codes;
}

// The newest 780 of dateCount dates, moved to the start of a series.
void KeepNewestDates(std::string_view block, int dateCount, TDatePricesRows& rows) {
  const int first = std::max(0, dateCount - kMaxDates);
  const int kept = std::min(dateCount, kMaxDates);
  rows.Assign(std::string_view(RowCodes(block)).substr(2 * first, 2 * kept));
}

int32_t ClampExponent(int32_t exponent) {
  return std::clamp(exponent, kLowestExponent, kHighestExponent);
}

// Positioned reads of one open file; a read past the end the file had when
// it was opened, or past its end now, is the file ending early.
class TBinaryReader {
 public:
  explicit TBinaryReader(const std::filesystem::path& path) {
    status_ = TStatus::FromErrno(Files().OpenForReading(path, fd_));
    if (!status_.ok()) return;
    FileInfo info;
    status_ = TStatus::FromErrno(Files().StatOpen(fd_, info));
    if (status_.ok() && info.type == FileInfo::Type::Folder) status_ = TStatus::FromErrno(EISDIR);
    size_ = info.size;
  }
  ~TBinaryReader() {
    if (fd_ >= 0) Files().Close(fd_);
  }
  TBinaryReader(const TBinaryReader&) = delete;
  TBinaryReader& operator=(const TBinaryReader&) = delete;

  std::uintmax_t Size() const { return size_; }
  // count bytes from offset.
  TStatus Read(std::uintmax_t offset, std::size_t count, std::string& bytes) {
    if (!status_.ok()) return status_;
    if (offset + count > size_) return TStatus::Of(StatusCode::EndsEarly);
    bytes.resize(count);
    for (std::size_t have = 0; have < count;) {
      std::size_t done = 0;
      if (int error = Files().ReadAt(fd_, bytes.data() + have, count - have, offset + have, done))
        return TStatus::FromErrno(error);
      if (done == 0) return TStatus::Of(StatusCode::EndsEarly);
      have += done;
    }
    return TStatus::Ok();
  }

 private:
  int fd_ = -1;
  TStatus status_;
  std::uintmax_t size_ = 0;
};

TStatus ReadHeader(TBinaryReader& reader, TBinaryPriceHeader& header) {
  std::string buffer;
  if (TStatus status = reader.Read(0, kBinaryHeaderBytes, buffer); !status.ok()) return status;
  const std::string_view bytes = buffer;
  header.Tag = ShortString(bytes, kTagAt, 4);
  header.Description = ShortString(bytes, kDescriptionAt, 24);
  header.Locked = FlagAt(bytes, kLockAt);
  header.ResortOnLoad = FlagAt(bytes, kResortAt);
  header.NextFile = ShortString(bytes, kNextAt, 24);
  header.PreviousFile = ShortString(bytes, kPreviousAt, 24);
  header.StoredNameCount = Int32At(bytes, kNameCountAt);
  header.StoredDateCount = Int32At(bytes, kDateCountAt);
  header.NameCount = std::clamp(header.StoredNameCount, 0, kMaxNames);
  header.DateCount = std::clamp(header.StoredDateCount, 0, kMaxDates);
  header.ClosingPricesOnly = FlagAt(bytes, kClosingOnlyAt);
  header.Revision = bytes[kRevisionAt];
  header.SortLetter = OneLineChar(bytes[kSortLetterAt]);
  return TStatus::Ok();
}

void ReadNameHead(std::string_view block, TDatePricesName& record) {
  record.Code = ShortString(block, kCodeAt, kNameCodeChars);
  record.Name = ShortString(block, kNameAt, kNameChars);
  // The stored scales are not trusted: they follow from the exponents, and
  // a damaged scale would turn every price into nonsense.
  record.PriceExponent = ClampExponent(Int32At(block, kPriceExponentAt));
  record.VolumeExponent = ClampExponent(Int32At(block, kVolumeExponentAt));
  record.PriceScale = ScaleOfExponent(record.PriceExponent);
  record.VolumeScale = ScaleOfExponent(record.VolumeExponent);
}

bool HasOrderTables(char revision) { return static_cast<unsigned char>(revision) > 'A'; }

TStatus ReadBody(TBinaryReader& reader, const TBinaryPriceHeader& header, TDatePrices& image) {
  const int32_t stored = header.StoredNameCount;
  std::uintmax_t offset = kBinaryHeaderBytes;
  std::string bytes;
  if (TStatus status = reader.Read(offset, kDateBlockBytes, bytes); !status.ok()) return status;
  KeepNewestDates(bytes, header.StoredDateCount, image.DateRow);
  image.TrimDateCount();
  offset += kDateBlockBytes;

  for (int n = 1; n <= header.NameCount; ++n, offset += kNameBlockBytes) {
    TStatus status = reader.Read(offset, kClosingRowsAt + kDateBlockBytes, bytes);
    if (!status.ok()) return status;
    TDatePricesName& record = image.Names[n];
    ReadNameHead(bytes, record);
    KeepNewestDates(std::string_view(bytes).substr(kClosingRowsAt), header.StoredDateCount,
                    record.Close);
  }
  offset = kBinaryHeaderBytes + kDateBlockBytes + stored * kNameBlockBytes;
  if (reader.Size() < offset) return TStatus::Of(StatusCode::EndsEarly);
  if (!HasOrderTables(header.Revision)) return TStatus::Ok();

  for (int t = 1; t <= 2; ++t, offset += 4 * stored) {
    if (TStatus status = reader.Read(offset, 4 * stored, bytes); !status.ok()) return status;
    std::vector<long long> entries(stored);
    for (int i = 0; i < stored; ++i) entries[i] = Int32At(bytes, 4 * i);
    image.TakeOrder(t, entries);
  }
  return TStatus::Ok();
}

}  // namespace

bool StartsBinaryPriceFile(std::string_view start) {
  return start.size() >= kBinaryHeaderBytes && SameText(start.substr(1, 2), "oc");
}

bool IsBinaryPriceFile(const std::filesystem::path& path) {
  TBinaryReader reader(path);
  std::string bytes;
  return reader.Read(0, kBinaryHeaderBytes, bytes).ok() && StartsBinaryPriceFile(bytes);
}

TStatus ReadBinaryPriceHeader(const std::filesystem::path& path, TBinaryPriceHeader& header) {
  TBinaryReader reader(path);
  return ReadHeader(reader, header);
}

TStatus ReadBinaryPriceFile(const std::filesystem::path& path, TBinaryPriceHeader& header,
                            TDatePrices& image) {
  image.Clear();
  header = TBinaryPriceHeader();
  TBinaryReader reader(path);
  if (TStatus status = ReadHeader(reader, header); !status.ok()) return status;
  if (header.StoredNameCount < 0 || header.StoredNameCount > kAbsurdNameCount ||
      header.StoredDateCount < 0 || header.StoredDateCount > kBinaryMaxDates)
    return TStatus::Of(StatusCode::BadCount);
  image.NameCount = header.NameCount;
  image.DateCount = header.DateCount;
  image.SortLetter = header.SortLetter;
  TStatus status = ReadBody(reader, header, image);
  if (!status.ok()) image.Clear();
  return status;
}

}  // namespace tw
