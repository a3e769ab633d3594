/*
 * Keeps the index of all names in step with a Companies file. Additions and resorts are offered to
 * the document host first and done here only when it returns false; removals go straight to the
 * index.
 */
#include "data/NamesIndexLink.h"

#include <string>

#include "base/FileKinds.h"
#include "data/DocumentHost.h"
#include "data/ForeignSourceFile.h"
#include "data/PriceDataList.h"
#include "settings/MasterFiles.h"

namespace tw {

void AddNameToIndex(std::string_view file, std::string_view name, std::string_view code,
                    std::string_view date) {
  if (DocumentHost().AddNameToIndex(std::string(file), std::string(name), std::string(code),
                                    std::string(date)))
    return;
  const std::string fileName = std::string(file) + "." + std::string(FileExtension(fkCompanies));
  // The test takes the file name with its extension, whereas the record stores it without.
  if (IsForeignSourceFile(MasterFiles, fileName)) return;
  TPriceDataRec record;
  record.File = std::string(file);
  record.Name = std::string(name);
  record.Code = std::string(code);
  record.Date = std::string(date);
  NamesIndex().AddRecord(record);
}

void ResortNameIndex() {
  if (DocumentHost().ResortNameIndex()) return;
  NamesIndex().Resort();
}

bool RemoveNameFromIndex(std::string_view file, std::string_view name) {
  // A negative position means not found. One call deletes one record.
  const int i = NamesIndex().IndexOfFileAndName(file, name);
  if (i < 0) return false;
  NamesIndex().DeleteRecord(i);
  return true;
}

}  // namespace tw
