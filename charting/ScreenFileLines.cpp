/*
 * Reads and writes the single values that screen records are made of, one to a line. Each reader
 * takes its line through NextLine, which stops at a failed reader or the end of the text, then
 * converts it and either limits the result or marks the reader failed. Because the failure stays
 * in the reader, callers can read a long run of fields and test once at the end.
 */
#include "charting/ScreenFileLines.h"

#include <algorithm>
#include <limits>

#include "base/Numbers.h"
#include "base/TextHelpers.h"
#include "charting/ChartColours.h"

namespace tw::screenfile {

namespace {

// The next line's bytes, or nothing (failing the reader) past the end.
bool NextLine(TTextReader& f, std::string_view& line) {
  // Returns before MarkFailed can be called again, so the reason for the first failure stands.
  if (f.Failed()) return false;
  if (f.Eof()) {
    f.MarkFailed("The file ends early.");
    return false;
  }
  line = f.ReadLineView();
  return true;
}

void FailNotNumber(TTextReader& f, std::string_view text) {
  // At most 40 bytes are quoted, which keeps the message short when the file is one long line.
  f.MarkFailed("The line \"" + OneLineText(text.substr(0, 40)) +
               "\" stands where a number belongs.");
}

// Any whole number a line can hold; the callers decide what fits.
bool ReadWhole(TTextReader& f, long long& value) {
  value = 0;
  std::string_view line;
  if (!NextLine(f, line)) return false;
  const std::string_view text = NumberText(line);
  if (ParseInteger(text, value)) return true;
  FailNotNumber(f, text);
  return false;
}

}  // namespace

int32_t ReadLong(TTextReader& f) {
  long long value = 0;
  if (!ReadWhole(f, value)) return 0;
  // Checked in 64 bits before the cast: 3000000000 fails here instead of wrapping to a negative
  // number.
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
    f.MarkFailed("The number " + std::to_string(value) + " is too large for its place.");
    return 0;
  }
  return static_cast<int32_t>(value);
}

int32_t ReadClamped(TTextReader& f, int32_t low, int32_t high) {
  long long value = 0;
  if (!ReadWhole(f, value)) return low;
  // Clamped before narrowing, so 5000000000 gives high, where ReadLong would fail the reader.
  return static_cast<int32_t>(std::clamp<long long>(value, low, high));
}

int32_t ReadIndex(TTextReader& f, int32_t first, int32_t last) {
  long long value = 0;
  // A number out of range gives first, not the nearest end: for 1..5 a 9 reads as 1, while
  // ReadClamped would give 5.
  if (!ReadWhole(f, value) || value < first || value > last) return first;
  return static_cast<int32_t>(value);
}

int32_t ReadColourIndex(TTextReader& f) {
  return ReadIndex(f, kChartBlack, kChartColourEntries - 1);
}

int ReadSetting(TTextReader& f, const TOptionConversion& conversion) {
  // A number beyond 32 bits still fails the reader; the conversion then receives 0.
  return conversion.Read(ReadLong(f));
}

TPenStyle ReadLineStyle(TTextReader& f) { return PenStyleOfLineStyle(ReadLong(f)); }

bool ReadFlag(TTextReader& f) {
  std::string_view line;
  // The match is exact, so "true" or "TRUE " with a space reads as false, without failing the
  // reader.
  return NextLine(f, line) && line == "TRUE";
}

double ReadFixed(TTextReader& f, int decimals) {
  std::string_view line;
  if (!NextLine(f, line)) return 0;
  const std::string_view text = NumberText(line);
  double value = 0;
  if (!ParseReal(text, value)) {
    FailNotNumber(f, text);
    return 0;
  }
  if (!IsFileNumber(value)) {
    f.MarkFailed(NumberTooLargeReason(value));
    return 0;
  }
  return AsWrittenNearZero(value, decimals);
}

std::string ReadText(TTextReader& f, std::size_t width) {
  std::string_view line;
  if (!NextLine(f, line)) return {};
  return OneLineText(line.substr(0, width));
}

void SkipLines(TTextReader& f, int n) {
  std::string_view line;
  // Lines are counted, not checked for being blank, and the loop stops at the first failure.
  for (int i = 0; i < n && NextLine(f, line); ++i) {
  }
}

void WriteText(TTextWriter& f, std::string_view text, std::size_t width) {
  // The cut counts bytes and comes before line breaks are replaced, in the same order as in
  // ReadText.
  f.WriteLine(OneLineText(text.substr(0, width)));
}

void WriteSetting(TTextWriter& f, const TOptionConversion& conversion, int value) {
  f.WriteInteger(conversion.Write(value));
}

}  // namespace tw::screenfile
