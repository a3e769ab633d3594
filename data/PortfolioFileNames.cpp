#include "data/PortfolioFileNames.h"

#include <algorithm>

namespace tw {

bool IsPlainBaseName(std::string_view name) {
  const auto unsafe = [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F;
  };
  return std::none_of(name.begin(), name.end(), unsafe) &&
         name.find("..") == std::string_view::npos;
}

}  // namespace tw
