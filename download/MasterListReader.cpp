#include "download/MasterListReader.h"

#include <algorithm>
#include <cstring>

#include "base/Clock.h"
#include "base/DateParse.h"
#include "base/DateSerial.h"
#include "base/Numbers.h"
#include "base/SafeFile.h"
#include "base/TextHelpers.h"
#include "download/LongNameCase.h"
#include "download/PriceValue.h"
#include "download/ShownText.h"

namespace tw {

namespace {

constexpr char kCtrlZ = '\x1a';
constexpr std::size_t kNameDateChars = 24;
// How much of a line from outside a message shows.
constexpr std::size_t kShownLineChars = 80;

// Character positions (from 1) of day, month and the year's last two
// digits in the file names of date styles 1..6.
struct TNameDateLayout {
  int day, month, year;
};
constexpr TNameDateLayout kNameDates[] = {
    {1, 3, 5}, {1, 3, 6}, {1, 3, 7}, {5, 3, 1}, {6, 4, 2}, {7, 5, 3},
};

bool ReadNamePiece(std::string_view name, int position, int& value) {
  if (static_cast<std::size_t>(position + 1) > name.size()) return false;
  bool valid = false;
  value = ParseBoundedInt(name.substr(position - 1, 2), 100, valid);
  return valid;
}

std::string_view WithoutLeadingSpaces(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::string_view FieldText(std::string_view field) {
  if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
    field = field.substr(1, field.size() - 2);
  const std::size_t first = field.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return field.substr(first, field.find_last_not_of(' ') - first + 1);
}

// The fields of a delimited line, up to the last one a layout reads; a
// field that begins with a quote keeps the separators up to its closing
// quote.
void SplitFields(std::string_view rest, char separator, int wanted,
                 std::vector<std::string_view>& fields) {
  fields.clear();
  while (static_cast<int>(fields.size()) < wanted && !rest.empty()) {
    std::size_t from = 0;
    if (rest.front() == '"') {
      const std::size_t closing = rest.find('"', 1);
      if (closing != std::string_view::npos) from = closing;
    }
    const std::size_t at = rest.find(separator, from);
    if (at == std::string_view::npos) {
      fields.push_back(rest);
      return;
    }
    fields.push_back(rest.substr(0, at));
    rest = rest.substr(at + 1);
  }
}

// Field n (from 1) of a split line, as the reader takes it.
std::string_view FieldOf(const std::vector<std::string_view>& fields, int n) {
  if (n < 1 || n > static_cast<int>(fields.size())) return {};
  return FieldText(fields[n - 1]);
}

// Characters from..to (from 1) of a fixed-column line, as they stand.
std::string_view FixedField(std::string_view line, int from, int to) {
  if (from < 1 || to < from || static_cast<std::size_t>(from) > line.size()) return {};
  return line.substr(from - 1, to - from + 1);
}

// The columns a kind reads, in list order after the code: the name or
// close; close and volume; open, close, high, low and volume.
enum class TColumnRole { Name, Close, Price, Volume };

struct TColumn {
  int from, to;
  TColumnRole role;
};

std::vector<TColumn> ValueColumns(const TMasterDetails& d, int kind) {
  using enum TColumnRole;
  switch (kind) {
    case mkNames:
      return {{d.PriceFrom, d.PriceTo, Name}};
    case mkClose:
      return {{d.PriceFrom, d.PriceTo, Close}};
    case mkCloseVolume:
      return {{d.PriceFrom, d.PriceTo, Close}, {d.VolumeFrom, d.VolumeTo, Volume}};
    case mkOchlv:
      return {{d.OpenFrom, d.OpenTo, Price},
              {d.PriceFrom, d.PriceTo, Close},
              {d.HighFrom, d.HighTo, Price},
              {d.LowFrom, d.LowTo, Price},
              {d.VolumeFrom, d.VolumeTo, Volume}};
  }
  return {};
}

// Appends a code or name to a list line. The list's lines separate their
// fields with TABs, so a TAB inside one (which a comma or fixed-column file
// may hold) becomes a space rather than shifting the values along.
void AppendField(std::string& out, std::string_view text) {
  const std::size_t from = out.size();
  out.append(text);
  std::replace(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(), '\t', ' ');
}

// Reads one line's code and values into out ("code TAB values"); the code
// is what out holds up to the first TAB, empty when the line gives none.
class TLineReader {
 public:
  TLineReader(const TMasterDetails& layout, int kind)
      : layout_(layout), columns_(ValueColumns(layout, kind)) {
    lastField_ = layout.CodeFrom;
    for (const TColumn& column : columns_) lastField_ = std::max(lastField_, column.from);
  }

  bool Delimited() const { return layout_.Layout == 1 || layout_.Layout == 2; }

  // NoPrice: read, but the close is no number.
  enum class TLine { NoCode, Read, NoPrice, ValueUnread };

  TLine Read(std::string_view line, std::string& out) {
    out.clear();
    line_ = TLine::Read;
    if (Delimited()) {
      SplitFields(line, layout_.Layout == 1 ? ',' : '\t', lastField_, fields_);
      AppendField(out, FieldOf(fields_, layout_.CodeFrom));
      if (out.empty()) return TLine::NoCode;
      for (const TColumn& column : columns_)
        AppendValue(FieldOf(fields_, column.from), column.role, out, true);
    } else if (layout_.Layout == 3) {
      AppendField(out, FixedField(line, layout_.CodeFrom, layout_.CodeTo));
      if (out.empty()) return TLine::NoCode;
      for (const TColumn& column : columns_)
        AppendValue(FixedField(line, column.from, column.to), column.role, out, false);
    } else {
      return TLine::NoCode;
    }
    return line_;
  }

 private:
  // A price that is no number is written as an empty value, which is no
  // value that day; a volume that is none is 0. A number running on into
  // other characters makes the whole line unread.
  void AppendValue(std::string_view text, TColumnRole role, std::string& out, bool delimited) {
    out += '\t';
    if (role == TColumnRole::Name) {
      AppendField(out, delimited ? CapitaliseLongName(text) : std::string(text));
      return;
    }
    // Some suppliers write the decimal point as a colon.
    const std::size_t colon = delimited ? text.find(':') : std::string_view::npos;
    if (colon != std::string_view::npos) {
      scratch_.assign(text);
      scratch_[colon] = '.';
      text = scratch_;
    }
    using TRead = TPriceField::TRead;
    const TPriceField value = ReadPriceValue(text);
    if (value.Read == TRead::RunsOn) line_ = TLine::ValueUnread;
    if (value.Read == TRead::Number || role == TColumnRole::Volume)
      AppendListValue(out, value.Value);
    else if (role == TColumnRole::Close && line_ == TLine::Read)
      line_ = TLine::NoPrice;
  }

  const TMasterDetails& layout_;
  std::vector<TColumn> columns_;
  int lastField_ = 0;
  std::vector<std::string_view> fields_;
  std::string scratch_;
  TLine line_ = TLine::Read;  // of the line being read
};

// The next line of bytes, without its end (LF, CR LF or a CR alone).
std::string_view NextLine(std::string_view& bytes) {
  const auto ending = [](char c) { return c == '\r' || c == '\n'; };
  const std::size_t end =
      static_cast<std::size_t>(std::find_if(bytes.begin(), bytes.end(), ending) - bytes.begin());
  const std::string_view line = bytes.substr(0, end);
  std::size_t next = end == bytes.size() ? end : end + 1;
  if (end < bytes.size() && bytes[end] == '\r' && next < bytes.size() && bytes[next] == '\n')
    ++next;
  bytes.remove_prefix(next);
  return line;
}

// Whether a list line's values hold a number other than 0.
bool HoldsValue(std::string_view line) {
  for (std::size_t tab = line.find('\t'); tab != std::string_view::npos;) {
    line.remove_prefix(tab + 1);
    tab = line.find('\t');
    double value = 0;
    if (ParseReal(TrimSpaces(line.substr(0, tab)), value) && value != 0) return true;
  }
  return false;
}

// Whether a code/name list line has a name after its code.
bool HoldsName(std::string_view line) {
  const std::size_t tab = line.find('\t');
  return tab != std::string_view::npos && tab > 0 &&
         line.find_first_not_of(' ', tab + 1) != std::string_view::npos;
}

}  // namespace

std::string DateOfFileName(const std::filesystem::path& file, int dateStyle) {
  if (dateStyle < 1 || dateStyle > 6) return {};
  const std::string stem = file.stem().string();
  const std::string_view name = std::string_view(stem).substr(0, kNameDateChars);
  const TNameDateLayout& at = kNameDates[dateStyle - 1];
  int day = 0, month = 0, year = 0;
  if (!ReadNamePiece(name, at.day, day) || !ReadNamePiece(name, at.month, month) ||
      !ReadNamePiece(name, at.year, year))
    return {};
  // A day or month no calendar has would name another day altogether.
  if (month < 1 || month > 12 || year < 0 || !IsValidDay(day, month, year)) return {};
  return ParseDateText(SerialToDateText(DMYToSerial(day, month, year)));
}

TLinesLeftOut ReadMasterBytes(std::string_view bytes, const TMasterDetails& layout, int kind,
                              std::string& dateText, std::vector<std::string>& list) {
  TLinesLeftOut leftOut;
  std::size_t used = 0;
  // The list's strings are written over, so that a reader kept for many
  // files allocates its room once.
  const auto finish = [&] {
    list.resize(used);
    return leftOut;
  };
  if (kind < mkNames || kind > mkOchlv) return finish();
  if (const std::size_t end = bytes.find(kCtrlZ); end != std::string_view::npos)
    bytes = bytes.substr(0, end);
  TLineReader reader(layout, kind);
  list.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
  const std::size_t valuesRoom = kind == mkNames ? 0 : 24 * static_cast<std::size_t>(kind + 1);
  bool headerTaken = kind == mkNames;
  const bool lastLineEnds = bytes.empty() || bytes.back() == '\r' || bytes.back() == '\n';
  while (!bytes.empty()) {
    std::string_view line = NextLine(bytes);
    if (line.empty()) continue;
    if (reader.Delimited()) line = WithoutLeadingSpaces(line);
    if (used == list.size()) list.emplace_back().reserve(line.size() + valuesRoom);
    const TLineReader::TLine read = reader.Read(line, list[used]);
    if (!headerTaken && used == 0) {
      // A price file may start with its date on a line of its own.
      const std::string date = ParseDateText(line);
      if (!date.empty()) {
        headerTaken = true;
        if (kind == mkClose) dateText = date;
        continue;
      }
    }
    leftOut.Cut = kind == mkNames && bytes.empty() && !lastLineEnds &&
                  read == TLineReader::TLine::Read && !HoldsName(list[used]);
    if (read == TLineReader::TLine::NoCode) continue;
    const std::string_view code = CodeOfLine(list[used]);
    if (read == TLineReader::TLine::ValueUnread || leftOut.Cut) {
      if (leftOut.Count++ == 0) leftOut.First = line;
    } else {
      ++used;
    }
    if (read == TLineReader::TLine::ValueUnread || read == TLineReader::TLine::NoPrice) {
      if (leftOut.NoPrice.Codes.empty()) leftOut.NoPrice.First = line;
      leftOut.NoPrice.Codes.emplace_back(code);
    }
  }
  return finish();
}

bool HoldsEntries(const std::vector<std::string>& list, int kind) {
  const auto holds = [kind](const std::string& line) {
    return kind == mkNames ? HoldsName(line) : HoldsValue(line);
  };
  return std::any_of(list.begin(), list.end(), holds);
}

std::string CutLastLineText(std::string_view line) {
  return "ends inside its last line (\"" + ShownText(line, kShownLineChars) +
         "\"), which gives a code and no name";
}

std::string NoNamesFileReason(std::string_view bytes, const TMasterDetails& layout,
                              std::string_view sourceName) {
  std::string date;
  std::vector<std::string> list;
  const TLinesLeftOut leftOut = ReadMasterBytes(bytes, layout, mkNames, date, list);
  if (HoldsEntries(list, mkNames))
    return leftOut.Cut ? "the server sent the names file cut short: it " +
                             CutLastLineText(leftOut.First) + ", so it was not saved"
                       : std::string();
  std::string_view first;
  while (first.empty() && !bytes.empty()) first = NextLine(bytes);
  return "the server sent no names file: not one line of it gives a code and a name in the "
         "layout of " +
         std::string(sourceName) +
         (first.empty() ? " (it is blank)"
                        : " (it begins \"" + ShownText(first, kShownLineChars) + "\")");
}

TStatus TMasterListReader::ReadMasterList(const std::filesystem::path& fileName, int kind,
                                          int source, std::string& dateText) {
  dateText.clear();
  LeftOut = {};
  if (fileName.empty()) {
    List.clear();
    return TStatus::Of(StatusCode::NotFound, "no file was named");
  }
  std::string bytes;
  if (TStatus status = ReadWholeFile(fileName, bytes); !status.ok()) {
    List.clear();
    return status;
  }
  if (source < 1 || source > TMasterFiles::kCapacity) {
    List.clear();
    return TStatus::Ok();
  }
  TMasterFile& master = sources_.Sources[source];
  if (kind == mkClose) master.Updated = FileDateText(fileName);
  dateText = DateOfFileName(fileName, master.DateStyle);
  const TMasterDetails& layout = kind == mkNames ? master.NameFile : master.PriceFile;
  LeftOut = ReadMasterBytes(bytes, layout, kind, dateText, List);
  return TStatus::Ok();
}

}  // namespace tw
