#pragma once
// Writes small binary price files for tests, field by field as the format
// lays them out, so that a test can build one whole or damage one field.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "base/PackedValue.h"

namespace tw::test {

struct TBinaryTestName {
  std::string code;
  std::string name;
  int32_t priceExponent = 1;
  int32_t volumeExponent = -2;
  double priceScale = 10;
  double volumeScale = 0.01;
  std::vector<double> codes;  // one closing-price code per date slot
};

struct TBinaryTestFile {
  std::string tag = "oc1";
  std::string description = "Binary prices";
  bool locked = false;
  bool resortOnLoad = false;
  std::string next;
  std::string previous;
  bool closingPricesOnly = true;
  char revision = 'B';
  char sortLetter = 'A';
  std::vector<double> dates;  // day serials, one per date slot
  std::vector<TBinaryTestName> names;
  std::vector<int32_t> order1, order2;  // written when the revision is above "A"
  // The counts as stored; by default the sizes of dates and names.
  std::optional<int32_t> storedNameCount;
  std::optional<int32_t> storedDateCount;
};

class TBinaryBytes {
 public:
  void ShortString(const std::string& text, std::size_t field) {
    const std::size_t length = std::min(text.size(), field - 1);
    bytes_ += static_cast<char>(length);
    bytes_ += text.substr(0, length);
    bytes_.append(field - 1 - length, '\0');
  }
  void Byte(int value) { bytes_ += static_cast<char>(value); }
  void Int32(int32_t value) {
    for (int i = 0; i < 4; ++i)
      bytes_ += static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xFF);
  }
  void Double(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, 8);
    for (int i = 0; i < 8; ++i) bytes_ += static_cast<char>((bits >> (8 * i)) & 0xFF);
  }
  void Zeros(std::size_t count) { bytes_.append(count, '\0'); }
  // 50 rows of 52 codes, each row a short string of 104 characters.
  void Rows(const std::vector<double>& values) {
    for (int row = 0; row < 50; ++row) {
      Byte(104);
      for (int pos = 0; pos < 52; ++pos) {
        const std::size_t slot = row * 52 + pos;
        bytes_ += EncodeTwoCharValue(slot < values.size() ? values[slot] : 0);
      }
    }
  }
  std::string& Bytes() { return bytes_; }

 private:
  std::string bytes_;
};

// Offsets that tests damage.
constexpr std::size_t kBinaryNameCountAt = 84;
constexpr std::size_t kBinaryDateCountAt = 88;
constexpr std::size_t kBinaryFirstNameAt = 160 + 5250;
constexpr std::size_t kBinaryNameBlock = 26328;

inline std::string BinaryPriceBytes(const TBinaryTestFile& file) {
  TBinaryBytes out;
  out.ShortString(file.tag, 5);
  out.ShortString(file.description, 25);
  out.Byte(file.locked);
  out.Byte(file.resortOnLoad);
  out.ShortString(file.next, 25);
  out.ShortString(file.previous, 25);
  out.Zeros(2);
  out.Int32(file.storedNameCount.value_or(static_cast<int32_t>(file.names.size())));
  out.Int32(file.storedDateCount.value_or(static_cast<int32_t>(file.dates.size())));
  out.Zeros(4);
  out.Byte(file.closingPricesOnly);
  out.Byte(file.revision);
  out.Byte(file.sortLetter);
  out.Zeros(61);
  out.Rows(file.dates);
  for (const TBinaryTestName& name : file.names) {
    out.ShortString(name.code, 17);
    out.ShortString(name.name, 25);
    out.Zeros(2);
    out.Int32(name.priceExponent);
    out.Int32(name.volumeExponent);
    out.Zeros(4);
    out.Double(name.priceScale);
    out.Double(name.volumeScale);
    out.Rows(name.codes);
    for (int series = 0; series < 4; ++series) out.Rows({});
    out.Zeros(6);
  }
  if (static_cast<unsigned char>(file.revision) > 'A') {
    for (int32_t entry : file.order1) out.Int32(entry);
    for (int32_t entry : file.order2) out.Int32(entry);
  }
  return out.Bytes();
}

}  // namespace tw::test
