#include "download/ShownText.h"

namespace tw {

namespace {

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

std::string WithoutUserInfo(std::string_view address) {
  const std::size_t scheme = address.find("://");
  const std::size_t hostStart = scheme == std::string_view::npos ? 0 : scheme + 3;
  const std::size_t hostEnd = address.find_first_of("/?#", hostStart);
  const std::string_view host = address.substr(hostStart, hostEnd - hostStart);
  // The last "@" ends the user information: a password may hold one too.
  const std::size_t at = host.rfind('@');
  if (at == std::string_view::npos) return std::string(address);
  return std::string(address.substr(0, hostStart)) +
         std::string(address.substr(hostStart + at + 1));
}

}  // namespace

std::string ShownText(std::string_view text, std::size_t limit) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string shown;
  shown.reserve(std::min(text.size(), limit));
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i == limit) return shown + "...";
    const auto c = static_cast<unsigned char>(text[i]);
    if (IsControl(c)) {
      shown += "\\x";
      shown += kHex[c >> 4];
      shown += kHex[c & 0xF];
    } else {
      shown += text[i];
    }
  }
  return shown;
}

std::string ShownAddress(std::string_view address) { return ShownText(WithoutUserInfo(address)); }

}  // namespace tw
