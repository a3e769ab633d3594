#pragma once
// Helpers for tests on files written as CR LF lines.
#include <cstddef>
#include <string>

namespace tw::test {

// How many CR LF line ends `bytes` has.
inline int CrLfLines(const std::string& bytes) {
  int lines = 0;
  for (std::size_t at = bytes.find("\r\n"); at != std::string::npos;
       at = bytes.find("\r\n", at + 2))
    ++lines;
  return lines;
}

// `bytes` with its line `line` (from 1) replaced by `text`.
inline std::string WithLine(std::string bytes, int line, const std::string& text) {
  std::size_t start = 0;
  for (int k = 1; k < line; ++k) start = bytes.find("\r\n", start) + 2;
  bytes.replace(start, bytes.find("\r\n", start) - start, text);
  return bytes;
}

}  // namespace tw::test
