#include "data/FileKindCheck.h"

#include <string>

#include "core/FileKinds.h"
#include "data/CompaniesFileInfo.h"
#include "data/DataFileHeader.h"

namespace tw {

namespace {

// The reading of the header decides nothing that the load decides better:
// only another kind's tag is refused here.
bool HeaderShowsOtherKind(int kind, const std::filesystem::path& path) {
  TDataFileHeader header;
  if (kind == fkCompanies) {
    bool binary = false;
    return ReadCompaniesFileHeader(path, header, binary).code() == StatusCode::WrongKind;
  }
  return ReadHeaderOfFile(path, kind, header).ok() && !IsTagOfKind(kind, header.Tag);
}

}  // namespace

TStatus CheckFileKindByHeader(int kind, const std::filesystem::path& path) {
  if (kind != fkPortfolio && kind != fkCompanies && kind != fkBank) return TStatus::Ok();
  if (!HeaderShowsOtherKind(kind, path)) return TStatus::Ok();
  return TStatus::Of(StatusCode::WrongKind,
                     "this is not a " + std::string(FolderKindName(kind)) + " file");
}

}  // namespace tw
