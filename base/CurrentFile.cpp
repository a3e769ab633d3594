/*
 * Keeps one table of open-file records and is the only code here that changes it. Each call checks
 * the kind before indexing, so a wrong number never reaches the array. Saved and Disc together
 * tell whether the document has unsaved changes and which file on disc it belongs to.
 */
#include "base/CurrentFile.h"

#include <algorithm>

#include "base/DiscNames.h"

namespace tw {

namespace {

TCurrentFileTable& Table() {
  static TCurrentFileTable table;
  return table;
}

}  // namespace

const TCurrentFile& Current(int kind) {
  static const TCurrentFile noFile;
  // The reference points into the live table, so a later change to the kind shows through it. Copy
  // the record to keep its old state.
  return IsFileKind(kind) ? Table()[kind] : noFile;
}

std::string CurrentFileName(int kind) { return Current(kind).Name + DottedExtension(kind); }

void MakeCurrent(int kind, TCurrentFile file) {
  if (!IsFileKind(kind)) return;
  file.Description.resize(std::min(file.Description.size(), kDescriptionLength));
  file.Loaded = true;
  Table()[kind] = std::move(file);
}

void ForgetCurrent(int kind) {
  // The default record does the whole reset, including Saved = true.
  if (IsFileKind(kind)) Table()[kind] = TCurrentFile{};
}

void MarkCurrentModified(int kind) {
  if (IsFileKind(kind) && Table()[kind].Loaded) Table()[kind].Saved = false;
}

void MarkCurrentWritten(int kind, const std::string& path, const TDiscStamp& disc) {
  if (!IsFileKind(kind)) return;
  // Moves the path and name only. Loaded, the description and the chain stay as they were.
  MoveCurrent(kind, path);
  Table()[kind].Saved = true;
  Table()[kind].Disc = disc;
}

void MarkCurrentCopyWritten(int kind, const TDiscStamp& read, const TDiscStamp& written) {
  // Without the Known test, an unknown stamp could match a record that has none yet. Saved isn't
  // touched, because the document still has its own changes.
  if (IsFileKind(kind) && read.Known && Table()[kind].Disc == read) Table()[kind].Disc = written;
}

void MoveCurrent(int kind, const std::string& path) {
  if (!IsFileKind(kind)) return;
  Table()[kind].Path = path;
  Table()[kind].Name = ModelNameOfPath(path);
}

void SetCurrentDescription(int kind, std::string_view description) {
  if (IsFileKind(kind))
    Table()[kind].Description = std::string(description.substr(0, kDescriptionLength));
}

void SetCurrentLocked(int kind, bool locked) {
  if (IsFileKind(kind)) Table()[kind].Locked = locked;
}

void SetCurrentChain(int kind, std::string_view next, std::string_view previous) {
  if (!IsFileKind(kind)) return;
  Table()[kind].NextFile = next;
  Table()[kind].PreviousFile = previous;
}

TCurrentFileTable CurrentFileTable() { return Table(); }

// Replaces every record as given, without the cutting that MakeCurrent does.
void RestoreCurrentFileTable(const TCurrentFileTable& table) { Table() = table; }

}  // namespace tw
