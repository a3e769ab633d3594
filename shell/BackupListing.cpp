/*
 * Lists the files of a folder and makes the names and label texts that go with them. Each entry
 * keeps its disc name beside the shown one, because the shown name may differ in case and would
 * not find the file on a case-sensitive disc. SizesText pairs files and selection flags by index,
 * so both must be in the same order.
 */
#include "shell/BackupListing.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/FileKinds.h"
#include "base/TextCompare.h"
#include "base/TextHelpers.h"
#include "shell/BackupTypes.h"

namespace tw {

namespace fs = std::filesystem;

namespace {

char UpperChar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Only the letters a to z count against it, so a name without letters passes, and so does an empty
// one.
bool AllCapitals(const std::string& name) {
  return std::none_of(name.begin(), name.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Without this, a selection of empty files would show as 0 KB, just like no selection.
std::uintmax_t Counted(const TBackupFile& file) { return std::max<std::uintmax_t>(file.Size, 1); }

// Rounded up, so that a selection of small files never shows as nothing.
std::uintmax_t Kilo(std::uintmax_t amount) { return (amount + 1023) / 1024; }

}  // namespace

std::vector<TBackupFile> ListBackupFiles(const std::string& folder, const std::string& mask) {
  std::vector<TBackupFile> files;
  if (folder.empty()) return files;
  std::error_code error;
  // A folder that cannot be opened gives an empty list; an error part-way ends the loop and keeps
  // the files found so far.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (!MatchesMask(name, mask)) continue;
    // Kept apart from the loop's error, so that one unreadable entry is passed over without ending
    // the listing.
    std::error_code statError;
    if (!it->is_regular_file(statError)) continue;
    const std::uintmax_t size = it->file_size(statError);
    if (statError) continue;
    files.push_back({name, ShownFileName(name), folder, size});
  }
  std::sort(files.begin(), files.end(), [](const TBackupFile& a, const TBackupFile& b) {
    // Names that CompareText finds equal fall back to byte order, so the list does not depend on
    // the order the directory delivers.
    const int order = CompareText(a.Name, b.Name);
    return order != 0 ? order < 0 : a.Name < b.Name;
  });
  return files;
}

std::string ShownFileName(const std::string& name) {
  if (!AllCapitals(name)) return name;
  std::string shown = name;
  for (char& c : shown) c = LowerChar(c);
  if (!shown.empty()) shown[0] = UpperChar(shown[0]);
  return shown;
}

std::string BackupTargetName(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0) return name;
  // "Old.AC5" gives "ac" and so becomes "Old.ac7". A name ending in its dot gives an empty head
  // and stays as it is.
  const std::string head = FoldCaseText(name.substr(dot + 1, 2));
  int kind = 0;
  if (head == "ac") kind = fkPortfolio;
  if (head == "pr" || head == "oc") kind = fkCompanies;
  if (head == "ba") kind = fkBank;
  if (kind == 0) return name;
  return name.substr(0, dot + 1) + std::string(FileExtension(kind));
}

std::string SelectionText(int selected, int listed) {
  return std::to_string(selected) + " of " + std::to_string(listed) + " files selected";
}

std::string SizesText(const std::vector<TBackupFile>& files, const std::vector<bool>& selected) {
  std::uintmax_t total = 0, chosen = 0;
  for (std::size_t i = 0; i < files.size(); ++i) {
    total += Counted(files[i]);
    // Files beyond the end of selected count as not selected.
    if (i < selected.size() && selected[i]) chosen += Counted(files[i]);
  }
  total = Kilo(total);
  chosen = Kilo(chosen);
  const char* unit = " KB";
  // The total alone picks the unit, so both numbers share it: 10000 KB with 1 KB chosen shows as
  // "1 of 10 MB".
  if (total > 9999) {
    total = Kilo(total);
    chosen = Kilo(chosen);
    unit = " MB";
  }
  return std::to_string(chosen) + " of " + std::to_string(total) + unit;
}

}  // namespace tw
