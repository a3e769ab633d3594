/*
 * Turns the record of a swap into lines of text and back. Bytes writes four head lines (title,
 * prefix, letter, step), then a line for each old and each merged file, and a closing line; Parse
 * demands the same head and end and gives a reason when it refuses. Parse takes file names as they
 * come, so NamesOnlyFilesOf has to be asked before they are used as paths.
 */
#include "download/SwapRecord.h"

#include <charconv>

#include "data/PortfolioFileNames.h"

namespace tw {

namespace {

constexpr std::string_view kFirstLine = "series swap";
constexpr std::string_view kLastLine = "end";

TStatus Damaged(const std::string& what) {
  return TStatus::Of(StatusCode::Damaged, "the note of the merge is damaged (" + what + ")");
}

// The text after "key " when the line starts so.
bool Take(std::string_view line, std::string_view key, std::string_view& rest) {
  // The length is compared first so that line[key.size()] exists. The rest may be empty, so an
  // empty prefix written by Bytes reads back.
  if (line.size() <= key.size() || line.substr(0, key.size()) != key || line[key.size()] != ' ')
    return false;
  rest = line.substr(key.size() + 1);
  return true;
}

// "count name" of a merged file.
bool ParseMade(std::string_view text, std::vector<TMergedFile>& made) {
  // Only the first blank separates, so the name may hold blanks itself: "12 my file" gives 12
  // names and "my file".
  const std::size_t blank = text.find(' ');
  if (blank == std::string_view::npos || blank + 1 == text.size()) return false;
  TMergedFile file;
  const auto read = std::from_chars(text.data(), text.data() + blank, file.Names);
  // The number must fill the whole part before the blank: "12x name" stops at the x and is
  // refused, as are a number too large for the field and a negative one.
  if (read.ec != std::errc() || read.ptr != text.data() + blank || file.Names < 0) return false;
  file.Name = text.substr(blank + 1);
  made.push_back(std::move(file));
  return true;
}

// The name must equal, case included, one that the series itself forms for some letter and number.
bool IsSeriesFile(const TCompaniesSeries& series, const std::string& name) {
  if (!IsPlainBaseName(name)) return false;
  for (int letter = 0; letter < TCompaniesSeries::kLetterCount; ++letter)
    for (int number = 1; number <= TCompaniesSeries::kLastNumber; ++number)
      if (series.FileName(letter, number) == name) return true;
  return false;
}

}  // namespace

std::string TSwapRecord::FileName(int letter) {
  return std::string(kFileStart) + TCompaniesSeries::LetterOf(letter);
}

int TSwapRecord::LetterOfFileName(std::string_view name) {
  for (int letter = 0; letter < TCompaniesSeries::kLetterCount; ++letter)
    if (name == FileName(letter)) return letter;
  return -1;
}

// Names are written unescaped, so they must hold no line break, which would split their line in
// two.
std::string TSwapRecord::Bytes() const {
  std::string bytes = std::string(kFirstLine) + "\n";
  bytes += "prefix " + Prefix + "\n";
  bytes += std::string("letter ") + TCompaniesSeries::LetterOf(Letter) + "\n";
  bytes += Placed ? "step placed\n" : "step moving\n";
  for (const std::string& name : Old) bytes += "old " + name + "\n";
  for (const TMergedFile& file : Made)
    bytes += "made " + std::to_string(file.Names) + " " + file.Name + "\n";
  return bytes + std::string(kLastLine) + "\n";
}

TStatus TSwapRecord::Parse(std::string_view bytes, TSwapRecord& record) {
  // Cleared first and filled while reading, so after a refusal it may hold part of a note; use it
  // only when the status is ok.
  record = TSwapRecord();
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    if (end == std::string_view::npos) return Damaged("its last line is cut short");
    lines.push_back(bytes.substr(0, end));
    bytes.remove_prefix(end + 1);
  }
  // Four head lines and the closing one are the least there can be; this lets lines[1] to lines[3]
  // be read below without another test.
  if (lines.size() < 5 || lines[0] != kFirstLine) return Damaged("it does not begin as one");
  // A note cut short at a line's end would still read.
  if (lines.back() != kLastLine) return Damaged("it does not end as one");
  lines.pop_back();
  std::string_view rest;
  if (!Take(lines[1], "prefix", rest)) return Damaged("no series");
  record.Prefix = rest;
  record.Letter = -1;
  // The letter is looked up as the end of a file name: "letter b" is tried as "swap-b" and gives
  // 2. Without a match the -1 stays and is refused below.
  if (Take(lines[2], "letter", rest))
    record.Letter = LetterOfFileName(std::string(kFileStart).append(rest));
  if (record.Letter < 0) return Damaged("no letter");
  if (lines[3] != "step moving" && lines[3] != "step placed") return Damaged("no step");
  record.Placed = lines[3] == "step placed";
  for (std::size_t i = 4; i < lines.size(); ++i) {
    if (Take(lines[i], "old", rest)) {
      record.Old.emplace_back(rest);
    } else if (!Take(lines[i], "made", rest) || !ParseMade(rest, record.Made)) {
      return Damaged("line " + std::to_string(i + 1));
    }
  }
  return TStatus::Ok();
}

bool TSwapRecord::NamesOnlyFilesOf(const TCompaniesSeries& series) const {
  for (const std::string& name : Old)
    if (!IsSeriesFile(series, name)) return false;
  for (const TMergedFile& file : Made)
    if (!IsSeriesFile(series, file.Name)) return false;
  return true;
}

}  // namespace tw
