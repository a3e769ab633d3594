/*
 * Decides what a typed file name stands for, in a fixed order: complete the extension, stop at a
 * mask, look the name up in its folder, then ask whether the found file belongs to another kind.
 * Missing is the starting result, so a failed lookup returns with just Text filled. A refusal
 * rests on the name and the filter's masks; the file's contents are not read here.
 */
#include "controls/TypedFile.h"

#include "base/DiscNames.h"
#include "base/FileKinds.h"
#include "base/MenuPaths.h"
#include "base/PathUtils.h"
#include "base/TextCompare.h"
#include "controls/FileMask.h"
#include "services/OpenWithFile.h"

namespace tw {

namespace fs = std::filesystem;

namespace {

// A mask of the filter other than the one for any file lists the name.
bool ListedByKindMask(std::string_view filter, std::string_view name) {
  // Counting the any-file mask would let files of other kinds pass whenever the filter offers it.
  for (const TFileFilter& f : ParseFilter(filter))
    if (MaskExtension(f.mask) != ".*" && MatchesMask(name, f.mask)) return true;
  return false;
}

bool KindOfFilter(std::string_view filter, int fileKind) {
  for (const TFileFilter& f : ParseFilter(filter))
    if (FileKindOfName(f.mask) == fileKind) return true;
  return false;
}

// Why a file the dialog found is not one it opens; empty when it may be.
std::string NotOpenedBecause(int kind, std::string_view filter, const std::string& name) {
  if (!IsFileKind(kind) || ListedByKindMask(filter, name)) return {};
  const std::string shown = ShownDiscName(name);
  const std::string wanted = " file, not a " + std::string(FolderKindName(kind)) + " file.\r\r";
  const int fileKind = FileKindOfName(name);
  // Another document kind passes when the filter has a mask of that kind, even if that mask does
  // not list this very name.
  if (IsDocumentKind(fileKind) && fileKind != kind && !KindOfFilter(filter, fileKind)) {
    const std::string other(FolderKindName(fileKind));
    return shown + " is a " + other + wanted + other + " files are opened with " +
           OpenFilePath(fileKind);
  }
  if (SameText(MaskExtension(name), ".csv"))
    return shown + " is a comma-separated" + wanted +
           "A price history in such a file, named by its security's code, is imported when the "
           "program is started with it (tradewarden6 " +
           shown +
           ") or when it is dropped on the main window; its prices then go into the Companies "
           "file that holds that code.";
  return {};
}

}  // namespace

TTypedFile ResolveTypedFile(std::string_view typed, const fs::path& listFolder, int kind,
                            std::string_view filter, std::string_view kindExtension) {
  TTypedFile file;
  const std::size_t slash = typed.rfind('/');
  const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  // Just the part after the last slash gets the extension; the folder part stays as typed, so
  // nameStart still marks the name in Text.
  file.Text = std::string(typed.substr(0, nameStart)) +
              WithExtension(typed.substr(nameStart), kindExtension);
  if (IsMaskText(file.Text)) {
    file.Result = TTypedFile::Mask;
    return file;
  }
  // With /data listed, sub/abc has nameStart 4 and looks in /data/sub; an absolute path replaces
  // /data when joined.
  const fs::path folder =
      nameStart == 0 ? listFolder : (listFolder / fs::path(file.Text)).parent_path();
  const std::optional<std::string> found =
      FindFileInFolder(folder, std::string_view(file.Text).substr(nameStart));
  if (!found) return file;
  file.Explanation = NotOpenedBecause(kind, filter, *found);
  if (!file.Explanation.empty()) {
    file.Result = TTypedFile::OtherKind;
    return file;
  }
  file.Result = TTypedFile::Found;
  file.Folder = folder.string();
  file.Name = *found;
  return file;
}

}  // namespace tw
