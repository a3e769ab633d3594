#include "data/DataFileHeader.h"

#include <algorithm>

#include "base/SafeFile.h"
#include "base/TextCompare.h"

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

bool TDataFileHeader::IsCurrentVersion(int kind) const {
  return SameText(Tag, FileExtension(kind));
}

int ReadVersionTag(TTextReader& f, int kind, TDataFileHeader& header) {
  if (!HasHeader(kind)) return 0;
  const THeaderLayout& layout = HeaderLayout(kind);
  header.Tag = FoldCaseText(f.ReadLine().substr(0, kFileTagLength));
  header.Version = VersionOfTag(layout, header.Tag);
  header.Revision.clear();
  if (HasLine(header.Version, layout.revisionFrom))
    header.Revision = f.ReadLine().substr(0, kFileTagLength);
  return header.Version;
}

TDataFileHeader ReadDataFileHeader(TTextReader& f, int kind) {
  TDataFileHeader header;
  if (ReadVersionTag(f, kind, header) == 0) return header;
  header.Description = f.ReadLine().substr(0, kDescriptionLength);
  header.Locked = ReadBoolLine(f);
  if (HasLine(header.Version, HeaderLayout(kind).nextPreviousFrom)) {
    header.NextFile = f.ReadLine();
    header.PreviousFile = f.ReadLine();
  }
  return header;
}

bool IsTagOfKind(int kind, std::string_view tag) {
  if (!HasHeader(kind)) return false;
  if (SameText(tag, FileExtension(kind))) return true;
  const auto& older = HeaderLayout(kind).olderTags;
  return std::any_of(older.begin(), older.end(),
                     [tag](const TVersionTag& known) { return SameText(tag, known.tag); });
}

TStatus ReadHeaderOfFile(const std::filesystem::path& path, int kind, TDataFileHeader& header) {
  if (!HasHeader(kind)) return TStatus::Of(StatusCode::WrongKind);
  std::string start;
  TStatus status = ReadFileStart(path, kHeaderBytes, start);
  if (!status.ok()) return status;
  TTextReader f(std::move(start));
  header = ReadDataFileHeader(f, kind);
  return status;
}

TDataFileHeader HeaderOfCurrentFile(int kind) {
  const TCurrentFile& current = Current(kind);
  TDataFileHeader header;
  header.Description = current.Description;
  header.Locked = current.Locked;
  header.NextFile = current.NextFile;
  header.PreviousFile = current.PreviousFile;
  return header;
}

TCurrentFile CurrentFileOfHeader(const TDataFileHeader& header) {
  TCurrentFile file;
  file.Description = header.Description;
  file.Locked = header.Locked;
  file.NextFile = header.NextFile;
  file.PreviousFile = header.PreviousFile;
  return file;
}

std::string CurrentVersionTag(int kind) {
  std::string tag(FileExtension(kind));
  for (char& c : tag)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return tag;
}

void WriteDataFileHeader(TTextWriter& f, int kind, const TDataFileHeader& header) {
  if (!HasHeader(kind)) return;
  f.WriteLine(CurrentVersionTag(kind));
  f.WriteLine(RevisionLetter(kind));
  f.WriteLine(header.Description);
  f.WriteBool(header.Locked);
  if (HeaderLayout(kind).nextPreviousFrom == 0) return;
  f.WriteLine(header.NextFile);
  f.WriteLine(header.PreviousFile);
}

}  // namespace tw
