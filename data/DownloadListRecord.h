#pragma once
// One entry of a download list as it sits on disc: a fixed 83-byte,
// little-endian record. Short strings are a length byte followed by their
// characters; unused characters are written as zero bytes so that a list
// built by this program is byte-for-byte reproducible.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

constexpr int DownloadRecordSize = 83;
constexpr int DownloadCodeLength = 16;
constexpr int DownloadNameLength = 24;

using TDownloadRecordBytes = std::array<unsigned char, DownloadRecordSize>;

struct TDownloadRec {
  std::string Code;  // up to 16 characters; the header keeps the list date here
  std::string Name;  // up to 24 characters; the header keeps the sort mode here
  double Price = 0;  // closing price; the header keeps the sorted flag here
  double Open = 0;
  double High = 0;
  double Low = 0;
  double Volume = 0;
  // Belongs to whoever wrote the file; every copy and move keeps it.
  std::uint8_t Flag = 0;
};

// The values an entry holds for the list's day, as a day's price file
// gives them; its code, name and flag are the list's own.
inline constexpr std::array<double TDownloadRec::*, 5> kListValues = {
    &TDownloadRec::Price, &TDownloadRec::Open, &TDownloadRec::High, &TDownloadRec::Low,
    &TDownloadRec::Volume};

// What an entry holds, in each value its source's lines give, for a day
// whose file had no line for it, or one that could not be read: no value
// that day, which no update stores. A price the file gives as 0 is 0.
inline constexpr double kNoListValue = -1;

// Whether a value of an entry is the day's, 0 included: false for
// kNoListValue and for the -1 of a price look-up that found no entry.
constexpr bool IsListValue(double value) { return value > -0.5; }

// Whether the entry has a closing price for the list's day.
inline bool HasListPrice(const TDownloadRec& entry) {
  return entry.Price != 0 && IsListValue(entry.Price);
}

// Empty code and name, the five values 0 and flag byte 0.
void ClearDownloadRecord(TDownloadRec& record);

// Texts longer than their field are cut to it.
TDownloadRecordBytes EncodeDownloadRecord(const TDownloadRec& record);

// The record's code as its bytes hold it, for a look at many records that
// reads nothing else; DecodeDownloadRecord's code differs only where the
// code holds a CR or LF.
std::string_view DownloadRecordCode(const TDownloadRecordBytes& bytes);

// A length byte beyond its field's capacity reads as the full field, so a
// damaged record never reads outside its own 83 bytes. CR and LF in a text
// read as spaces: codes and names go on into line-based files.
TDownloadRec DecodeDownloadRecord(const TDownloadRecordBytes& bytes);

}  // namespace tw
