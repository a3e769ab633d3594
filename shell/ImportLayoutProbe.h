#pragma once
// What the file classifier learns about a handed file's contents: whether
// it reads as a price history in one of the Companies import layouts, or
// as a price file of a data source. The reader of price files belongs to
// the download part, which the program installs here.
#include <filesystem>

#include "base/Wiring.h"
#include "services/OpenWithFile.h"

namespace tw {

// The number of entries the file gives read as a price file of data source
// 1..5; 0 when it gives none or cannot be read.
THook<int(const std::filesystem::path& path, int source)>& PriceFileReader();

class TImportLayoutProbe : public TFileContentProbe {
 public:
  int DetectImportLayout(const std::filesystem::path& path, int& rows) override;
  // Through PriceFileReader(); false while none is installed.
  bool ReadsAsPriceFile(const std::filesystem::path& path, int source) override;
};

}  // namespace tw
