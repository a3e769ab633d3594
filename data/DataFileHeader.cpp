#include "data/DataFileHeader.h"

#include "core/Globals.h"
#include "core/TextCompare.h"

namespace tw {

namespace {

bool HasHeader(int kind) { return HeaderLayout(kind).currentVersion > 0; }

bool HasLine(int version, int from) { return from > 0 && version >= from; }

int VersionOfTag(const THeaderLayout& layout, std::string_view tag) {
  for (const TVersionTag& older : layout.olderTags)
    if (older.tag == tag) return older.version;
  return layout.currentVersion;
}

}  // namespace

const THeaderLayout& HeaderLayout(int kind) {
  static const THeaderLayout portfolio{
      {{"acc", 1}, {"ac2", 2}, {"ac4", 4}, {"ac5", 5}, {"ac6", 6}}, 7, 5, 6};
  static const THeaderLayout companies{
      {{"pri", 1}, {"pr2", 2}, {"pr3", 3}, {"pr4", 4}, {"pr5", 5}, {"pr6", 6}}, 7, 5, 1};
  static const THeaderLayout bank{{{"ba1", 1}, {"ba2", 2}}, 3, 1, 0};
  static const THeaderLayout none{};
  switch (kind) {
    case fkPortfolio:
      return portfolio;
    case fkCompanies:
      return companies;
    case fkBank:
      return bank;
    default:
      return none;
  }
}

int ReadVersionTag(TTextReader& f, int kind) {
  if (!HasHeader(kind)) return 0;
  const THeaderLayout& layout = HeaderLayout(kind);
  FileTag = FoldCaseText(f.ReadLine().substr(0, kFileTagLength));
  const int version = VersionOfTag(layout, FileTag);
  FileVersion[kind] = version;
  FileRevision.clear();
  if (HasLine(version, layout.revisionFrom)) FileRevision = f.ReadLine().substr(0, kFileTagLength);
  return version;
}

TDataFileHeader ReadDataFileHeader(TTextReader& f, int kind) {
  TDataFileHeader header;
  header.Version = ReadVersionTag(f, kind);
  if (header.Version == 0) return header;
  header.Tag = FileTag;
  header.Revision = FileRevision;
  header.Description = f.ReadLine().substr(0, kDescriptionLength);
  header.Locked = ReadBoolLine(f);
  if (HasLine(header.Version, HeaderLayout(kind).nextPreviousFrom)) {
    header.NextFile = f.ReadLine();
    header.PreviousFile = f.ReadLine();
  }
  return header;
}

TStatus ReadHeaderOfFile(const std::filesystem::path& path, int kind, TDataFileHeader& header) {
  if (!HasHeader(kind)) return TStatus::Of(StatusCode::WrongKind);
  TStatus status;
  std::optional<TTextReader> f = TTextReader::Open(path, &status);
  if (f) header = ReadDataFileHeader(*f, kind);
  return status;
}

void SetCurrentHeader(int kind, const TDataFileHeader& header) {
  if (!IsFileKind(kind)) return;
  CurrentDescription[kind] = header.Description;
  CurrentLocked[kind] = header.Locked;
  NextFile[kind] = header.NextFile;
  PreviousFile[kind] = header.PreviousFile;
}

std::string CurrentVersionTag(int kind) {
  std::string tag(FileExtension(kind));
  for (char& c : tag)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return tag;
}

bool FileTagIsCurrent(int kind) { return SameText(FileTag, FileExtension(kind)); }

bool RevisionAbove(std::string_view letter) { return FileRevision > letter; }

void WriteDataFileHeader(TTextWriter& f, int kind) {
  if (!HasHeader(kind)) return;
  f.WriteLine(CurrentVersionTag(kind));
  f.WriteLine(RevisionLetter(kind));
  f.WriteLine(CurrentDescription[kind]);
  f.WriteBool(CurrentLocked[kind]);
  if (HeaderLayout(kind).nextPreviousFrom == 0) return;
  f.WriteLine(NextFile[kind]);
  f.WriteLine(PreviousFile[kind]);
}

}  // namespace tw
