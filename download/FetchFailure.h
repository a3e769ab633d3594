#pragma once
// What ended a fetch that failed, and a sentence for it in the program's
// own words, from libcurl's code and what was seen of the answer: a user
// reads "its certificate has expired", not a library's error number.
#include <chrono>
#include <cstdint>
#include <string>

namespace tw {

enum class TFetchFailure {
  None,
  Cancelled,
  Answered,     // the server answered, with a status other than the one wanted
  Unreachable,  // no connection: the server's name, a refusal, the time to connect, its certificate
  Transfer,     // the answer broke off, could not be read, or passed a limit
  Saving,       // the file could not be kept
};

// What a failed libcurl transfer leaves to tell it by.
struct TTransferFacts {
  int Code = 0;          // libcurl's result
  long Status = 0;       // of the last answer; 0 when no status line came
  bool Chunked = false;  // the last answer came in chunks
  std::uint64_t Received = 0;
  std::int64_t Length = -1;   // the length announced; -1 when none
  long SystemError = 0;       // the error number of the last socket call
  long CertificateCheck = 0;  // the TLS library's verdict on the certificate
  std::chrono::milliseconds ConnectTimeout{};
  int MaxRedirects = 0;
  std::uint64_t MaxBytes = 0;
};

struct TFailureText {
  TFetchFailure Kind = TFetchFailure::None;
  std::string Text;
};

// For Unreachable the text is the reason that follows "cannot reach " and
// the server's name; for the others a sentence of its own.
TFailureText DescribeTransferFailure(const TTransferFacts& facts);

// What the user can do about a failure that neither the connection nor
// waiting would mend (a certificate refused, the list of authorities
// unreadable), in a paragraph; empty for any other.
std::string TransferFailureAdvice(const TTransferFacts& facts);

// The failures of reaching the proxy rather than the server behind it.
bool AtProxy(int code);

// A body that ended before the length the server announced, or before the
// end mark of its last chunk.
std::string EndsEarlyText(std::uint64_t received, std::int64_t length, bool chunked);

// A count of bytes with thousands separators ("5,000").
std::string GroupedCount(std::uint64_t n);
// "64 MiB", or "65,536 bytes" for a size that is no whole MiB.
std::string SizeText(std::uint64_t bytes);
// "1 second", "45 seconds", "2 minutes", "1 hour": the largest unit that
// divides the time, seconds rounded up.
std::string DurationText(std::chrono::milliseconds time);

}  // namespace tw
