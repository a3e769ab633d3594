#include "data/FileKindCheck.h"

#include <string>
#include <string_view>

#include "base/FileKinds.h"
#include "base/SafeFile.h"
#include "base/TextReader.h"
#include "data/BinaryPriceFile.h"
#include "data/DataFileHeader.h"

namespace tw {

namespace {

// The tag, a data file's first line, lies well within its first page, as
// does a binary price file's header.
constexpr std::size_t kTagBytes = 4096;

// The reading of the header decides nothing that the load decides better:
// only another kind's tag is refused here.
bool HeaderShowsOtherKind(int kind, std::string_view start) {
  if (kind == fkCompanies && StartsBinaryPriceFile(start)) return false;
  TTextReader f{std::string(start)};
  TDataFileHeader header;
  ReadVersionTag(f, kind, header);
  return !IsTagOfKind(kind, header.Tag);
}

// A file of the kind typed or saved by an editor that ends its lines in LF
// alone: its first line, read up to a CR, runs on past the tag, so the file
// looks like one of another kind although its tag is the kind's own.
bool IsKindWithLfLineEnds(int kind, std::string_view start) {
  const std::string_view firstLine = start.substr(0, start.find('\n'));
  return firstLine.size() < start.size() && firstLine.find('\r') == std::string_view::npos &&
         IsTagOfKind(kind, firstLine);
}

bool IsCheckedKind(int kind) {
  return kind == fkPortfolio || kind == fkCompanies || kind == fkBank;
}

TStatus CheckKindOfStart(int kind, std::string_view start) {
  if (!HeaderShowsOtherKind(kind, start)) return TStatus::Ok();
  if (IsKindWithLfLineEnds(kind, start))
    return TStatus::Of(StatusCode::WrongKind,
                       "the lines of this file end in LF alone, where the program's files end "
                       "each line in CR LF");
  return TStatus::Of(StatusCode::WrongKind,
                     "this is not a " + std::string(FolderKindName(kind)) + " file");
}

}  // namespace

TStatus CheckFileKindByHeader(int kind, const std::filesystem::path& path) {
  if (!IsCheckedKind(kind)) return TStatus::Ok();
  std::string start;
  if (!ReadFileStart(path, kTagBytes, start).ok()) return TStatus::Ok();
  return CheckKindOfStart(kind, start);
}

TStatus ReadFileOfKind(int kind, const std::filesystem::path& path, std::string& bytes,
                       FileInfo* opened) {
  if (!IsCheckedKind(kind)) return ReadWholeFile(path, bytes, opened);
  return ReadWholeFileChecked(
      path, kTagBytes, [kind](std::string_view start) { return CheckKindOfStart(kind, start); },
      bytes, opened);
}

}  // namespace tw
