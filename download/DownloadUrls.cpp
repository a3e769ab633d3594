/*
 * Turns settings text into request addresses and picks the proxy for them. CheckedUrl makes plain
 * text checks first and then lets libcurl's URL parser read and rewrite the address; LocationUrl
 * expands a prefix and hands the result to it, and FileUrl appends a file name to an address
 * already made. OriginOf and ChooseProxy parse finished addresses again, each with its own handle,
 * so the calls share no state. Refusals come back as text in the result.
 */
#include "download/DownloadUrls.h"

#include <curl/curl.h>

#include <memory>

#include "base/PercentEscape.h"
#include "base/TextCompare.h"
#include "base/WebAddress.h"
#include "data/PortfolioFileNames.h"
#include "download/ShownText.h"

namespace tw {

namespace {

struct TUrlHandle {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
using TUrlPtr = std::unique_ptr<CURLU, TUrlHandle>;

// The bytes are taken as unsigned so that those above 0x7f, as in UTF-8 text, do not turn negative
// and count as control characters.
bool HasControlOrSpace(std::string_view text) {
  for (unsigned char c : text)
    if (c <= ' ' || c == 0x7f) return true;
  return false;
}

// The part of an address between its scheme and its path.
std::string_view Authority(std::string_view address) {
  if (const std::size_t scheme = address.find("://"); scheme != std::string_view::npos)
    address.remove_prefix(scheme + 3);
  // Without any of the three the search gives npos and the whole rest is taken. An address with
  // nothing between "://" and the next "/" gives an empty text, which CheckedUrl refuses.
  return address.substr(0, address.find_first_of("/?#"));
}

// A part that is absent and one that cannot be read both come back empty. libcurl allocates the
// text, so it is copied and then released with curl_free.
std::string Part(CURLU* u, CURLUPart part, unsigned flags = 0) {
  char* text = nullptr;
  if (curl_url_get(u, part, &text, flags) != CURLUE_OK || !text) return {};
  std::string copy = text;
  curl_free(text);
  return copy;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view start) {
  return text.size() >= start.size() && SameText(text.substr(0, start.size()), start);
}

// Whether a no_proxy list names the host: "*", the host itself, or a
// domain it lies in.
bool ListedDirect(std::string_view list, std::string_view host) {
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    std::string_view entry = list.substr(0, comma);
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    while (!entry.empty() && entry.front() == ' ') entry.remove_prefix(1);
    while (!entry.empty() && entry.back() == ' ') entry.remove_suffix(1);
    if (entry == "*") return true;
    // Dropping one leading dot makes ".b.c" and "b.c" the same entry, so either also names the
    // host "b.c" itself.
    if (!entry.empty() && entry.front() == '.') entry.remove_prefix(1);
    if (entry.empty()) continue;
    if (SameText(host, entry)) return true;
    // The character before the matching tail must be a dot. Entry "b.c" takes host "a.b.c" (index
    // 5 - 3 - 1 = 1 is the dot) but not "ab.c" (index 0 is "a").
    if (host.size() > entry.size() && host[host.size() - entry.size() - 1] == '.' &&
        SameText(host.substr(host.size() - entry.size()), entry))
      return true;
  }
  return false;
}

// The order of the names is their priority. A variable set to nothing counts as unset, so the next
// name is tried.
const char* FirstSet(const TEnvironment& environment, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (const char* value = environment(name); value && *value) return value;
  return nullptr;
}

}  // namespace

TUrl CheckedUrl(std::string_view address) {
  if (address.empty()) return {{}, "no address is set"};
  if (HasControlOrSpace(address)) return {{}, "the address holds spaces or control characters"};
  if (HasUserInfo(address)) return {{}, "the address may not hold a user name or password"};
  if (Authority(address).empty()) return {{}, "the address names no server"};
  std::string url(address);
  const std::string scheme = AddressScheme(address);
  if (scheme.empty())
    url = "https://" + url;
  else if (scheme != "http" && scheme != "https")
    return {{}, "only http and https addresses are used"};
  TUrlPtr u(curl_url());
  if (curl_url_set(u.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
    return {{}, "the address cannot be read"};
  // Asked again of the parsed parts, so that what libcurl itself takes for a login is refused even
  // if the text check let it pass.
  if (!Part(u.get(), CURLUPART_USER).empty() || !Part(u.get(), CURLUPART_PASSWORD).empty() ||
      !Part(u.get(), CURLUPART_OPTIONS).empty())
    return {{}, "the address may not hold a user name or password"};
  // The parser's own rendering is returned, not the text passed in.
  return {Part(u.get(), CURLUPART_URL), {}};
}

TUrl LocationUrl(std::string_view webSite, std::string_view location) {
  // The two texts are joined as they stand: "[URL]/lists" and "../lists" both give the site
  // followed by "/lists", and no slash is put in between.
  if (StartsWithIgnoringCase(location, "[URL]"))
    return CheckedUrl(std::string(webSite) + std::string(location.substr(5)));
  if (location.starts_with(".."))
    return CheckedUrl(std::string(webSite) + std::string(location.substr(2)));
  return CheckedUrl(location);
}

std::string FileUrl(const std::string& locationUrl, std::string_view fileName) {
  std::string url = locationUrl;
  if (url.size() > 1 && url.back() != '/') url += '/';
  return url + PercentEscaped(fileName, IsUnreservedByte);
}

std::string OriginOf(const std::string& url) {
  TUrlPtr u(curl_url());
  if (curl_url_set(u.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
  const std::string scheme = Part(u.get(), CURLUPART_SCHEME);
  const std::string host = FoldCaseText(Part(u.get(), CURLUPART_HOST));
  // The default port is filled in so that an https address with ":443" and one without a port give
  // the same origin.
  const std::string port = Part(u.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
  if (scheme.empty() || host.empty()) return {};
  return scheme + "://" + host + ":" + port;
}

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || !IsPlainBaseName(name)) return false;
  // "C:list" has no slash, yet Windows reads it as a path on drive C, so a letter followed by a
  // colon is refused.
  const bool drive = name.size() >= 2 && name[1] == ':' &&
                     ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
  return !drive;
}

TProxyChoice ChooseProxy(bool useProxy, std::string_view address, std::string_view port,
                         const std::string& url, const TEnvironment& environment) {
  if (useProxy) {
    std::string proxy = (AddressScheme(address).empty() ? "http://" : "") + std::string(address);
    if (!port.empty()) proxy += ":" + std::string(port);
    // Judged whole, as libcurl will read it: a port box can end a user name.
    if (HasUserInfo(proxy))
      return {{}, {}, "the proxy address may not hold a user name or password"};
    const std::string shown = std::string(address) + ":" + std::string(port);
    // This message can quote the settings because a login has been turned away above, with a
    // message that quotes nothing.
    if (address.empty() || HasControlOrSpace(address) || HasControlOrSpace(port))
      return {{}, {}, "the proxy address " + ShownText(shown) + " cannot be used"};
    return {proxy, "Using proxy: " + shown, {}};
  }
  TUrlPtr u(curl_url());
  curl_url_set(u.get(), CURLUPART_URL, url.c_str(), 0);
  const std::string scheme = Part(u.get(), CURLUPART_SCHEME);
  const std::string host = Part(u.get(), CURLUPART_HOST);
  // HTTP_PROXY in capitals is left out, as in libcurl, because a CGI server can fill it from a
  // request's header.
  const char* proxy =
      scheme == "https"
          ? FirstSet(environment, {"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
          : FirstSet(environment, {"http_proxy", "all_proxy", "ALL_PROXY"});
  const char* direct = FirstSet(environment, {"no_proxy", "NO_PROXY"});
  if (!proxy || (direct && ListedDirect(direct, host))) return {{}, "Not using proxy", {}};
  // The fetcher gets the proxy with any login it carries; only the log line has it removed.
  return {proxy, "Using proxy from the environment: " + AddressWithoutUserInfo(proxy), {}};
}

}  // namespace tw
