#pragma once
// The binary price file ("oc1"), the older binary form of a Companies file:
// a 160-byte header, a block of 50 date rows (room for 2,600 dates), one
// 26,328-byte block per name and, from revision "B" on, the two order
// tables. Integers and doubles are little-endian; short strings are a
// length byte and their characters. Only the newest 780 dates are read.
// Its texts are read as single lines (CR and LF become spaces) and a price
// code holding CR as no price, since what is read is saved as a Companies
// text file.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/Status.h"
#include "data/DatePrices.h"

namespace tw {

constexpr std::size_t kBinaryHeaderBytes = 160;
// The date capacity of the file format.
constexpr int kBinaryMaxDates = 2600;

struct TBinaryPriceHeader {
  std::string Tag;  // "oc" and up to two more characters
  std::string Description;
  bool Locked = false;
  bool ResortOnLoad = false;
  std::string NextFile;
  std::string PreviousFile;
  // The counts as the file stores them, and as the image holds them.
  int32_t StoredNameCount = 0;
  int32_t StoredDateCount = 0;
  int32_t NameCount = 0;
  int32_t DateCount = 0;
  bool ClosingPricesOnly = false;
  char Revision = 0;
  char SortLetter = 0;
};

// True when the file has at least 160 bytes and begins with a short string
// whose first two characters are "oc" in any case; false too when it
// cannot be read.
bool IsBinaryPriceFile(const std::filesystem::path& path);
// The same test on the first bytes of a file already read.
bool StartsBinaryPriceFile(std::string_view start);

// Reads the 160-byte header alone; StatusCode::EndsEarly when the file is
// shorter, the system's reason when it cannot be read.
TStatus ReadBinaryPriceHeader(const std::filesystem::path& path, TBinaryPriceHeader& header);

// Reads a binary price file into image (cleared first) and its header into
// header. On failure the image is left cleared and the status tells why: the system's reason for a
// file that cannot be read, StatusCode::EndsEarly for one too short for its counts, BadCount for
// absurd counts. A name count above 500 keeps the first 500 names
// (header.NameCount tells how many were kept).
TStatus ReadBinaryPriceFile(const std::filesystem::path& path, TBinaryPriceHeader& header,
                            TDatePrices& image);

}  // namespace tw
