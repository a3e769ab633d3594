#pragma once
// The addresses a download asks for, built from a data source's settings,
// and the names its files are saved under. An address is http or https
// only, holds no user name or password, spaces or control characters; one
// without a scheme is https. A name that comes from a list, a code or a
// setting is a plain file name, never a path.
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

namespace tw {

// An address, or why it cannot be used.
struct TUrl {
  std::string Url;
  std::string Error;
  bool Ok() const { return Error.empty(); }
};

// The address as it will be asked for: checked, with "https://" added
// where it has no scheme.
TUrl CheckedUrl(std::string_view address);

// A location of the source's server: one beginning "[URL]" (any case) is
// the web site followed by the rest, one beginning ".." the web site
// followed by what comes after the two stops; any other location stands
// as it is.
TUrl LocationUrl(std::string_view webSite, std::string_view location);

// The location's address, a "/" where it does not end in one, and the
// file name percent-encoded as one path segment.
std::string FileUrl(const std::string& locationUrl, std::string_view fileName);

// "scheme://host:port" of an address (lower case, the default port
// written); empty when it cannot be read. A login goes only to addresses
// of the web site's origin.
std::string OriginOf(const std::string& url);

// A base name with no folder in it: not empty, not "." or "..", and
// without "/", "\", "..", a drive prefix ("C:") or control characters.
bool IsPlainFileName(std::string_view name);

// The proxy a request goes through and how the log names it (never with a
// user name or password); an Error when the settings' proxy cannot be used.
struct TProxyChoice {
  std::string Url;  // for the fetcher; empty: none
  std::string LogLine;
  std::string Error;
};

// With useProxy, exactly the settings' proxy; otherwise the desktop's
// proxy variables as libcurl would read them for the address (http_proxy;
// https_proxy or HTTPS_PROXY; all_proxy or ALL_PROXY; no_proxy or
// NO_PROXY naming hosts to reach directly).
using TEnvironment = std::function<const char*(const char*)>;
TProxyChoice ChooseProxy(bool useProxy, std::string_view address, std::string_view port,
                         const std::string& url, const TEnvironment& environment = std::getenv);

}  // namespace tw
