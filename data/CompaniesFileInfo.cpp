// What a Companies file on disc says of itself, read from its first lines
// (or its binary header) without loading it.
#include <fstream>
#include <optional>

#include "core/FileKinds.h"
#include "core/Globals.h"
#include "core/PathUtils.h"
#include "core/TextCompare.h"
#include "core/TextHelpers.h"
#include "data/Companies.h"
#include "data/CompaniesLines.h"
#include "data/DataFileHeader.h"

namespace tw {

namespace {

// Enough for the header lines of any Companies file.
constexpr std::size_t kHeaderBytes = 64 * 1024;

// The common header lines of a Companies text file; nothing when the file
// cannot be read or is no Companies file.
std::optional<TDataFileHeader> ReadTextHeader(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes(kHeaderBytes, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  TTextReader f(std::move(bytes));
  TDataFileHeader header = ReadDataFileHeader(f, fkCompanies);
  if (!IsCompaniesTag(header.Tag)) return std::nullopt;
  return header;
}

std::optional<TBinaryPriceHeader> ReadBinaryHeader(const std::filesystem::path& path) {
  if (!IsBinaryPriceFile(path)) return std::nullopt;
  TBinaryPriceHeader header;
  if (!ReadBinaryPriceHeader(path, header)) return std::nullopt;
  return header;
}

}  // namespace

std::string TCompanies::ReadHeaderText(const std::filesystem::path& path) {
  if (const auto binary = ReadBinaryHeader(path)) return binary->Description;
  if (const auto text = ReadTextHeader(path)) return TrimLeadingSpaces(text->Description);
  return "-";
}

bool TCompanies::IsFileLocked(const std::filesystem::path& path) {
  if (const auto binary = ReadBinaryHeader(path)) return binary->Locked;
  if (const auto text = ReadTextHeader(path)) return text->Locked;
  return false;
}

std::string TCompanies::ReadFileTag(const std::filesystem::path& path) {
  if (const auto binary = ReadBinaryHeader(path)) return FoldCaseText(binary->Tag);
  std::ifstream in(path, std::ios::binary);
  if (!in) return "-";
  ReadTextHeader(path);
  return FileTag;
}

void TCompanies::ReadNextPrevFiles(const std::filesystem::path& path, std::string& next,
                                   std::string& previous) {
  if (FileNameNoExt(path.string()) == CurrentName[fkCompanies]) {
    next = NextFile[fkCompanies];
    previous = PreviousFile[fkCompanies];
  } else if (const auto binary = ReadBinaryHeader(path)) {
    next = binary->NextFile;
    previous = binary->PreviousFile;
  } else if (const auto text = ReadTextHeader(path)) {
    next = text->NextFile;
    previous = text->PreviousFile;
  }
}

}  // namespace tw
