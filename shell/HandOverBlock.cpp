/*
 * Builds and parses the messages two program instances exchange. The encoders all rest on
 * EncodeNumber, while the reader collects incoming bytes and Next cuts one message at a time from
 * the front. After each Feed, Next can be repeated until it stops answering Message. NeedMore and
 * Malformed leave the buffer as it was, so a malformed start is reported again on each later call.
 */
#include "shell/HandOverBlock.h"

namespace tw {

namespace {

constexpr std::size_t kNumberBytes = 4;
constexpr std::size_t kCopyDataHeader = 3 * kNumberBytes;

std::uint32_t NumberAt(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  // The step through unsigned char keeps bytes of 0x80 and above from sign-extending into the
  // higher bits.
  for (std::size_t i = 0; i < kNumberBytes; ++i)
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return value;
}

}  // namespace

// FNV-1a folded into the range the desktop gives registered messages.
std::uint32_t MessageNumber(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (const unsigned char c : name) {
    hash ^= c;
    hash *= 16777619u;
  }
  // The result lies in 0xC000 to 0xFFFF, well clear of kCopyDataMessage.
  return 0xC000u + hash % 0x4000u;
}

std::uint32_t RestoreMessage() {
  static const std::uint32_t number = MessageNumber("RunOnlyOnce: EnsureRestore");
  return number;
}

std::string EncodeNumber(std::uint32_t value) {
  std::string bytes(kNumberBytes, '\0');
  for (std::size_t i = 0; i < kNumberBytes; ++i) bytes[i] = static_cast<char>(value >> (8 * i));
  return bytes;
}

bool ReadNumber(std::string_view bytes, std::uint32_t& value) {
  if (bytes.size() < kNumberBytes) return false;
  value = NumberAt(bytes, 0);
  return true;
}

std::string EncodeTextArea(const std::vector<std::string>& params) {
  std::string area;
  for (const std::string& param : params) {
    area += param;
    area += '\0';
  }
  area += '\0';
  return area;
}

std::vector<std::string> DecodeTextArea(std::string_view area) {
  std::vector<std::string> params;
  std::size_t start = 0;
  while (start < area.size()) {
    const std::size_t end = area.find('\0', start);
    // For "ab\0c\0\0" the finds stop at 2, 4 and 5; the last equals start, so the list ends with
    // "ab" and "c".
    if (end == std::string_view::npos || end == start) break;
    params.emplace_back(area.substr(start, end - start));
    start = end + 1;
  }
  return params;
}

std::string EncodeCopyData(std::uint32_t tag, const std::vector<std::string>& params) {
  const std::string area = EncodeTextArea(params);
  return EncodeNumber(kCopyDataMessage) + EncodeNumber(tag) +
         EncodeNumber(static_cast<std::uint32_t>(area.size())) + area;
}

std::string EncodeRestore() { return EncodeNumber(RestoreMessage()); }

THandOverReader::TResult THandOverReader::Next(THandOverMessage& message) {
  if (buffer_.size() < kNumberBytes) return TResult::NeedMore;
  const std::uint32_t number = NumberAt(buffer_, 0);
  // Tested before the 12-byte header check, since a restore request is only 4 bytes and would
  // otherwise wait for more.
  if (number == RestoreMessage()) {
    message = {number, 0, {}};
    buffer_.erase(0, kNumberBytes);
    return TResult::Message;
  }
  if (number != kCopyDataMessage) return TResult::Malformed;
  if (buffer_.size() < kCopyDataHeader) return TResult::NeedMore;
  const std::uint32_t length = NumberAt(buffer_, 2 * kNumberBytes);
  // Refused as soon as the header is in, before any wait for the text.
  if (length > kMaxTextArea) return TResult::Malformed;
  if (buffer_.size() < kCopyDataHeader + length) return TResult::NeedMore;
  message.number = number;
  message.tag = NumberAt(buffer_, kNumberBytes);
  message.area = buffer_.substr(kCopyDataHeader, length);
  buffer_.erase(0, kCopyDataHeader + length);
  return TResult::Message;
}

}  // namespace tw
