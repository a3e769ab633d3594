#include "base/WebAddress.h"

#include <cctype>

#include "base/TextHelpers.h"

namespace tw {

namespace {

bool IsSchemeChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

bool IsPortThenPath(std::string_view rest) {
  std::size_t digits = 0;
  while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits]))) ++digits;
  return digits > 0 && (digits == rest.size() || rest[digits] == '/');
}

}  // namespace

std::string AddressScheme(std::string_view address) {
  const std::size_t colon = address.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  if (!std::isalpha(static_cast<unsigned char>(address[0]))) return {};
  for (std::size_t i = 0; i < colon; ++i)
    if (!IsSchemeChar(address[i])) return {};
  if (IsPortThenPath(address.substr(colon + 1))) return {};
  std::string scheme(address.substr(0, colon));
  for (char& c : scheme) c = LowerChar(c);
  return scheme;
}

std::optional<std::string> WebAddressToOpen(std::string_view address) {
  const std::string scheme = AddressScheme(address);
  if (scheme.empty()) return "http://" + std::string(address);
  if (scheme == "http" || scheme == "https") return std::string(address);
  return std::nullopt;
}

}  // namespace tw
