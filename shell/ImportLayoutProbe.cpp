#include "shell/ImportLayoutProbe.h"

#include <memory>

#include "data/PriceImport.h"

namespace tw {

THook<int(const std::filesystem::path& path, int source)>& PriceFileReader() {
  static THook<int(const std::filesystem::path& path, int source)> reader;
  return reader;
}

int TImportLayoutProbe::DetectImportLayout(const std::filesystem::path& path, int& rows) {
  // The import keeps 780 rows of six values: too large for the stack.
  auto import = std::make_unique<TPriceImport>();
  return import->DetectLayout(path, rows);
}

bool TImportLayoutProbe::ReadsAsPriceFile(const std::filesystem::path& path, int source) {
  return PriceFileReader() && PriceFileReader()(path, source) > 0;
}

}  // namespace tw
