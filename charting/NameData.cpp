/*
 * Keeps a name's record within its limits: texts no longer than their widths, and exponents paired
 * with matching scales.
 */
#include "charting/NameData.h"

#include "data/DatePricesName.h"

namespace tw {

namespace {

// These match the record's own defaults, scales 10 and 0.01.
constexpr int32_t kClearedPriceExponent = 1;
constexpr int32_t kClearedVolumeExponent = -2;

bool IsCompaniesExponent(int32_t exponent) {
  return exponent >= kLowestExponent && exponent <= kHighestExponent;
}

void Cut(std::string& text, std::size_t width) {
  // The size test matters because resize would pad a shorter text with null characters.
  if (text.size() > width) text.resize(width);
}

}  // namespace

void TNameRecord::SetExponents(int32_t priceExponent, int32_t volumeExponent) {
  // Each exponent is checked separately, so a bad price exponent leaves a good volume exponent
  // alone.
  if (!IsCompaniesExponent(priceExponent)) priceExponent = kClearedPriceExponent;
  if (!IsCompaniesExponent(volumeExponent)) volumeExponent = kClearedVolumeExponent;
  PriceExponent = priceExponent;
  PriceScale = ScaleOfExponent(priceExponent);
  VolumeExponent = volumeExponent;
  VolumeScale = ScaleOfExponent(volumeExponent);
}

void ClearNameRecord(TNameRecord& record) { record = TNameRecord{}; }

double PriceScaleOf(const TNameRecord& record) {
  // Works from the exponent and ignores the stored PriceScale.
  return ScaleOfExponent(IsCompaniesExponent(record.PriceExponent) ? record.PriceExponent
                                                                   : kClearedPriceExponent);
}

void TNameData::SetRecord(const TNameRecord& record) {
  // The record is copied whole before cutting, so the caller's texts stay intact.
  record_ = record;
  Cut(record_.Name, kChartNameChars);
  Cut(record_.Code, kChartCodeChars);
  for (std::string* file :
       {&record_.FileName, &record_.SourceFile, &record_.Extra1, &record_.Extra2})
    Cut(*file, kChartFileChars);
}

}  // namespace tw
