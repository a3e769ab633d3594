/*
 * Judges a printed PDF by its last bytes. The file is read whole, and only when the end mark is
 * missing is the free space asked for, to choose between the two failure codes.
 */
#include "controls/PrintedPdfCheck.h"

#include <string>
#include <string_view>

#include "base/FileOps.h"
#include "base/SafeFile.h"

namespace tw {

namespace {

bool EndsWithEndMark(std::string_view bytes) {
  const std::size_t last = bytes.find_last_not_of(" \r\n");
  constexpr std::string_view kEndMark = "%%EOF";
  // An empty or all-blank file gives npos and so counts as cut short.
  return last != std::string_view::npos && bytes.substr(0, last + 1).ends_with(kEndMark);
}

// An unknown amount of free space is not taken as a full disc.
bool FolderIsFull(const std::filesystem::path& folder) {
  const std::optional<std::uintmax_t> free = Files().FreeSpace(folder);
  return free && *free < kDiscFullBytes;
}

}  // namespace

TStatus CheckPrintedPdf(const std::filesystem::path& path) {
  std::string bytes;
  if (TStatus read = ReadWholeFile(path, bytes); !read.ok()) return read;
  if (EndsWithEndMark(bytes)) return TStatus::Ok();
  if (FolderIsFull(path.parent_path())) return TStatus::Of(StatusCode::DiscFull);
  return TStatus::Of(StatusCode::EndsEarly);
}

}  // namespace tw
