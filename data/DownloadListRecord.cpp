#include "data/DownloadListRecord.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "base/TextHelpers.h"

namespace tw {

namespace {

constexpr int CodeOffset = 0;
constexpr int NameOffset = 17;
constexpr int PriceOffset = 42;
constexpr int OpenOffset = 50;
constexpr int HighOffset = 58;
constexpr int LowOffset = 66;
constexpr int VolumeOffset = 74;
constexpr int FlagOffset = 82;

void PutShortString(TDownloadRecordBytes& bytes, int offset, int capacity,
                    const std::string& text) {
  const int length = std::min<int>(capacity, static_cast<int>(text.size()));
  bytes[offset] = static_cast<unsigned char>(length);
  std::memcpy(bytes.data() + offset + 1, text.data(), length);
}

std::string_view ShortStringBytes(const TDownloadRecordBytes& bytes, int offset, int capacity) {
  const int length = std::min<int>(capacity, bytes[offset]);
  return std::string_view(reinterpret_cast<const char*>(bytes.data()) + offset + 1, length);
}

// One line of text: what a list holds goes on into line-based files.
std::string GetShortString(const TDownloadRecordBytes& bytes, int offset, int capacity) {
  return OneLineText(ShortStringBytes(bytes, offset, capacity));
}

void PutDouble(TDownloadRecordBytes& bytes, int offset, double value) {
  auto bits = std::bit_cast<std::uint64_t>(value);
  for (int i = 0; i < 8; ++i) bytes[offset + i] = static_cast<unsigned char>(bits >> (8 * i));
}

double GetDouble(const TDownloadRecordBytes& bytes, int offset) {
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= std::uint64_t{bytes[offset + i]} << (8 * i);
  return std::bit_cast<double>(bits);
}

}  // namespace

void ClearDownloadRecord(TDownloadRec& record) { record = TDownloadRec{}; }

TDownloadRecordBytes EncodeDownloadRecord(const TDownloadRec& record) {
  TDownloadRecordBytes bytes{};
  PutShortString(bytes, CodeOffset, DownloadCodeLength, record.Code);
  PutShortString(bytes, NameOffset, DownloadNameLength, record.Name);
  PutDouble(bytes, PriceOffset, record.Price);
  PutDouble(bytes, OpenOffset, record.Open);
  PutDouble(bytes, HighOffset, record.High);
  PutDouble(bytes, LowOffset, record.Low);
  PutDouble(bytes, VolumeOffset, record.Volume);
  bytes[FlagOffset] = record.Flag;
  return bytes;
}

std::string_view DownloadRecordCode(const TDownloadRecordBytes& bytes) {
  return ShortStringBytes(bytes, CodeOffset, DownloadCodeLength);
}

TDownloadRec DecodeDownloadRecord(const TDownloadRecordBytes& bytes) {
  TDownloadRec record;
  record.Code = GetShortString(bytes, CodeOffset, DownloadCodeLength);
  record.Name = GetShortString(bytes, NameOffset, DownloadNameLength);
  record.Price = GetDouble(bytes, PriceOffset);
  record.Open = GetDouble(bytes, OpenOffset);
  record.High = GetDouble(bytes, HighOffset);
  record.Low = GetDouble(bytes, LowOffset);
  record.Volume = GetDouble(bytes, VolumeOffset);
  record.Flag = bytes[FlagOffset];
  return record;
}

}  // namespace tw
