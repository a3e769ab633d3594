#include "data/PortfolioFileNames.h"

#include <algorithm>
#include <string>

#include "base/DiscNames.h"
#include "base/PathUtils.h"

namespace tw {

bool IsFolderBreakingChar(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F;
}

bool IsPlainBaseName(std::string_view name) {
  return std::none_of(name.begin(), name.end(), IsFolderBreakingChar) &&
         name.find("..") == std::string_view::npos;
}

std::filesystem::path NamedFileInFolder(const std::filesystem::path& folder,
                                        std::string_view fileName, std::string_view extension) {
  if (fileName.empty() || fileName == "-" || !IsPlainBaseName(fileName)) return {};
  const std::string wanted = DiscNameOf(fileName) + "." + std::string(extension);
  return folder / FindFileInFolder(folder, wanted).value_or(wanted);
}

}  // namespace tw
