#pragma once
// Which price history a chart shows: one name with the packed dates and
// closing prices it had when it was chosen, kept in screen files so that a
// screen draws the same without its Companies file.
#include <cstdint>
#include <string>
#include <string_view>

#include "data/DatePricesRows.h"

namespace tw {

// Widths of the record's short texts; longer texts are cut.
inline constexpr std::size_t kChartNameChars = 24;
inline constexpr std::size_t kChartCodeChars = 16;
inline constexpr std::size_t kChartFileChars = 16;

// Where a name was chosen from.
inline constexpr int32_t kSourceAllNames = 0;
inline constexpr int32_t kSourcePortfolio = 1;
inline constexpr int32_t kSourceCompanies = 2;
inline constexpr int32_t kSourceTips = 4;

struct TNameRecord {
  std::string Name;  // empty: a free slot
  std::string Code;
  std::string FileName;      // the Companies file the prices came from
  std::string SourceFile;    // the document the name was chosen from
  std::string Extra1;        // previous file of the source file's chain
  std::string Extra2;        // next file of the chain
  std::string SourceFolder;  // empty when the kind's normal folder
  int32_t SourceKind = kSourceAllNames;
  bool AllPrices = true;
  int32_t DateCount = 0;  // date slots in the rows, 0..780
  int32_t PriceExponent = 1;
  double PriceScale = 10;  // 10 to the power PriceExponent
  int32_t VolumeExponent = -2;
  double VolumeScale = 0.01;
  // Slots 1..780 as packed two-character values, 52 to a row: day serials
  // and prices times PriceScale; a zero price marks a slot without one.
  TDatePricesRows DateRow;
  TDatePricesRows PriceRow;

  // Sets the exponents and their scales. An exponent a Companies file
  // cannot hold keeps the cleared one, so no series is ever scaled by 0 or
  // by infinity.
  void SetExponents(int32_t priceExponent, int32_t volumeExponent);

  bool operator==(const TNameRecord&) const = default;
};

// A record as cleared: texts empty, chosen from all names, all prices, no
// dates, price exponent 1, volume exponent -2, every slot empty.
void ClearNameRecord(TNameRecord& record);

// The price scale the record's exponent stands for, or the cleared scale
// when the exponent is outside the Companies range.
double PriceScaleOf(const TNameRecord& record);

class TNameData {
 public:
  TNameData() { Clear(); }

  void Clear() { ClearNameRecord(record_); }
  void Assign(const TNameData& other) { record_ = other.record_; }

  void GetRecord(TNameRecord& record) const { record = record_; }
  const TNameRecord& Record() const { return record_; }
  // Copies a record in, cutting its short texts to their widths.
  void SetRecord(const TNameRecord& record);
  // Row n (1..15) from text: its first 104 characters, empty slots after
  // it. Any other n changes nothing.
  void SetDateRow(int n, std::string_view text) { record_.DateRow.SetRow(n, text); }
  void SetPriceRow(int n, std::string_view text) { record_.PriceRow.SetRow(n, text); }

 private:
  TNameRecord record_;
};

}  // namespace tw
