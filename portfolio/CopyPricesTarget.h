#pragma once
// The "Copy company prices to" dialog as the copy-from-file dialog reaches
// it: prices of names of another Companies file copied into the loaded
// Companies file. Bound where the dialog exists; a copy dialog without one
// copies no prices.
#include <filesystem>
#include <string>
#include <vector>

namespace tw {

class TCopyPricesTarget {
 public:
  virtual ~TCopyPricesTarget() = default;
  // Shows the dialog modally for one name of the file; true when it closed
  // with OK (the prices it chose were copied).
  virtual bool CopyNameFromFile(const std::filesystem::path& file, const std::string& name) = 0;
  // Copies every listed name of the file without asking, replacing prices
  // and adding dates; true when the copy ran.
  virtual bool CopyNamesFromFile(const std::filesystem::path& file,
                                 const std::vector<std::string>& names) = 0;
};

}  // namespace tw
