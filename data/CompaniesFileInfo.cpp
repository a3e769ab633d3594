// What a Companies file on disc says of itself, read from its first lines
// (or its binary header) without loading it.
#include "data/CompaniesFileInfo.h"

#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/SafeFile.h"
#include "base/TextCompare.h"
#include "base/TextHelpers.h"
#include "data/BinaryPriceFile.h"
#include "data/Companies.h"
#include "data/CompaniesLines.h"
#include "data/DataFileHeader.h"
#include "data/NamedFiles.h"

namespace tw {

namespace {

TStatus ReadBinaryHeader(const std::filesystem::path& path, TDataFileHeader& header) {
  TBinaryPriceHeader binary;
  if (TStatus status = ReadBinaryPriceHeader(path, binary); !status.ok()) return status;
  header.Tag = FoldCaseText(binary.Tag);
  header.Description = binary.Description;
  header.Locked = binary.Locked;
  header.NextFile = binary.NextFile;
  header.PreviousFile = binary.PreviousFile;
  return TStatus::Ok();
}

TStatus ReadTextHeader(std::string bytes, TDataFileHeader& header) {
  TTextReader f(std::move(bytes));
  header = ReadDataFileHeader(f, fkCompanies);
  if (!IsCompaniesTag(header.Tag))
    return TStatus::Of(StatusCode::WrongKind, "not a Companies file");
  return TStatus::Ok();
}

}  // namespace

TStatus ReadCompaniesFileHeader(const std::filesystem::path& path, TDataFileHeader& header,
                                bool& binary) {
  header = TDataFileHeader();
  std::string start;
  const TStatus status = ReadFileStart(path, kHeaderBytes, start);
  binary = status.ok() && StartsBinaryPriceFile(start);
  if (!status.ok()) return status;
  return binary ? ReadBinaryHeader(path, header) : ReadTextHeader(std::move(start), header);
}

std::string TCompanies::ReadHeaderText(const std::filesystem::path& path) {
  TDataFileHeader header;
  bool binary = false;
  if (!ReadCompaniesFileHeader(path, header, binary).ok()) return "-";
  return binary ? header.Description : TrimLeadingSpaces(header.Description);
}

bool TCompanies::IsFileLocked(const std::filesystem::path& path) {
  TDataFileHeader header;
  bool binary = false;
  return ReadCompaniesFileHeader(path, header, binary).ok() && header.Locked;
}

std::string TCompanies::ReadFileTag(const std::filesystem::path& path) {
  TDataFileHeader header;
  bool binary = false;
  const TStatus status = ReadCompaniesFileHeader(path, header, binary);
  // A text file of another kind still tells its tag.
  if (!status.ok() && status.code() != StatusCode::WrongKind) return "-";
  return header.Tag;
}

void TCompanies::ReadNextPrevFiles(const std::filesystem::path& path, std::string& next,
                                   std::string& previous) {
  if (IsOpenFilePath(fkCompanies, path)) {
    next = Current(fkCompanies).NextFile;
    previous = Current(fkCompanies).PreviousFile;
    return;
  }
  TDataFileHeader header;
  bool binary = false;
  if (!ReadCompaniesFileHeader(path, header, binary).ok()) return;
  next = header.NextFile;
  previous = header.PreviousFile;
}

}  // namespace tw
