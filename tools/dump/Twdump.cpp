/*
 * Picks a printer for each file named on the command line and runs it. RunTwdump asks DumperFor
 * for a table entry, which tries the extension and then the first bytes of the file, both through
 * DumperOf. The entry's function does the printing and reports failure by its return value. One
 * bad file does not stop the rest.
 */
#include "tools/dump/Twdump.h"

#include <filesystem>
#include <functional>

#include "base/SafeFile.h"
#include "base/TextCompare.h"
#include "tools/dump/Dumpers.h"

namespace tw::dump {

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: twdump FILE...\n"
    "Prints each data file of the program (Portfolio, Companies, Bank file or\n"
    "download list) as readable text. The kind is told by the file's extension,\n"
    "or else by the tag on its first line. A file that cannot be read gives one\n"
    "line on standard error with the reason, and the exit status is 1.\n";

struct DumperEntry {
  const char* kind;
  std::vector<std::string> tags;  // extensions and first-line tags, any case
  std::function<int(const fs::path&, std::ostream&, std::ostream&)> dump;
};

// The table is static and const, so the entry pointers handed out by DumperOf stay valid for the
// whole run.
const std::vector<DumperEntry>& Dumpers() {
  static const std::vector<DumperEntry> table = {
      {"Portfolio", {"ac7", "ac6", "ac5", "ac4", "ac2", "acc"}, DumpPortfolio},
      {"Companies", {"pr7", "pr6", "pr5", "pr4", "pr3", "pr2", "pri", "oc1"}, DumpCompanies},
      {"Bank", {"ba3", "ba2", "ba1"}, DumpBank},
      {"Download list", {"ms3"}, DumpDownloadList},
  };
  return table;
}

const DumperEntry* DumperOf(std::string_view key) {
  for (const DumperEntry& entry : Dumpers())
    for (const std::string& known : entry.tags)
      if (SameText(key, known)) return &entry;
  return nullptr;
}

// The printer for the file by its extension, else by its first line; a
// file that cannot be read has none, and why is in status.
const DumperEntry* DumperFor(const fs::path& path, TStatus& status) {
  std::string extension = path.extension().string();
  // Drops the dot, as the table has "ms3" and not ".ms3".
  if (!extension.empty()) extension.erase(0, 1);
  // A known extension settles the kind without opening the file; if it cannot be read, the printer
  // itself says so.
  if (const DumperEntry* entry = DumperOf(extension)) return entry;
  std::string start;
  status = ReadFileStart(path, 4, start);
  if (!status.ok()) return nullptr;
  // Four bytes hold a three-letter tag and its carriage return: "ac7\r" gives "ac7". Without a
  // carriage return, all the bytes read are compared.
  const std::string tag = start.substr(0, start.find('\r'));
  if (const DumperEntry* entry = DumperOf(tag)) return entry;
  status = TStatus::Of(StatusCode::WrongKind, "not a data file that twdump knows");
  return nullptr;
}

}  // namespace

int RunTwdump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    err << kUsage;
    return 2;
  }
  if (args[0] == "--help" || args[0] == "-h") {
    out << kUsage;
    return 0;
  }
  int result = 0;
  for (const std::string& arg : args) {
    const fs::path path = arg;
    TStatus status;
    const DumperEntry* entry = DumperFor(path, status);
    // The status is set whenever no entry is returned, so it can be described here.
    if (entry == nullptr) {
      err << path.string() << ": " << status.Describe() << "\n";
      result = 1;
      continue;
    }
    out << "== " << path.string() << " (" << entry->kind << " file)\n";
    // A failure sets the result and later successes do not clear it.
    if (entry->dump(path, out, err) != 0) result = 1;
  }
  return result;
}

}  // namespace tw::dump
