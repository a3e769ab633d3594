/*
 * Puts a failed libcurl transfer into plain words. One switch on libcurl's result yields a kind
 * and a text, and a second, separate one yields advice for the few results a user can mend. A
 * refused certificate and a failed connection lead on to inner switches, on the verification
 * result and on the socket's error number. The builders for counts, sizes and times feed these
 * sentences and are open to callers too. Nothing here keeps state between calls.
 */
#include "download/FetchFailure.h"

#include <curl/curl.h>

#include <cerrno>

namespace tw {

namespace {

// The TLS library's verification results that a user can act on (OpenSSL's
// X509_V_ERR_ numbers, stable across its versions).
enum : long {
  kIssuerUnknown = 2,
  kNotYetValid = 9,
  kExpired = 10,
  kSelfSigned = 18,
  kSelfSignedInChain = 19,
  kIssuerNotLocal = 20,
  kLeafUnverified = 21,
  kNameMismatch = 62,
  kAddressMismatch = 64,
  // libcurl's own mark, "not OK", when the chain passed but the name it
  // checks itself did not.
  kNameRefusedByCurl = 1,
};

std::string Plural(long long n, const char* unit) {
  return std::to_string(n) + " " + unit + (n == 1 ? "" : "s");
}

// Several verification results share a sentence. A number outside the list, 0 included, ends at
// the general sentence, so the text is never empty.
std::string CertificateText(long check) {
  switch (check) {
    case kExpired:
      return "its certificate has expired";
    case kNotYetValid:
      return "its certificate is not valid yet";
    case kSelfSigned:
    case kSelfSignedInChain:
      return "its certificate is signed by itself or by an authority this computer does not trust";
    case kIssuerUnknown:
    case kIssuerNotLocal:
    case kLeafUnverified:
      return "its certificate is not signed by an authority this computer trusts";
    case kNameMismatch:
    case kAddressMismatch:
    case kNameRefusedByCurl:
      return "its certificate is made out for another name";
  }
  return "its certificate could not be verified";
}

// This computer trusts the authorities of the system's bundle, which an
// administrator can add to.
constexpr const char* kTrustAdvice =
    "Check that the web site's address is the provider's own. If the provider's certificate is "
    "signed by an authority of its own, make this computer trust that authority: put the "
    "authority's certificate, as a PEM file whose name ends in \".crt\", in "
    "/usr/local/share/ca-certificates and run update-ca-certificates as root, as the README "
    "explains.";

// Groups the name and date results as CertificateText does, so a result added there needs a place
// here too; otherwise it gets the advice on authorities, the fallback for every number not named.
std::string CertificateAdvice(long check) {
  switch (check) {
    case kExpired:
    case kNotYetValid:
      return "Check that this computer's date and time are right. If they are, the provider has "
             "to renew its certificate: you could wait and try again later.";
    case kNameMismatch:
    case kAddressMismatch:
    case kNameRefusedByCurl:
      return "Check that the web site's address is the name the provider gives for its site.";
  }
  return kTrustAdvice;
}

// Compares errno values; 0, with no socket error noted, falls through to the general reason.
std::string ConnectText(long systemError) {
  switch (systemError) {
    case ECONNREFUSED:
      return "it refused the connection";
    case ENETUNREACH:
    case EHOSTUNREACH:
      return "there is no route to it from this computer";
  }
  return "no connection could be made";
}

TFailureText Unreachable(std::string text) { return {TFetchFailure::Unreachable, std::move(text)}; }
TFailureText Broken(std::string text) { return {TFetchFailure::Transfer, std::move(text)}; }

}  // namespace

std::string GroupedCount(std::uint64_t n) {
  std::string digits = std::to_string(n);
  // The position is signed because a number of one or two digits starts below zero and must skip
  // the loop. Working from the right keeps the positions still to come valid: 1234567 becomes
  // 1234,567 at 4 and then 1,234,567 at 1.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return digits;
}

std::string SizeText(std::uint64_t bytes) {
  constexpr std::uint64_t kMiB = 1ull << 20;
  // The first test keeps 0, which also divides evenly, from reading "0 MiB". One and a half MiB is
  // not whole and reads "1,572,864 bytes".
  if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
  return GroupedCount(bytes) + " bytes";
}

std::string DurationText(std::chrono::milliseconds time) {
  // Rounding up comes before the choice of unit, so 1,500 ms reads "2 seconds" and 59,001 ms reads
  // "1 minute", while 90 seconds stay seconds.
  const long long seconds = std::chrono::ceil<std::chrono::seconds>(time).count();
  if (seconds >= 3600 && seconds % 3600 == 0) return Plural(seconds / 3600, "hour");
  if (seconds >= 60 && seconds % 60 == 0) return Plural(seconds / 60, "minute");
  return Plural(seconds, "second");
}

std::string EndsEarlyText(std::uint64_t received, std::int64_t length, bool chunked) {
  // An announced length of 0 still counts as a length; only a negative one means none. The test
  // also keeps a negative value out of the cast to unsigned.
  if (length >= 0)
    return "the file ends early: " + GroupedCount(received) + " of " +
           GroupedCount(static_cast<std::uint64_t>(length)) + " bytes";
  if (chunked)
    return "the file ends early: the connection closed after " + GroupedCount(received) +
           " bytes, before the server marked the end of the file";
  return "the file ends early: the connection closed after " + GroupedCount(received) +
         " bytes, inside a line, and the server gave no length to check it by";
}

// The last two codes also come from a direct connection, so the answer means something only for a
// transfer that went through a proxy.
bool AtProxy(int code) {
  return code == CURLE_COULDNT_RESOLVE_PROXY || code == CURLE_COULDNT_CONNECT ||
         code == CURLE_OPERATION_TIMEDOUT;
}

TFailureText DescribeTransferFailure(const TTransferFacts& f) {
  switch (f.Code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return Unreachable("its name could not be looked up");
    case CURLE_COULDNT_CONNECT:
      return Unreachable(ConnectText(f.SystemError));
    case CURLE_OPERATION_TIMEDOUT:
      return Unreachable("no connection was made within " + DurationText(f.ConnectTimeout));
    case CURLE_PEER_FAILED_VERIFICATION:
      return Unreachable(CertificateText(f.CertificateCheck));
    case CURLE_SSL_CONNECT_ERROR:
      return Unreachable("no secure connection could be agreed with it");
    case CURLE_SSL_CACERT_BADFILE:
      return Unreachable("the list of authorities this computer trusts could not be read");
    // The status tells the two meanings apart: 302 gives the redirect sentence, 0 the missing
    // status line.
    case CURLE_UNSUPPORTED_PROTOCOL:
      // Also libcurl's answer to a server that sends no status line.
      if (f.Status >= 300 && f.Status < 400)
        return Broken("the server redirected to an address that is not allowed");
      return Broken("the server's answer does not begin with an HTTP status line");
    case CURLE_TOO_MANY_REDIRECTS:
      return Broken("the server redirected more than " + std::to_string(f.MaxRedirects) + " times");
    case CURLE_WEIRD_SERVER_REPLY:
      return Broken(
          "the server's answer has a header that cannot be read, such as a negative "
          "length");
    case CURLE_OUT_OF_MEMORY:
      // libcurl's answer to a header beyond its limit too.
      if (f.Status > 0) return Broken("a header of the server's answer is too long");
      return Broken("the program ran out of memory");
    case CURLE_PARTIAL_FILE:
      return Broken(EndsEarlyText(f.Received, f.Length, f.Chunked));
    case CURLE_GOT_NOTHING:
      return Broken("the server closed the connection without an answer");
    // A chunked answer with a socket error, such as ECONNRESET, still counts as a broken
    // connection.
    case CURLE_RECV_ERROR:
      // No error of the socket: libcurl could not read the chunks.
      if (f.Chunked && f.SystemError == 0)
        return Broken("the server's file came in chunks that cannot be read");
      return Broken("the connection was broken");
    case CURLE_SEND_ERROR:
      return Broken("the connection was broken");
    case CURLE_BAD_CONTENT_ENCODING:
      return Broken("the server's file is packed in a way that cannot be read");
    case CURLE_FILESIZE_EXCEEDED:
      return Broken("the file is larger than " + SizeText(f.MaxBytes));
  }
  // Reached by every code without a case above; libcurl's own wording then stands in brackets.
  return Broken(std::string("the transfer failed (") +
                curl_easy_strerror(static_cast<CURLcode>(f.Code)) + ")");
}

std::string TransferFailureAdvice(const TTransferFacts& f) {
  switch (f.Code) {
    case CURLE_PEER_FAILED_VERIFICATION:
      return CertificateAdvice(f.CertificateCheck);
    case CURLE_SSL_CACERT_BADFILE:
      return "Check that the ca-certificates package is installed and run "
             "update-ca-certificates as root, which writes that list.";
  }
  return {};
}

}  // namespace tw
