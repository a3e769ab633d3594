/*
 * Turns a posting record into lines of text and back, and takes the prints, a size and a CRC, of
 * the files it speaks of. Small text builders write the fields, and a word reader takes them in
 * the same order, so a change to a line's layout must be made on both sides. The last line carries
 * a CRC of everything before it, which is checked before any line is parsed. The caller's record
 * is replaced only when every line has read in full.
 */
#include "portfolio/PostingRecord.h"

#include <zlib.h>

#include <charconv>
#include <cmath>
#include <cstdio>

#include "base/DiscNames.h"
#include "base/MessageBox.h"
#include "base/PercentEscape.h"
#include "base/SafeFile.h"

namespace tw {
namespace {

constexpr std::string_view kHeading = "Tradewarden 6 Bank postings of unsaved Portfolio changes";
// The blank belongs to the mark: the CRC digits follow it directly.
constexpr std::string_view kEnd = "end ";

std::uint32_t CrcOf(std::string_view bytes) {
  uLong crc = crc32(0L, Z_NULL, 0);
  // zlib takes at most a uInt's worth at a time.
  while (!bytes.empty()) {
    // A part of 2^30 bytes fits a 32-bit uInt, and the running CRC is passed on, so the parts give
    // the same result as one call would.
    const std::size_t part = std::min<std::size_t>(bytes.size(), 1u << 30);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(part));
    bytes.remove_prefix(part);
  }
  return static_cast<std::uint32_t>(crc);
}

// ":" and the text, every byte that is no printable character other than
// '%' escaped: a token with no blank, empty texts too.
std::string Escaped(std::string_view text) {
  return ":" + PercentEscaped(text, IsPrintableWordByte);
}

// Without a precision, to_chars gives the shortest text that reads back as the same double,
// whatever the locale: 0.1 is written as 0.1. That takes at most 24 characters, so the buffer
// cannot run out.
std::string Number(double value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  return std::string(text, written.ptr);
}

std::string CrcText(std::uint32_t crc) {
  // Eight digits and the closing null. Leading zeros are kept: 0x1A2B becomes 00001A2B.
  char text[9];
  std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(crc));
  return text;
}

std::string PrintText(const TBytesPrint& print) {
  return std::to_string(print.Size) + "/" + CrcText(print.Crc);
}

// The "-" cannot be taken for a print, which has a slash in it.
std::string FileAndPrintText(const std::string& path, const std::optional<TBytesPrint>& print) {
  return Escaped(path) + " " + (print ? PrintText(*print) : "-");
}

// The "+" tells an entry from the "-" of none. The six fields after it must stay in the order in
// which TWords::Entry reads them.
std::string EntryText(const std::optional<TBankTransactionRec>& entry) {
  if (!entry) return "-";
  return "+ " + std::to_string(entry->Category) + " " + Number(entry->Amount) + " " +
         Number(entry->DateSerial) + " " + Escaped(entry->Date) + " " +
         Escaped(entry->Description) + " " + Escaped(entry->Reference);
}

// The blank-separated words of one line, taken in order; any word that
// does not read fails the whole line.
class TWords {
 public:
  explicit TWords(std::string_view line) : rest_(line) {}

  std::optional<std::string_view> Next() {
    if (rest_.empty()) return std::nullopt;
    const std::size_t blank = rest_.find(' ');
    const std::string_view word = rest_.substr(0, blank);
    rest_ = blank == std::string_view::npos ? std::string_view() : rest_.substr(blank + 1);
    // Two blanks in a row leave an empty word between them, which fails like a missing one.
    if (word.empty()) return std::nullopt;
    return word;
  }
  bool AtEnd() const { return rest_.empty(); }

  // Undoes Escaped: ":a%20b" gives "a b", and ":" alone gives an empty text, which is not the same
  // as a missing word.
  std::optional<std::string> Text() {
    const auto word = Next();
    if (!word || word->front() != ':') return std::nullopt;
    std::string text;
    for (std::size_t i = 1; i < word->size(); ++i) {
      if ((*word)[i] != '%') {
        text += (*word)[i];
        continue;
      }
      unsigned byte = 0;
      // Both digits must lie inside the word: ":%4" has size 3, and with i at 1 the sum 3 is
      // refused, while ":%41" has size 4 and passes.
      if (i + 2 >= word->size()) return std::nullopt;
      const char* first = word->data() + i + 1;
      const auto read = std::from_chars(first, first + 2, byte, 16);
      // The end pointer is checked too, since "4G" would otherwise read as 4 with the second
      // character ignored.
      if (read.ec != std::errc() || read.ptr != first + 2) return std::nullopt;
      text += static_cast<char>(byte);
      i += 2;
    }
    return text;
  }

  template <typename T>
  std::optional<T> Whole(int base = 10) {
    const auto word = Next();
    T value{};
    if (!word) return std::nullopt;
    const auto read = std::from_chars(word->data(), word->data() + word->size(), value, base);
    // The number must take up the whole word, so "12x" fails, as does a value too large for T.
    if (read.ec != std::errc() || read.ptr != word->data() + word->size()) return std::nullopt;
    return value;
  }

  std::optional<double> Real() {
    const auto word = Next();
    double value = 0;
    if (!word) return std::nullopt;
    const auto read = std::from_chars(word->data(), word->data() + word->size(), value);
    // from_chars also accepts "inf" and "nan", which no amount or date may be.
    if (read.ec != std::errc() || read.ptr != word->data() + word->size() || !std::isfinite(value))
      return std::nullopt;
    return value;
  }

  std::optional<TBytesPrint> Print() {
    const auto word = Next();
    if (!word) return std::nullopt;
    const std::size_t slash = word->find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    // Each half gets a reader of its own, so an empty half, as in "/1A" or "5/", fails as a
    // missing word. The size is decimal and the CRC hexadecimal.
    TWords size(word->substr(0, slash));
    TWords crc(word->substr(slash + 1));
    const auto s = size.Whole<std::uint64_t>();
    const auto c = crc.Whole<std::uint32_t>(16);
    if (!s || !c) return std::nullopt;
    return TBytesPrint{*s, *c};
  }

  // A file's path and its print, or "-" for none.
  bool FileAndPrint(std::string& path, std::optional<TBytesPrint>& print) {
    auto text = Text();
    if (!text || text->empty() || AtEnd()) return false;
    path = std::move(*text);
    // The look ahead is done on a copy. Only a "-" moves this reader on; any other word is still
    // there for Print to take.
    TWords peek = *this;
    if (peek.Next() == "-") {
      *this = peek;
      print.reset();
      return true;
    }
    print = Print();
    return print.has_value();
  }

  // An entry, or none; false when it does not read.
  bool Entry(std::optional<TBankTransactionRec>& entry) {
    const auto mark = Next();
    if (mark == "-") {
      entry.reset();
      return true;
    }
    // A missing mark is no "+" either, so a line that ends too soon fails here.
    if (mark != "+") return false;
    TBankTransactionRec rec;
    // Each field is read in a statement of its own, which fixes the order; as arguments of one
    // call they could be read in any order.
    const auto category = Whole<int>();
    const auto amount = Real();
    const auto serial = Real();
    auto date = Text();
    auto description = Text();
    auto reference = Text();
    if (!category || !amount || !serial || !date || !description || !reference) return false;
    rec.Category = *category;
    rec.Amount = *amount;
    rec.DateSerial = *serial;
    rec.Date = std::move(*date);
    rec.Description = std::move(*description);
    rec.Reference = std::move(*reference);
    entry = std::move(rec);
    return true;
  }

 private:
  std::string_view rest_;
};

bool ReadTrail(TWords& words, TPostingRecord& record) {
  TPostingTrail trail;
  auto file = words.Text();
  const auto exact = words.Whole<int>();
  const auto previous = words.Print();
  const auto last = words.Print();
  auto original = words.Text();
  // The original text may be empty, but the file may not, and the exact flag must be 0 or 1.
  if (!file || file->empty() || !exact || *exact < 0 || *exact > 1 || !previous || !last ||
      !original)
    return false;
  // The original comes last on the line but second in the trail's initialiser, so the order here
  // differs from the reading order above.
  record.Trails.push_back({std::move(*file), std::move(*original), *previous, *last, *exact == 1});
  return true;
}

bool ReadStep(TWords& words, TPostingRecord& record) {
  TPostingStep step;
  auto file = words.Text();
  if (!file || file->empty() || !words.Entry(step.Before) || !words.Entry(step.After)) return false;
  // With neither a before nor an after entry the step would describe no change, so it counts as
  // damage.
  if (!step.Before && !step.After) return false;
  step.File = std::move(*file);
  record.Steps.push_back(std::move(step));
  return true;
}

// A line reads only when its kind is known, its fields are sound and no words are left over. A
// second portfolio line matches no branch and fails as an unknown kind does.
bool ReadLine(std::string_view line, TPostingRecord& record, bool& portfolioRead) {
  TWords words(line);
  const auto kind = words.Next();
  bool read = false;
  if (kind == "portfolio" && !portfolioRead) {
    read = portfolioRead = words.FileAndPrint(record.Portfolio, record.PortfolioPrint);
  } else if (kind == "saving") {
    // The target is added before it is read; a failure leaves it half filled, but
    // ReadPostingRecord then drops the whole record.
    TSaveTarget& target = record.SaveTargets.emplace_back();
    read = words.FileAndPrint(target.Path, target.Print);
  } else if (kind == "trail") {
    read = ReadTrail(words, record);
  } else if (kind == "step") {
    read = ReadStep(words, record);
  }
  return read && words.AtEnd();
}

// The last line, under the lines before it.
std::string EndLine(std::string_view body) {
  // The body includes the line end of its last line, so writer and reader must both pass it with
  // that byte.
  return std::string(kEnd) + CrcText(CrcOf(body)) + "\n";
}

TStatus Damaged() { return TStatus::Of(StatusCode::Damaged, "the record is damaged"); }

}  // namespace

TBytesPrint PrintOf(std::string_view bytes) { return {bytes.size(), CrcOf(bytes)}; }

// A file that does not exist is no failure: the status is Ok and the print is empty. On any other
// read error the status is returned and the print keeps its former value.
TStatus PrintOfFile(const std::filesystem::path& path, std::optional<TBytesPrint>& print) {
  std::string bytes;
  const TStatus read = ReadWholeFile(path, bytes);
  if (read.code() == StatusCode::NotFound) {
    print.reset();
    return TStatus::Ok();
  }
  if (read.ok()) print = PrintOf(bytes);
  return read;
}

std::filesystem::path PostingRecordPath(const std::filesystem::path& portfoliosFolder,
                                        const std::filesystem::path& portfolioPath) {
  // The ending goes after the file's full name, extension included, so files that differ only in
  // extension get different records.
  return portfoliosFolder / (portfolioPath.filename().string() + std::string(kPostingRecordEnding));
}

void TellRecordNotRemoved(const std::filesystem::path& recordPath, const TStatus& why) {
  TaskMsgDlg("Bank Postings Record Not Removed",
             "The record of Bank entries posted for the Portfolio could not be removed. " +
                 why.Sentence() + "\r\rPlease delete the file [" +
                 ShownDiscName(recordPath.string()) + "] yourself.",
             false, MsgKind::Warning, mbOK);
}

std::string PostingRecordBytes(const TPostingRecord& record) {
  std::string bytes(kHeading);
  bytes += "\nportfolio " + FileAndPrintText(record.Portfolio, record.PortfolioPrint) + "\n";
  for (const TSaveTarget& target : record.SaveTargets)
    bytes += "saving " + FileAndPrintText(target.Path, target.Print) + "\n";
  for (const TPostingTrail& trail : record.Trails)
    bytes += "trail " + Escaped(trail.File) + " " + (trail.Exact ? "1 " : "0 ") +
             PrintText(trail.Previous) + " " + PrintText(trail.Last) + " " +
             Escaped(trail.Original) + "\n";
  for (const TPostingStep& step : record.Steps) {
    // Steps marked InDocument are not written, so a record read back holds fewer steps than the
    // one in memory may have had.
    if (step.InDocument) continue;
    bytes += "step " + Escaped(step.File) + " " + EntryText(step.Before) + " " +
             EntryText(step.After) + "\n";
  }
  // The CRC covers the heading and all lines added so far, so nothing may be appended after this.
  return bytes + EndLine(bytes);
}

TStatus ReadPostingRecord(std::string_view bytes, TPostingRecord& record) {
  if (bytes.empty() || bytes.back() != '\n') return Damaged();
  // The search starts before the final line end and finds the one that closes the body. In "H\nend
  // 1\n", 8 bytes long, it starts at 6 and finds 1, which leaves "H\n" as the body.
  const std::size_t endLine = bytes.rfind('\n', bytes.size() - 2);
  if (endLine == std::string_view::npos) return Damaged();
  const std::string_view body = bytes.substr(0, endLine + 1);
  // The last line is built anew and compared as text, so even a CRC in small letters is refused.
  if (bytes.substr(endLine + 1) != EndLine(body)) return Damaged();

  // Filled apart from the caller's record, which stays as it was when a later line turns out
  // damaged.
  TPostingRecord read;
  bool portfolioRead = false;
  std::string_view rest = body;
  for (bool first = true; !rest.empty(); first = false) {
    const std::size_t eol = rest.find('\n');
    const std::string_view line = rest.substr(0, eol);
    // A line end is always found, because the body ends with one.
    rest.remove_prefix(eol + 1);
    // The first line must be exactly the heading, so a record under any other heading is refused.
    if (first ? line != kHeading : !ReadLine(line, read, portfolioRead)) return Damaged();
  }
  // The other kinds of line may be absent, but a record must name its Portfolio.
  if (!portfolioRead) return Damaged();
  record = std::move(read);
  return TStatus::Ok();
}

}  // namespace tw
