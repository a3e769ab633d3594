#include "chartwin/ScreenFileName.h"

#include "base/SafeFile.h"
#include "charting/ScreenFileLines.h"
#include "charting/ScreenRecords.h"

namespace tw {

std::optional<std::string> ScreenFileStoredName(const std::filesystem::path& file) {
  std::string bytes;
  if (!ReadWholeFile(file, bytes).ok()) return std::nullopt;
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
