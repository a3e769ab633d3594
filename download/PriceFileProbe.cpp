#include "download/PriceFileProbe.h"

#include "download/MasterListReader.h"

namespace tw {

int PriceFileEntries(const std::filesystem::path& path, int source) {
  if (source < 1 || source > TMasterFiles::kCapacity) return 0;
  // The reader notes a close file's date as the source's: a look at a file
  // must not.
  const std::string updated = MasterFiles.Sources[source].Updated;
  TMasterListReader reader(MasterFiles);
  std::string date;
  const bool read = reader.ReadMasterListOf(path, mkClose, source, date).ok();
  MasterFiles.Sources[source].Updated = updated;
  return read ? static_cast<int>(reader.List.size()) : 0;
}

}  // namespace tw
