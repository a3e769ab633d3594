#pragma once
// A run's log file as a golden test compares it: the date and time of its
// first line masked, since they are the clock's.
#include <filesystem>
#include <string>

#include "support/TestFiles.h"

namespace tw::test {

inline std::string MaskedLog(const std::filesystem::path& file) {
  std::string text = ReadBytes(file);
  if (text.starts_with("Date: ")) {
    for (std::size_t i = 0; i < text.size() && text[i] != '\r'; ++i)
      if (text[i] >= '0' && text[i] <= '9') text[i] = '#';
  }
  return text;
}

}  // namespace tw::test
