#include "data/FileLinkWriter.h"

#include "base/CurrentFile.h"
#include "base/SafeFile.h"
#include "base/TextReader.h"
#include "data/DataFileHeader.h"
#include "data/PortfolioFileNames.h"

namespace tw {

namespace {

// The byte range of line n (from 0) of a CR LF text; false when the text
// ends before that line does.
bool FindLine(std::string_view bytes, int n, std::size_t& start, std::size_t& end) {
  start = 0;
  for (int line = 0;; ++line) {
    end = bytes.find("\r\n", start);
    if (end == std::string_view::npos) return false;
    if (line == n) return true;
    start = end + 2;
  }
}

TStatus CheckName(std::string_view name) {
  if (name.size() > kFileNameLength || !IsPlainBaseName(name))
    return TStatus::Of(StatusCode::Refused, "the file name cannot be stored as a link");
  return TStatus::Ok();
}

}  // namespace

TStatus WriteFileLink(int kind, const std::filesystem::path& path, TFileLink link,
                      std::string_view name) {
  if (TStatus status = CheckName(name); !status.ok()) return status;
  const THeaderLayout& layout = HeaderLayout(kind);
  if (layout.nextPreviousFrom == 0)
    return TStatus::Of(StatusCode::WrongKind, "this kind of file names no next file");
  std::string bytes;
  FileInfo opened;
  if (TStatus status = ReadWholeFile(path, bytes, &opened); !status.ok()) return status;
  TTextReader reader(bytes.substr(0, kHeaderBytes));
  const TDataFileHeader header = ReadDataFileHeader(reader, kind);
  if (!IsTagOfKind(kind, header.Tag))
    return TStatus::Of(StatusCode::WrongKind, "this is not a file of the kind expected");
  if (header.Version < layout.nextPreviousFrom)
    return TStatus::Of(StatusCode::Refused, "a file of this version names no next file");
  if (header.Locked) return TStatus::Of(StatusCode::Refused, "the file is locked");
  // Tag, revision (from its version on), description, lock, next, previous.
  const int revisionLines = header.Version >= layout.revisionFrom ? 1 : 0;
  const int line = 3 + revisionLines + (link == TFileLink::Next ? 0 : 1);
  std::size_t start = 0;
  std::size_t end = 0;
  if (!FindLine(bytes, line, start, end)) return TStatus::Of(StatusCode::EndsEarly);
  bytes.replace(start, end - start, name);
  return WriteFileSafely(path, bytes, {}, FileMode::Normal, TDiscStamp::Of(opened));
}

}  // namespace tw
