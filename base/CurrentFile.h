#pragma once
// The open file of each kind: one record per file kind, the one owner of
// what the program knows about its open files. Anyone reads it through
// Current(kind); only the current-file services (services/CurrentFiles,
// services/FileSaver, services/CurrentFileEdits, the application service object and
// the close query) change it, through the calls below. A reader or a
// document never does: a reader returns what it read and the service makes
// it current.
#include <array>
#include <string>
#include <string_view>

#include "base/DiscStamp.h"
#include "base/FileKinds.h"

namespace tw {

// The current name of a kind that has no file, whatever the kind.
inline constexpr std::string_view kNoFileName = "-";

// Capacities of the texts kept for a current file.
constexpr std::size_t kFileNameLength = 16;
constexpr std::size_t kDescriptionLength = 24;

struct TCurrentFile {
  std::string Path;  // full path of the file; empty when it has none yet
  // Without folder and extension, as the model spells it (Windows-1252).
  std::string Name = std::string(kNoFileName);
  std::string Description;  // up to kDescriptionLength characters
  // The next and previous file to load: names stored in the file's header.
  std::string NextFile;
  std::string PreviousFile;
  bool Loaded = false;
  bool Saved = true;    // no change since the file was read or written
  bool Locked = false;  // locked against automatic updating
  // Which file Path was when this program last read or wrote it;
  // unknown for a file not yet on disc.
  TDiscStamp Disc;

  bool operator==(const TCurrentFile&) const = default;
};

// The records of every file kind, indexed by kind (element 0 unused).
using TCurrentFileTable = std::array<TCurrentFile, kLastFileKind + 1>;

// The record of a file kind 1..10; for any other number a record of no
// file.
const TCurrentFile& Current(int kind);
// The kind's current file as a message names it: its name with the kind's
// extension ("Smith.ac7").
std::string CurrentFileName(int kind);

// --- Changes; each does nothing for a number that is no file kind.

// The file becomes the kind's current file, loaded; its description is cut
// to its capacity.
void MakeCurrent(int kind, TCurrentFile file);
// The kind has no file: no path, the "no file" name, nothing loaded, saved.
void ForgetCurrent(int kind);
// A loaded file has changes that are not on disc yet; nothing for a kind
// with no file loaded.
void MarkCurrentModified(int kind);
// A write of the whole file to path completed: the file is saved, the
// path and name follow the target, and disc is the file written.
void MarkCurrentWritten(int kind, const std::string& path, const TDiscStamp& disc);
// The program itself wrote the file on disc while its document kept
// unsaved changes (a Bank file's copy taking a saved Portfolio's entries):
// when the file it read was the one the record knew (read), the record
// knows the file it wrote; when another program or run had changed it,
// the record stays as it was, so that the document's next save still
// asks about it.
void MarkCurrentCopyWritten(int kind, const TDiscStamp& read, const TDiscStamp& written);
// The file now carries this path on disc (renamed); its name follows.
void MoveCurrent(int kind, const std::string& path);
void SetCurrentDescription(int kind, std::string_view description);
void SetCurrentLocked(int kind, bool locked);
// The next and previous file to load, as the file's header keeps them.
void SetCurrentChain(int kind, std::string_view next, std::string_view previous);

// The whole table, as the program-state snapshot of the tests takes and
// puts back.
TCurrentFileTable CurrentFileTable();
void RestoreCurrentFileTable(const TCurrentFileTable& table);

}  // namespace tw
