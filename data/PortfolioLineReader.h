#pragma once
// The lines of a Portfolio file as its readers take them, one field after
// another: a value line that is missing (the file ended early) or a number
// that does not read marks the file damaged, while lines that are only
// skipped may be missing at the end of the file. Numbers are read from the
// file's bytes where they lie, in the same step that finds their line's
// end; only text becomes a string.
//
// Every line is read in one forward pass over the bytes. The amounts a file
// is made of (a sign, digits, a point, more digits, CR) take a short path
// that never looks past the buffer's end; any other line takes the plain
// readers' way (TTextReader, ParseReal, ParseInteger), so each value and
// each failure is theirs to the bit.
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "base/DateRun.h"
#include "base/DateSerial.h"
#include "base/LineWords.h"
#include "base/Numbers.h"
#include "base/Status.h"
#include "base/TextReader.h"

namespace tw {

class TPortfolioLineReader {
 public:
  // Reads the lines of `file` after those it has read. The file's bytes
  // must outlive the reader; the file itself is left where it stood, and
  // takes the failures of this reader (Failed, FailReason).
  explicit TPortfolioLineReader(TTextReader& file)
      : File_(file), Pos_(file.Rest().data()), End_(file.Rest().data() + file.Rest().size()) {}

  // A text line cut to `capacity` characters, into a field.
  void Text(std::string& into, size_t capacity) {
    if (Written(kEmptyLine)) return into.clear();
    if (Pos_ >= End_) MarkValueMissing();
    const char* start = Pos_;
    bool lineFeed = false;
    const char* cr = FindCr(lineFeed);
    const std::string_view line(start, static_cast<size_t>(cr - start));
    // A cleared field that stays empty is the common case: no copy at all.
    if (!line.empty() || !into.empty()) Assign(into, line.substr(0, capacity), lineFeed);
  }
  // A date line, a text cut to seven characters, giving the day serial of
  // what it stored (DateTextToSerial). A date as a file writes it
  // ("05Apr13") is taken in one step.
  double Date(std::string& into) {
    if (!WrittenDate()) {
      Text(into, kDateChars);
      return DateTextToSerial(into);
    }
    const char* date = Pos_ - kDateLine;
    into.assign(date, kDateChars);
    return Dates_.SerialOf(date);
  }
  std::string Text(size_t capacity) {
    std::string text;
    Text(text, capacity);
    return text;
  }
  // A text line of any length.
  std::string Line() { return Text(std::string::npos); }
  // The first character of a line; 0 for an empty line.
  char Char() {
    if (linewords::HasLineWords && End_ - Pos_ >= kWordRoom && Pos_[0] != '\n' && Pos_[0] != '\r' &&
        Pos_[1] == '\r' && Pos_[2] == '\n') {
      Pos_ += 3;
      return Pos_[-3];
    }
    const std::string_view line = ValueLine();
    if (line.empty()) return '\0';
    return line[0] == '\n' ? ' ' : line[0];
  }
  // A whole number within the range of an int.
  int Integer() {
    const long long value = Count();
    if (value < INT_MIN || value > INT_MAX) return OutOfIntRange();
    return static_cast<int>(value);
  }
  // A whole number of any size (counts, which their readers bound).
  long long Count() {
    long long value = 0;
    if (WrittenWhole(value)) return value;
    return CountOf(ValueLine());
  }
  // A real written with `decimals` places: a value that rounds to zero
  // there is 0, and one beyond the files' limit (IsFileNumber) marks the
  // file damaged.
  double Real(int decimals) {
    double value = 0;
    if (ShortDecimal(decimals, value)) return value;
    return LongReal(decimals);
  }
  // True when the next lines are exactly `lines`, each with its CR LF:
  // they are then read, else nothing is. A stretch of fields that hold
  // their cleared values is the same bytes in every record, so it is taken
  // in one compare.
  bool Lines(const linewords::TWordLine& lines) { return Written(lines); }
  bool Lines(std::string_view lines) {
    if (static_cast<size_t>(End_ - Pos_) < lines.size() ||
        std::memcmp(Pos_, lines.data(), lines.size()) != 0)
      return false;
    Pos_ += lines.size();
    return true;
  }
  // True only for "TRUE".
  bool Bool() { return ValueLine() == "TRUE"; }
  void Skip(int n) {
    bool lineFeed = false;
    for (int i = 0; i < n && Pos_ < End_; ++i) FindCr(lineFeed);
  }

  bool Failed() const { return File_.Failed(); }
  // Marks the file damaged, for a reason its reader found.
  void MarkFailed() { File_.MarkFailed(); }
  // The first failure was a value line missing at the end of the file, or
  // the file's last line holding a number cut short.
  bool EndedEarly() const { return EndedEarly_; }
  // Why the reads failed: the file ended early, the file's own reason, or
  // a value that does not read.
  TStatus FailureStatus() const;
  // The file has no more lines.
  bool Eof() const { return Pos_ >= End_; }
  // The next line is there and holds nothing but spaces.
  bool NextLineBlank() const {
    const char* p = Pos_;
    while (p < End_ && (*p == ' ' || *p == '\n')) ++p;
    return !Eof() && (p == End_ || *p == '\r');
  }

 private:
  // Moves past the line at Pos_ and its CR LF, giving where the line ends;
  // lineFeed tells whether it holds a bare LF.
  const char* FindCr(bool& lineFeed) {
    const char* p = Pos_;
    // Eight bytes at a time to the first byte from NUL to CR, which ends
    // most lines; a bare LF or another control byte is left to the loop.
    if constexpr (linewords::HasLineWords) {
      while (End_ - p >= 8) {
        const std::uint64_t ends = linewords::FirstBelow(linewords::Load(p), '\r' + 1);
        if (ends != 0) {
          p += linewords::FirstMarked(ends);
          break;
        }
        p += 8;
      }
    }
    while (p < End_ && *p != '\r') {
      lineFeed |= *p == '\n';
      ++p;
    }
    Pos_ = p < End_ ? p + 1 : End_;
    if (Pos_ < End_ && *Pos_ == '\n') ++Pos_;
    return p;
  }

  // The next line, where a value is due: the file must not have ended.
  std::string_view ValueLine() {
    if (Pos_ >= End_) {
      MarkValueMissing();
      return {};
    }
    const char* start = Pos_;
    bool lineFeed = false;
    return std::string_view(start, static_cast<size_t>(FindCr(lineFeed) - start));
  }

  // Room the word paths need from Pos_: the line's first bytes and the
  // word after them.
  static constexpr std::ptrdiff_t kWordRoom = 24;

  // The most places of a real that the word paths read.
  static constexpr int kMostPlaces = 8;
  static constexpr linewords::TWordLine kEmptyLine{"\r\n"};
  // Zero as a file writes it with 0 to 8 places: "0", "0.0", "0.00" ...
  static constexpr linewords::TWordLine kZeros[kMostPlaces + 1] = {
      linewords::TWordLine{"0\r\n"},         linewords::TWordLine{"0.0\r\n"},
      linewords::TWordLine{"0.00\r\n"},      linewords::TWordLine{"0.000\r\n"},
      linewords::TWordLine{"0.0000\r\n"},    linewords::TWordLine{"0.00000\r\n"},
      linewords::TWordLine{"0.000000\r\n"},  linewords::TWordLine{"0.0000000\r\n"},
      linewords::TWordLine{"0.00000000\r\n"}};

  // True when the line at Pos_ is `line`, which is then taken.
  bool Written(const linewords::TWordLine& line) {
    if (!linewords::HasLineWords || End_ - Pos_ < kWordRoom || !line.StartsAt(Pos_)) return false;
    Pos_ += line.Length;
    return true;
  }

  static constexpr size_t kDateChars = 7;
  static constexpr std::ptrdiff_t kDateLine = kDateChars + 2;

  // Takes the line at Pos_ when it is seven bytes, none of them from NUL
  // to CR, and its CR LF. A date line holding such a byte takes the plain
  // way, which gives it the same value.
  bool WrittenDate() {
    using namespace linewords;
    if (!HasLineWords || End_ - Pos_ < kWordRoom) return false;
    if (FirstMarked(FirstBelow(Load(Pos_), '\r' + 1)) != kDateChars || !IsCrLf(Pos_ + kDateChars))
      return false;
    Pos_ += kDateLine;
    return true;
  }

  // Reads at Pos_ a whole number as a file writes it, an optional "-" and
  // at most seven characters in all before CR LF, and takes it; false
  // (nothing taken) for any other line. The line's end is found as in
  // ShortDecimal.
  bool WrittenWhole(long long& value) {
    using namespace linewords;
    if (!HasLineWords || End_ - Pos_ < kWordRoom) return false;
    const std::uint64_t ends = FirstBelow(Load(Pos_), '\r' + 1);
    const int line = FirstMarked(ends);
    const bool negative = *Pos_ == '-';
    const int length = line - negative;
    const std::uint64_t word = Load(Pos_ + negative);
    if (ends == 0 || length < 1 || (FirstNonDigit(word) & FirstBytes(length)) != 0 ||
        !IsCrLf(Pos_ + line))
      return false;
    const auto magnitude = static_cast<long long>(DigitsValue(word, length));
    value = negative ? -magnitude : magnitude;
    Pos_ += line + 2;
    return true;
  }

  // Reads at Pos_ a real as a file writes it with `decimals` places (1 to
  // 8): an optional "-", one to eight digits, ".", the places, CR LF; and
  // takes it; false (nothing taken) for any other line. Its digits make a
  // whole number below 2^53, so that number and its power of ten are exact
  // doubles and one division gives the correctly rounded value, the one
  // ParseReal gives.
  bool WrittenDecimal(int decimals, double& value) {
    using namespace linewords;
    if (!HasLineWords || End_ - Pos_ < kWordRoom || decimals < 1 || decimals > kMostPlaces)
      return false;
    const bool negative = *Pos_ == '-';
    const char* s = Pos_ + negative;
    const std::uint64_t low = Load(s);
    const std::uint64_t lowCrs = BytesOf(low, '\r');
    const int length =
        lowCrs != 0 ? FirstMarked(lowCrs) : 8 + FirstMarked(BytesOf(Load(s + 8), '\r'));
    const int wholeDigits = length - decimals - 1;
    if (wholeDigits < 1 || wholeDigits > 8 || wholeDigits + decimals > 15 ||
        s[wholeDigits] != '.' || !IsCrLf(s + length) ||
        (FirstNonDigit(low) & FirstBytes(wholeDigits)) != 0)
      return false;
    const std::uint64_t places = Load(s + wholeDigits + 1);
    if ((FirstNonDigit(places) & FirstBytes(decimals)) != 0) return false;
    value = Scaled(
        DigitsValue(low, wholeDigits) * kWholePowersOfTen[decimals] + DigitsValue(places, decimals),
        decimals, negative);
    Pos_ = s + length + 2;
    return true;
  }

  // Reads at Pos_ a real as a file mostly writes it, an optional "-" and
  // at most eight digits around the point with `decimals` places (1 to
  // 8), before CR LF; and takes it; false (nothing taken) for any other
  // line. The point is squeezed out of the line's first word so that one
  // step checks and reads every digit. The value is WrittenDecimal's.
  bool ShortDecimal(int decimals, double& value) {
    using namespace linewords;
    if (!HasLineWords || End_ - Pos_ < kWordRoom || decimals < 1 || decimals > kMostPlaces)
      return false;
    // The line's end, its first byte from NUL to CR, is found from Pos_
    // itself in a few steps, so that where the next line starts waits on
    // little; a line of a point and a place at least has it at Pos_[3] or
    // later. It must then be a CR LF.
    const std::uint64_t ends = FirstBelow(Load(Pos_ + 2), '\r' + 1);
    const int line = 2 + FirstMarked(ends);
    const bool negative = *Pos_ == '-';
    const char* s = Pos_ + negative;
    const int length = line - negative;
    const int point = length - decimals - 1;
    if (ends == 0 || point < 1 || s[point] != '.' || !IsCrLf(Pos_ + line)) return false;
    const std::uint64_t before = FirstBytes(point);
    const std::uint64_t digits = (Load(s) & before) | (Load(s + 1) & ~before);
    const int count = length - 1;
    if ((FirstNonDigit(digits) & FirstBytes(count)) != 0) return false;
    value = Scaled(DigitsValue(digits, count), decimals, negative);
    Pos_ += line + 2;
    return true;
  }

  // The written whole number of units in the last place as a value:
  // exact, and correctly rounded by the one division. Most amounts of a
  // file are zeros, which need no division; a zero is +0 whatever its
  // sign. Any other value is at least one unit in the last place, so none
  // is near enough zero to be written as one.
  static double Scaled(std::uint64_t whole, int decimals, bool negative) {
    if (whole == 0) return 0;
    const double magnitude = static_cast<double>(whole) / kExactPowersOfTen[decimals];
    return negative ? -magnitude : magnitude;
  }

  static constexpr std::uint64_t kWholePowersOfTen[] = {1,      10,      100,      1000,     10000,
                                                        100000, 1000000, 10000000, 100000000};

  // A real that ShortDecimal does not take: a zero with more places, a
  // longer amount, or a line in any other form.
  double LongReal(int decimals);
  int OutOfIntRange();
  static void Assign(std::string& into, std::string_view text, bool lineFeed);
  void MarkValueMissing();
  // A number line that does not read: damage, or the file cut inside its
  // last line.
  void MarkNumberUnread();
  long long CountOf(std::string_view line);
  double RealOf(std::string_view line, int decimals);

  TTextReader& File_;
  const char* Pos_;  // the start of the next line
  const char* End_;
  bool EndedEarly_ = false;
  TDateRun Dates_;  // of the dates taken in one step
};

}  // namespace tw
