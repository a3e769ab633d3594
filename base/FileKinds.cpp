/*
 * Answers the lookups by kind from one static table, reached through Row, which turns an unknown
 * kind into an empty row instead of an index out of range. The views and references handed out
 * point to static storage, so callers may keep them.
 */
#include "base/FileKinds.h"

#include <array>

#include "base/SafeSave.h"
#include "base/TextCompare.h"

namespace tw {

namespace {

struct KindRow {
  std::string_view name;
  std::string_view extension;
  std::string_view revision;
  std::vector<std::string_view> older;
};

// The kind is the index, so rows must stand in FolderKind order. The table is built on the first
// call, so start-up code elsewhere may already use it.
const std::array<KindRow, kFolderKindCount>& Table() {
  static const std::array<KindRow, kFolderKindCount> table = {{
      {"Program", "", "", {}},
      {"Portfolio", "ac7", "D", {"ac6", "ac5", "ac4"}},
      {"Companies", "pr7", "A", {"pr6", "pr5", "pr4"}},
      {"Bank", "ba3", "A", {"ba2", "ba1"}},
      {"Tips", "tp1", "A", {}},
      {"Club", "cb1", "A", {}},
      {"Notes", "txt", "A", {}},
      {"Screen", "sc1", "A", {}},
      {"Watch", "wt1", "A", {}},
      {"Index", "ix1", "A", {}},
      {"Web", "wp1", "A", {}},
      {"Miscellaneous", "", "", {}},
  }};
  return table;
}

const KindRow& Row(int kind) {
  // Static because callers such as OlderExtensions pass on a reference into the row.
  static const KindRow none{};
  return IsFolderKind(kind) ? Table()[kind] : none;
}

}  // namespace

std::string_view FolderKindName(int kind) { return Row(kind).name; }

std::string_view FileExtension(int kind) { return Row(kind).extension; }

std::string DottedExtension(int kind) { return "." + std::string(FileExtension(kind)); }

std::string_view RevisionLetter(int kind) { return Row(kind).revision; }

std::string BackupExtension(int kind) {
  return BackupExtensionOf(std::string(FileExtension(kind)));
}

const std::vector<std::string_view>& OlderExtensions(int kind) { return Row(kind).older; }

bool IsIndexCompaniesFile(std::string_view name) {
  return SameText(name, "rpi") || SameText(name, "cpi");
}

}  // namespace tw
