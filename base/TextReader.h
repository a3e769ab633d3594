#pragma once
// Reading the program's text data files line by line. A line ends at CR
// (with the LF that follows it); a bare LF is an ordinary byte of the line,
// because packed price rows may hold byte 10. Past the end every read gives
// an empty line, 0 or false, as a missing line always has. A number that
// does not read marks the reader failed (the file is damaged) and gives 0.
// One Ctrl-Z (byte 26) that ends the bytes is the old end-of-file mark some
// copy tools add after the last line, and no part of the file: the program
// ends every file it writes with a line end.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/LineEnds.h"
#include "base/Status.h"

namespace tw {

class TTextReader {
 public:
  explicit TTextReader(std::string bytes) : bytes_(std::move(bytes)) {
    if (!bytes_.empty() && bytes_.back() == kEndOfFileMark) bytes_.pop_back();
  }

  // The whole file, or nothing when it cannot be read; then why (when
  // given) tells the reason.
  static std::optional<TTextReader> Open(const std::filesystem::path& path, TStatus* why = nullptr);

  bool Eof() const { return pos_ >= bytes_.size(); }
  // The next line without its end, as text: a bare LF in it becomes a
  // space, so no text taken from a file holds a line-end byte. Empty at the
  // end of the file.
  std::string ReadLine();
  // The next line's bytes exactly as stored, bare LFs included, as a view
  // into the reader's bytes, valid while the reader lives and is not moved;
  // for the packed price rows, whose byte 10 is a value.
  std::string_view ReadLineView() {
    if (Eof()) return {};
    const std::size_t end = ends_.Next(bytes_);
    const std::string_view line(bytes_.data() + pos_, end - pos_);
    pos_ = end + 1;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
    return line;
  }
  // The next line ending only at CR LF, a lone CR being a byte of it, as a
  // view as ReadLineView gives: for the packed price rows, which never hold
  // CR, so that one found in a row damages that row alone instead of ending
  // it and putting every later row one line out.
  std::string_view ReadRowLineView() {
    if (Eof()) return {};
    const std::size_t crLf = std::string_view(bytes_).find("\r\n", pos_);
    const std::size_t end = crLf == std::string_view::npos ? bytes_.size() : crLf;
    const std::string_view line(bytes_.data() + pos_, end - pos_);
    pos_ = std::min(end + 2, bytes_.size());
    ends_.SkipTo(pos_);
    return line;
  }
  // The bytes after the lines read so far.
  std::string_view Rest() const {
    return std::string_view(bytes_).substr(std::min(pos_, bytes_.size()));
  }
  // Copies the next `count` lines end to end into `into` and takes them
  // when each is `length` bytes long (no CR among them, CR LF after them),
  // as a name's packed price rows mostly are: one pass over their bytes
  // checks and copies them. Else it takes nothing and gives false, `into`
  // holding bytes of no meaning.
  bool CopyLinesOfLength(std::size_t length, std::size_t count, char* into) {
    const std::size_t start = pos_;
    if (start > bytes_.size() || (bytes_.size() - start) / (length + 2) < count ||
        !copyLines_(bytes_.data() + start, length, count, into))
      return false;
    pos_ = start + count * (length + 2);
    ends_.SkipTo(pos_);
    return true;
  }
  bool CopyLineOfLength(std::size_t length, char* into) {
    return CopyLinesOfLength(length, 1, into);
  }
  // Takes the next `count` lines when each is `length` bytes long with CR
  // LF after it and no other CR among them, as a name's packed price rows
  // mostly are, and gives their bytes, CR LFs included: line i (from 0)
  // starts at i * (length + 2). Else it takes nothing and gives an empty
  // view.
  std::string_view TakeLinesOfLength(std::size_t length, std::size_t count) {
    const std::size_t step = length + 2, span = count * step, start = pos_;
    if (count == 0 || start > bytes_.size() || (bytes_.size() - start) / step < count) return {};
    const char* lines = bytes_.data() + start;
    for (std::size_t end = length; end < span; end += step)
      if (lines[end] != '\r' || lines[end + 1] != '\n') return {};
    if (countCrs_(lines, span) != count) return {};
    pos_ = start + span;
    ends_.SkipTo(pos_);
    return std::string_view(lines, span);
  }
  // Takes the next bytes when they are `lines` (whole lines, each with its
  // CR LF) and gives true; else takes nothing and gives false.
  bool TakeLines(std::string_view lines) {
    if (pos_ > bytes_.size() || std::string_view(bytes_).substr(pos_, lines.size()) != lines)
      return false;
    pos_ += lines.size();
    ends_.SkipTo(pos_);
    return true;
  }
  // A line holding a whole number (spaces around it allowed). An empty or
  // missing line is 0; anything else that is not a number fails the reader.
  long long ReadInteger();
  // A line holding a real in the files' fixed-point form ("." point),
  // written with `decimals` places: a value that rounds to zero there is 0,
  // as the program would have written it. A number beyond the files' limit
  // (IsFileNumber) fails the reader and gives 0.
  double ReadReal(int decimals);

  // True once a number line did not read.
  bool Failed() const { return failed_; }
  void MarkFailed() { failed_ = true; }
  // Fails the reader for a reason the user reads; the first reason stays.
  void MarkFailed(std::string reason);
  // The first reason given; empty when none was.
  const std::string& FailReason() const { return reason_; }

 private:
  template <typename Number, typename Parse>
  Number ReadNumber(std::string_view line, Parse parse);

  static constexpr char kEndOfFileMark = '\x1A';

  std::string bytes_;
  size_t pos_ = 0;
  TLineEnds ends_;
  TLineEnds::CopyLines copyLines_ = TLineEnds::WidestCopyLines();
  TLineEnds::CountCrs countCrs_ = TLineEnds::WidestCountCrs();
  bool failed_ = false;
  std::string reason_;
};

// The reason a reader gives for a number beyond the files' limit.
std::string NumberTooLargeReason(double value);

// True only for a line that is exactly "TRUE".
bool ReadBoolLine(TTextReader& f);

// A stored count bounded by the capacity `limit`: negative or more than
// five times the capacity (a damaged count) gives 0, above it gives limit.
inline int ClampCount(long long count, int limit) {
  if (count < 0 || count > 5LL * limit) return 0;
  return count > limit ? limit : static_cast<int>(count);
}
// Reads a count line through ClampCount.
int ReadCountLine(TTextReader& f, int limit);

// The number in a number line: without the spaces around it, a bare LF
// counting as a space as it does in text.
inline std::string_view NumberText(std::string_view line) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\n'; };
  while (!line.empty() && isSpace(line.front())) line.remove_prefix(1);
  while (!line.empty() && isSpace(line.back())) line.remove_suffix(1);
  return line;
}

// Reads and discards n lines.
inline void SkipLines(int n, TTextReader& f) {
  for (int i = 0; i < n; ++i) f.ReadLineView();
}

}  // namespace tw
