#include "base/WebAddress.h"

#include <curl/curl.h>

#include <cctype>
#include <memory>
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

// Where an address's server part begins and how long it is, with the user
// information it may start with, read as libcurl reads it when it guesses
// a scheme: a scheme counts only when a "/" follows its ":", any number of
// slashes may follow, and the part ends at the path, query or fragment.
std::pair<std::size_t, std::size_t> ServerPart(std::string_view address) {
  const std::string scheme = AddressScheme(address);
  std::size_t start = 0;
  if (!scheme.empty() && address.substr(scheme.size(), 2) == ":/") start = scheme.size() + 1;
  while (start < address.size() && address[start] == '/') ++start;
  const std::size_t end = address.find_first_of("/?#", start);
  return {start, (end == std::string_view::npos ? address.size() : end) - start};
}

struct TUrlCleanup {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

bool HasPart(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  const bool has = curl_url_get(url, part, &text, 0) == CURLUE_OK;
  curl_free(text);
  return has;
}

// Whether libcurl reads a user name, password or log-in options in the
// address, with the flags its own transfers read a URL with; nothing when
// it cannot read the address.
std::optional<bool> LibraryReadsUserInfo(std::string_view address) {
  const std::unique_ptr<CURLU, TUrlCleanup> url(curl_url());
  if (!url) return std::nullopt;
  const std::string text(address);
  if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(),
                   CURLU_GUESS_SCHEME | CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
    return std::nullopt;
  return HasPart(url.get(), CURLUPART_USER) || HasPart(url.get(), CURLUPART_PASSWORD) ||
         HasPart(url.get(), CURLUPART_OPTIONS);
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
  if (const std::optional<bool> read = LibraryReadsUserInfo(address)) return *read;
  const auto [start, length] = ServerPart(address);
  return address.substr(start, length).find('@') != std::string_view::npos;
}

// libcurl ends the user information at the server part's one "@"; an
// address it cannot read loses all up to the last, as a password may hold
// one.
std::string AddressWithoutUserInfo(std::string_view address) {
  if (!HasUserInfo(address)) return std::string(address);
  const auto [start, length] = ServerPart(address);
  const std::size_t at = address.substr(start, length).rfind('@');
  if (at == std::string_view::npos) return std::string(address);
  return std::string(address.substr(0, start)) + std::string(address.substr(start + at + 1));
}

}  // namespace tw
