// twdump: prints a data file of the program as readable text.
//
//   twdump FILE...
//
// The kind of each file is found from its extension, or else from the tag
// on its first line, through the table below; to print another kind of
// file, write its printer in tools/dump/ and add one entry here.
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "core/SafeFile.h"
#include "core/TextCompare.h"
#include "tools/dump/Dumpers.h"

namespace {

namespace fs = std::filesystem;

struct DumperEntry {
  const char* kind;
  std::vector<std::string> tags;  // extensions and first-line tags, any case
  std::function<int(const fs::path&, std::ostream&, std::ostream&)> dump;
};

const std::vector<DumperEntry>& Dumpers() {
  static const std::vector<DumperEntry> table = {
      {"Portfolio", {"ac7", "ac6", "ac5", "ac4", "ac2", "acc"}, tw::dump::DumpPortfolio},
      {"Companies",
       {"pr7", "pr6", "pr5", "pr4", "pr3", "pr2", "pri", "oc1"},
       tw::dump::DumpCompanies},
      {"Bank", {"ba3", "ba2", "ba1"}, tw::dump::DumpBank},
      {"Download list", {"ms3"}, tw::dump::DumpDownloadList},
  };
  return table;
}

// The first line's first four bytes; empty when the file cannot be read
// (its dumper, if the extension names one, tells why).
std::string FirstLine(const fs::path& path) {
  std::string start;
  tw::ReadFileStart(path, 4, start);
  return start.substr(0, start.find('\r'));
}

const DumperEntry* DumperFor(const fs::path& path) {
  std::string extension = path.extension().string();
  if (!extension.empty()) extension.erase(0, 1);
  const std::string tag = FirstLine(path);
  for (const std::string& key : {extension, tag}) {
    for (const DumperEntry& entry : Dumpers()) {
      for (const std::string& known : entry.tags) {
        if (tw::SameText(key, known)) return &entry;
      }
    }
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: twdump FILE...\n";
    return 2;
  }
  int result = 0;
  for (int i = 1; i < argc; ++i) {
    const fs::path path = argv[i];
    const DumperEntry* entry = DumperFor(path);
    if (entry == nullptr) {
      std::cerr << path.string() << ": not a data file that twdump knows\n";
      result = 1;
      continue;
    }
    std::cout << "== " << path.string() << " (" << entry->kind << " file)\n";
    if (entry->dump(path, std::cout, std::cerr) != 0) result = 1;
  }
  return result;
}
