#include "shell/ImportLayoutProbe.h"

#include <memory>

#include "data/PriceImport.h"

namespace tw {

int TImportLayoutProbe::DetectImportLayout(const std::filesystem::path& path, int& rows) {
  // The import keeps 780 rows of six values: too large for the stack.
  auto import = std::make_unique<TPriceImport>();
  return import->DetectLayout(path, rows);
}

}  // namespace tw
