#include "chartwin/ScreenFileName.h"

#include "base/SafeFile.h"
#include "charting/ScreenFileLines.h"
#include "charting/ScreenRecords.h"

namespace tw {

namespace {

// Past the title, the screen settings and the first name record, whose
// longest field is a folder's path: the rest of the file (the charts, a
// few hundred kilobytes) is the load's to read.
constexpr std::size_t kStartBytes = 16 * 1024;

}  // namespace

std::optional<std::string> ScreenFileStoredName(const std::filesystem::path& file) {
  std::string bytes;
  if (!ReadFileStart(file, kStartBytes, bytes).ok()) return std::nullopt;
  TTextReader f(std::move(bytes));
  screenfile::SkipLines(f, 1);  // the title
  TScreenSettings settings;
  ReadScreenSettings(f, settings);
  const bool withoutName = screenfile::ReadFlag(f);
  TNameRecord name;
  if (!withoutName) ReadNameRecord(f, name);
  if (f.Failed()) return std::nullopt;
  return withoutName ? std::string() : name.Name;
}

}  // namespace tw
