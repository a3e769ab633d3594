/*
 * Checks folders typed on the page and writes them to the global DataPaths. Leave validates
 * through ExistingFolder and then shares Store with Browsed, so both ways of choosing raise the
 * same flags.
 */
#include "shell/OptionsPathsRules.h"

#include <filesystem>
#include <system_error>

#include "base/MessageBox.h"

namespace tw {

std::string TOptionsPathsRules::ExistingFolder(const std::string& text) {
  std::filesystem::path path(text);
  // A relative path is refused because it would be looked up from the current working directory.
  if (text.empty() || !path.is_absolute()) return {};
  std::error_code error;
  if (!std::filesystem::is_directory(path, error)) return {};
  // The loop below keeps the last character, so "/data//" becomes "/data" but "/" stays.
  std::string folder = text;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

std::string TOptionsPathsRules::Leave(int kind, const std::string& text, bool& valid) {
  const std::string folder = ExistingFolder(text);
  valid = !folder.empty();
  if (!valid) {
    TaskMsgDlg("No Such Folder", text + "\r\rThis folder does not exist.", false, MsgKind::Warning,
               mbOK);
    return DataPaths[kind];
  }
  Store(kind, folder);
  return folder;
}

void TOptionsPathsRules::Browsed(int kind, const std::string& folder) { Store(kind, folder); }

void TOptionsPathsRules::Store(int kind, const std::string& folder) {
  if (folder != DataPaths[kind]) {
    host_.Flags.Folders = true;
    if (kind == fkCompanies) host_.Flags.NamesIndex = true;
  }
  // Done outside the comparison, so the four kinds that share the Miscellaneous folder are brought
  // into line even when that folder is unchanged.
  DataPaths[kind] = folder;
  if (kind == fkMiscellaneous)
    for (int moved : {fkScreen, fkWatch, fkIndex, fkWeb}) DataPaths[moved] = folder;
}

// Enter cycles Portfolio, Bank, Companies and back; other kinds keep the focus.
int TOptionsPathsRules::NextOnEnter(int kind) {
  switch (kind) {
    case fkPortfolio:
      return fkBank;
    case fkBank:
      return fkCompanies;
    case fkCompanies:
      return fkPortfolio;
    default:
      return kind;
  }
}

}  // namespace tw
