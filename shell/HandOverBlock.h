#pragma once
// The messages a second start sends to the running program over the
// single-instance guard's local socket, and the answers it gets. Every
// number is 32 bits, little-endian.
//
//   copy data: kCopyDataMessage, tag, length, then length bytes of text
//   restore:   the restore message number
//   answer:    one number, 1 accepted, 0 refused
//
// The text area holds the command-line parameters, each as its bytes
// (UTF-8, as the command line gave them) followed by one NUL, then one
// further NUL. A receiver never reads past the declared length and refuses
// a text area longer than kMaxTextArea.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

constexpr std::uint32_t kCopyDataMessage = 0x004A;
constexpr std::size_t kMaxTextArea = 64 * 1024;
constexpr std::uint32_t kAccepted = 1;
constexpr std::uint32_t kRefused = 0;

// The number of a named message: the same name gives the same number in
// every process, and it never collides with kCopyDataMessage.
std::uint32_t MessageNumber(std::string_view name);
// The restore request's number ("RunOnlyOnce: EnsureRestore").
std::uint32_t RestoreMessage();

// The text area of the parameters (see above).
std::string EncodeTextArea(const std::vector<std::string>& params);
// The parameters of a text area: each ends at a NUL; an empty one ends the
// list, and so does the end of the area (a last parameter without its NUL
// is dropped).
std::vector<std::string> DecodeTextArea(std::string_view area);

std::string EncodeCopyData(std::uint32_t tag, const std::vector<std::string>& params);
std::string EncodeRestore();
std::string EncodeNumber(std::uint32_t value);

// One received message.
struct THandOverMessage {
  std::uint32_t number = 0;  // kCopyDataMessage or RestoreMessage()
  std::uint32_t tag = 0;     // copy data only
  std::string area;          // copy data only
};

// Takes the bytes of a connection as they arrive and cuts them into
// messages.
class THandOverReader {
 public:
  enum class TResult { NeedMore, Message, Malformed };

  void Feed(std::string_view bytes) { buffer_.append(bytes); }
  // The next complete message. Malformed for an unknown message number or
  // a text area above kMaxTextArea; the connection is then to be dropped.
  TResult Next(THandOverMessage& message);

 private:
  std::string buffer_;
};

// The answer number at the start of bytes, when four have arrived.
bool ReadNumber(std::string_view bytes, std::uint32_t& value);

}  // namespace tw
