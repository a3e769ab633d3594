#pragma once
// Helpers for tests on files written as CR LF lines.
#include <gtest/gtest.h>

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

// Two files alike line for line; else the first line where they part, so
// that a failure prints two lines and not two whole files.
inline testing::AssertionResult SameLines(const std::string& actual, const std::string& expected) {
  std::size_t at = 0;
  for (int line = 1;; ++line) {
    const std::size_t endA = actual.find("\r\n", at), endE = expected.find("\r\n", at);
    const std::string a = actual.substr(at, endA == std::string::npos ? endA : endA - at);
    const std::string e = expected.substr(at, endE == std::string::npos ? endE : endE - at);
    if (a != e || (endA == std::string::npos) != (endE == std::string::npos))
      return testing::AssertionFailure()
             << "line " << line << ": " << testing::PrintToString(a) << " where "
             << testing::PrintToString(e) << " was expected";
    if (endA == std::string::npos) return testing::AssertionSuccess();
    at = endA + 2;
  }
}

}  // namespace tw::test
