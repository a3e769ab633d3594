// What the file lists and the Open File dialog learn of Portfolio files on
// disc without loading them.
#include <optional>

#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/TextHelpers.h"
#include "data/DataFileHeader.h"
#include "data/NamedFiles.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileNames.h"

namespace tw {

namespace {

constexpr const char* kFileNotFound = "[File not found]";
constexpr char kOldPoundSign = '\x9C';

}  // namespace

int TPortfolio::ReadVersionOfFile(const std::filesystem::path& path) {
  std::optional<TTextReader> f = TTextReader::Open(path);
  TDataFileHeader header;
  return f ? ReadVersionTag(*f, fkPortfolio, header) : 0;
}

std::string TPortfolio::ReadDescription(const std::filesystem::path& path) {
  TDataFileHeader header;
  if (!ReadHeaderOfFile(path, fkPortfolio, header).ok()) return kFileNotFound;
  return TrimLeadingSpaces(header.Description);
}

void TPortfolio::ReadNextPrevOfFile(const std::filesystem::path& path, std::string& next,
                                    std::string& previous) {
  if (IsOpenFilePath(fkPortfolio, path)) {
    next = Current(fkPortfolio).NextFile;
    previous = Current(fkPortfolio).PreviousFile;
    return;
  }
  TDataFileHeader header;
  // A file that cannot be read names no next or previous file.
  (void)ReadHeaderOfFile(path, fkPortfolio, header);
  next = header.NextFile;
  previous = header.PreviousFile;
}

TPortfolioSummary TPortfolio::ReadSummaryOfFile(const std::string& name) {
  TPortfolioSummary summary;
  summary.Description = kFileNotFound;
  summary.Symbol = "?";
  const std::filesystem::path path = NamedFilePath(fkPortfolio, name);
  if (path.empty()) return summary;
  std::optional<TTextReader> f = TTextReader::Open(path);
  if (!f) return summary;
  const TDataFileHeader header = ReadDataFileHeader(*f, fkPortfolio);
  summary.Description = header.Description;
  summary.Locked = header.Locked;
  summary.CurrencyName = f->ReadLine().substr(0, TCurrencyRec::kNameChars);
  summary.Symbol = f->ReadLine().substr(0, TCurrencyRec::kSymbolChars);
  if (summary.Symbol == std::string(1, kOldPoundSign)) summary.Symbol = "\xA3";
  if (summary.Symbol.empty()) summary.Symbol = "?";
  if (header.Version >= 5) {
    summary.TotalCost = f->ReadReal(2);
    summary.TotalValue = f->ReadReal(2);
  }
  return summary;
}

}  // namespace tw
