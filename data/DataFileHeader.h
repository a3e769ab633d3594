#pragma once
// The first lines that Portfolio, Companies and Bank files share. Every
// reader returns the header it read with the rest of the file, so what a
// file says of itself (version, tag, revision) always travels with that
// file and is never taken for the open file's.
//
// Line 1 is the version tag (the kind's extension, written upper-cased),
// line 2 the revision letter, 3 the description, 4 the lock flag, 5 and 6
// the next and previous file of the kind to load. Bank files stop after
// line 4; older versions of a kind lack some of these lines (HeaderLayout).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/TextReader.h"
#include "base/TextWriter.h"

namespace tw {

constexpr std::size_t kFileTagLength = 4;

// Which versions of a kind of file carry which header lines.
struct TVersionTag {
  std::string_view tag;  // lower case
  int version;
};
struct THeaderLayout {
  std::vector<TVersionTag> olderTags;  // every other tag is the current version
  int currentVersion = 0;
  int revisionFrom = 0;      // line 2 exists from this version on
  int nextPreviousFrom = 0;  // lines 5 and 6 exist from this version on; 0: never
};

// The layouts of Portfolio ("acc" 1 ... "ac6" 6, else 7; revision from 5;
// next and previous from 6), Companies ("pri" 1, "pr2".."pr6", else 7;
// revision from 5; next and previous always) and Bank files ("ba1" 1, "ba2"
// 2, else 3; revision always; no next and previous). Other kinds have no
// such header: an empty layout with current version 0.
const THeaderLayout& HeaderLayout(int kind);

// One file's header as read.
struct TDataFileHeader {
  int Version = 0;
  std::string Tag;          // line 1 lower-cased, at most kFileTagLength characters
  std::string Revision;     // empty when the version has none
  std::string Description;  // cut to kDescriptionLength
  bool Locked = false;
  std::string NextFile;  // empty: none
  std::string PreviousFile;

  // Fields added within a version are read only when the revision letter
  // is above the given one.
  bool RevisionAbove(std::string_view letter) const { return Revision > letter; }
  // The tag is the kind's current extension (in any case): a file of an
  // older version is to be saved anew.
  bool IsCurrentVersion(int kind) const;
};

// Reads line 1 and, when that version has it, line 2 into header's Tag,
// Version and Revision. Returns the version; 0 for a kind without this
// header (nothing read).
int ReadVersionTag(TTextReader& f, int kind, TDataFileHeader& header);

// Reads the whole header of a file of the kind (ReadVersionTag, then the
// lines that version has) and returns it.
TDataFileHeader ReadDataFileHeader(TTextReader& f, int kind);

// Whether a file's tag (any case) is one of the kind's, current or older.
bool IsTagOfKind(int kind, std::string_view tag);

// Enough of a data file's first bytes for all of its header lines.
constexpr std::size_t kHeaderBytes = 64 * 1024;

// The header of a file on disc from its first kHeaderBytes only, so that a
// folder's list of descriptions costs little however large its files are;
// the reason when it cannot be read (WrongKind for a kind without this
// header).
TStatus ReadHeaderOfFile(const std::filesystem::path& path, int kind, TDataFileHeader& header);

// The header the kind's open file is written with: its current-file
// record's description, lock and next and previous file.
TDataFileHeader HeaderOfCurrentFile(int kind);
// What of a header the kind's current-file record keeps.
TCurrentFile CurrentFileOfHeader(const TDataFileHeader& header);

// Line 1 of a file of the kind as written now: its extension upper-cased
// ("AC7", "BA3").
std::string CurrentVersionTag(int kind);

// Writes the header with the kind's extension upper-cased and its revision
// letter (the header's own tag and revision are not written): six lines,
// four for Bank files. Nothing for a kind without this header.
void WriteDataFileHeader(TTextWriter& f, int kind, const TDataFileHeader& header);

}  // namespace tw
