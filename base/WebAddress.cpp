#include "base/WebAddress.h"

#include <cctype>
#include <utility>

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

// Where the host part of an address begins and how long it is, with the
// user information it may start with.
std::pair<std::size_t, std::size_t> HostPart(std::string_view address) {
  const std::size_t scheme = address.find("://");
  const std::size_t start = scheme == std::string_view::npos ? 0 : scheme + 3;
  const std::size_t end = address.find_first_of("/?#", start);
  return {start, (end == std::string_view::npos ? address.size() : end) - start};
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

bool HasUserInfo(std::string_view address) {
  const auto [start, length] = HostPart(address);
  return address.substr(start, length).find('@') != std::string_view::npos;
}

std::string AddressWithoutUserInfo(std::string_view address) {
  const auto [start, length] = HostPart(address);
  const std::size_t at = address.substr(start, length).rfind('@');
  if (at == std::string_view::npos) return std::string(address);
  return std::string(address.substr(0, start)) + std::string(address.substr(start + at + 1));
}

}  // namespace tw
