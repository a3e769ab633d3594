#pragma once
// Reading a data source's downloaded files: a daily price file (a code and
// the day's close, close and volume, or open, close, high, low and volume
// on each line) or a code/name file, in the comma, tab or fixed-column
// layout the source's settings describe. Every kind comes out as the same
// list lines, "code TAB values", in file order and unsorted, and a price
// file's date is taken from its first line or its file name.
//
// Bytes stay the file's bytes (cp1252): nothing is converted. Prices and
// volumes are written as reals 23 characters wide in scientific notation
// (" 1.23450000000000E+0002"), which callers read back as numbers; a price
// that is no number ("n/a", "-", a blank) is an empty value, no value that
// day, and a volume that is none is 0.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/Status.h"
#include "settings/MasterFiles.h"

namespace tw {

// What the reader makes of one file: 0 code/name file, 1 close, 2 close and
// volume, 3 open, close, high, low and volume.
enum TMasterListKind : int { mkNames = 0, mkClose = 1, mkCloseVolume = 2, mkOchlv = 3 };

// The date a file name gives in date style 1..6 (DDMMYY, DDMMYYY, DDMMYYYY,
// YYMMDD, YYYMMDD, YYYYMMDD; longer years keep their last two digits),
// from the name without folder and extension. Empty for style 0, a piece
// that is not a number, or a day or month that no calendar has.
std::string DateOfFileName(const std::filesystem::path& file, int dateStyle);

// The lines of a price file that give no close: those left out, and
// those whose close is no number ("n/a", "-", a blank), which stay in the
// list with the close empty, as their code is the file's. The entry of
// each code has no price that day.
struct TLinesWithoutPrice {
  std::string First;               // as read
  std::vector<std::string> Codes;  // of each line, in file order
};

// The lines of a file with a code whose values do not read (a price that
// runs on into other characters, "658GRST"): they are left out of the
// list lines, which would otherwise carry a price the file never gave. So
// is the last line of a code/name file that ends inside it, with no line
// end and no name ("SM"): the file was cut short, and the code may be cut
// too.
struct TLinesLeftOut {
  int Count = 0;
  std::string First;  // as read
  bool Cut = false;   // a code/name file ends inside its last line
  TLinesWithoutPrice NoPrice;
};

// The list lines of bytes read with the layout, in place of list's lines;
// dateText comes in as the file name's date and leaves as the file's (a
// close file's first line may replace it). A line ends at LF, at CR LF, or
// at a CR alone, as files written on old Macintoshes end their lines.
TLinesLeftOut ReadMasterBytes(std::string_view bytes, const TMasterDetails& layout, int kind,
                              std::string& dateText, std::vector<std::string>& list);

// How the last line of a code/name file cut inside it (TLinesLeftOut::Cut)
// is told: "ends inside its last line ("SM"), which gives a code and no
// name".
std::string CutLastLineText(std::string_view line);

// The code of a list line: its text before the first tab.
inline std::string_view CodeOfLine(std::string_view line) {
  return line.substr(0, line.find('\t'));
}

// Whether list lines of the kind hold one entry at least: a code with a
// name in a code/name file, a code with a value other than 0 in a price
// file. A server's error page read as either holds none.
bool HoldsEntries(const std::vector<std::string>& list, int kind);

// Why a file of the bytes is no code/name file in the layout of the source
// named, in words: not one line of it gives a code and a name (a server's
// page of text sent in its place, say), or it ends inside its last line
// (the server sent only part of it); empty when it is one.
std::string NoNamesFileReason(std::string_view bytes, const TMasterDetails& layout,
                              std::string_view sourceName);

class TMasterListReader {
 public:
  explicit TMasterListReader(TMasterFiles& sources) : sources_(sources) {}

  // Reads the file of source 1..5 as the kind into List (emptied first) and
  // its date into dateText (empty when none). A close file (kind 1) also
  // records the file's date as the source's Updated date. Fails, with List
  // empty, when no file is named or it cannot be read; a source number
  // outside 1..5 or a kind outside 0..3 reads nothing.
  TStatus ReadMasterList(const std::filesystem::path& fileName, int kind, int source,
                         std::string& dateText);
  // The entry the download-list window, the name dialog and the file
  // classifier call.
  TStatus ReadMasterListOf(const std::filesystem::path& fileName, int kind, int source,
                           std::string& dateText) {
    return ReadMasterList(fileName, kind, source, dateText);
  }

  std::vector<std::string> List;
  // Of the last file read.
  TLinesLeftOut LeftOut;

 private:
  TMasterFiles& sources_;
};

}  // namespace tw
