#include "controls/FileDescriptionReader.h"

#include "base/FileKinds.h"
#include "base/TextCompare.h"
#include "base/TextHelpers.h"
#include "data/Companies.h"
#include "data/DataFileHeader.h"

namespace tw {

namespace {

// An older file shows its version tag before its description.
std::string WithVersionTag(int kind, const std::string& tag, std::string description) {
  if (tag.empty() || tag == "-" || SameText(tag, FileExtension(kind))) return description;
  return tag + ": " + description;
}

}  // namespace

THook<std::string(const std::filesystem::path&)>& ScreenTitleReader() {
  static THook<std::string(const std::filesystem::path&)> reader;
  return reader;
}

std::string ReadFileDescription(const std::filesystem::path& path, int kind) {
  switch (kind) {
    case fkScreen:
      return ScreenTitleReader() ? ScreenTitleReader()(path) : std::string();
    case fkCompanies: {
      std::string description = TCompanies::ReadHeaderText(path);
      if (description == "-") return description;
      return WithVersionTag(kind, TCompanies::ReadFileTag(path), std::move(description));
    }
    default: {
      TDataFileHeader header;
      if (!ReadHeaderOfFile(path, kind, header).ok()) return "-";
      // As for a Companies file: bytes that hold no header of the kind are
      // no description.
      if (!header.Tag.empty() && !IsTagOfKind(kind, header.Tag)) return "-";
      return WithVersionTag(kind, header.Tag, TrimLeadingSpaces(header.Description));
    }
  }
}

}  // namespace tw
