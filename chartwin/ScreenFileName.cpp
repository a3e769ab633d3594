#include "chartwin/ScreenFileName.h"

#include "base/SafeFile.h"
#include "charting/ScreenFile.h"

namespace tw {

std::string ScreenFileFixedName(const std::filesystem::path& file) {
  std::string bytes;
  if (!ReadWholeFile(file, bytes).ok()) return {};
  TScreenFileRecord record;
  if (!ReadScreenFile(std::move(bytes), record).ok() || record.WithoutName) return {};
  return record.Names[0].Name;
}

}  // namespace tw
