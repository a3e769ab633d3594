#pragma once
// What the Open File dialog shows as a file's description, read from the
// file itself without loading it.
#include <filesystem>
#include <string>

#include "base/Wiring.h"

namespace tw {

// The description of a file of the kind: for Portfolio, Companies and Bank
// files the description line of the file's header, its leading blanks
// removed, prefixed with the version tag and ": " when the file is of an
// older version ("ac6: Shares"); for chart screen files the screen's title.
// "-" when the file cannot be read; "" when it holds no description.
std::string ReadFileDescription(const std::filesystem::path& path, int kind);

// Chart screen files are read by the chart side, whose reader the program
// binds here; until then a screen file has no description.
THook<std::string(const std::filesystem::path&)>& ScreenTitleReader();

}  // namespace tw
