#pragma once
// The first lines that Portfolio, Companies and Bank files share, and the
// program-wide state of the file being read.
//
// Line 1 is the version tag (the kind's extension, written upper-cased),
// line 2 the revision letter, 3 the description, 4 the lock flag, 5 and 6
// the next and previous file of the kind to load. Bank files stop after
// line 4; older versions of a kind lack some of these lines (HeaderLayout).
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/FileKinds.h"
#include "core/TextReader.h"
#include "core/TextWriter.h"

namespace tw {

// Reading state shared by the three readers; it keeps the last file's
// values until the next file is read, and record readers consult it.
// The version of the file being read, per file kind.
inline std::array<int, kLastFileKind + 1> FileVersion{};
// Line 1 of the file read, lower-cased, at most kFileTagLength characters.
inline std::string FileTag;
// The revision letter read; empty when the file's version has none.
inline std::string FileRevision;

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
  std::string Tag;
  std::string Revision;
  std::string Description;  // cut to kDescriptionLength
  bool Locked = false;
  std::string NextFile;  // empty: none
  std::string PreviousFile;
};

// Reads line 1 into FileTag, sets FileVersion[kind] from it, and reads
// line 2 into FileRevision when that version has it (else empties it).
// Returns the version; 0 for a kind without this header (nothing read).
int ReadVersionTag(TTextReader& f, int kind);

// Reads the whole header of a file of the kind (ReadVersionTag, then the
// lines that version has) and returns it; the current-file state is left
// alone (see SetCurrentHeader).
TDataFileHeader ReadDataFileHeader(TTextReader& f, int kind);

// The header of a file on disc, without loading the file; the reason when
// it cannot be read (WrongKind for a kind without this header). FileTag,
// FileRevision and FileVersion change as for any file read.
TStatus ReadHeaderOfFile(const std::filesystem::path& path, int kind, TDataFileHeader& header);

// Puts the header into the kind's CurrentDescription, CurrentLocked,
// NextFile and PreviousFile.
void SetCurrentHeader(int kind, const TDataFileHeader& header);

// Line 1 of a file of the kind as written now: its extension upper-cased
// ("AC7", "BA3").
std::string CurrentVersionTag(int kind);

// True when the file read last carries the kind's current extension as its
// tag (in any case); a file of an older version is to be saved anew.
bool FileTagIsCurrent(int kind);

// True when the revision read is above the given letter: fields added
// within a version are read only then.
bool RevisionAbove(std::string_view letter);

// Writes the header of the kind's current file from the current-file state,
// with the kind's extension upper-cased and its revision letter: six lines,
// four for Bank files. Nothing for a kind without this header.
void WriteDataFileHeader(TTextWriter& f, int kind);

}  // namespace tw
