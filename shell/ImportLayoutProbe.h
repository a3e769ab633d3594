#pragma once
// What the file classifier learns about a handed file's contents: whether
// it reads as a price history in one of the Companies import layouts.
// Price files of a data source are not recognised yet: their reader comes
// with the download subsystem.
#include "services/OpenWithFile.h"

namespace tw {

class TImportLayoutProbe : public TFileContentProbe {
 public:
  int DetectImportLayout(const std::filesystem::path& path, int& rows) override;
  bool ReadsAsPriceFile(const std::filesystem::path& path, int source) override { return false; }
};

}  // namespace tw
