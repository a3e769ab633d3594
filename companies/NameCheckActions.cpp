/*
 * Carries out Open and Delete for one entry of a name list. Both build the entry's path from its
 * file name and pass through LoadEntryFile first; only then does Open call the target window's
 * function, or Delete change the loaded Companies data and save it.
 */
#include "companies/NameCheckActions.h"

#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/MessageBox.h"
#include "data/Companies.h"
#include "data/NamedFiles.h"
#include "data/PortfolioFileNames.h"
#include "services/GenSwitch.h"

namespace tw {

namespace {

// Loads the file unless it is the loaded one already, so that no unsaved
// change of it is put at risk.
bool LoadEntryFile(TGenSwitch& gen, int kind, const std::string& path) {
  if (path.empty()) return false;
  if (IsOpenFilePath(kind, path)) return true;
  // Success needs both: the load reports no failure and the open file is then this one, since the
  // callers act on whatever is loaded.
  return gen.Files.LoadFileQuiet(kind, path) && IsOpenFilePath(kind, path);
}

}  // namespace

std::string EntryFilePath(int kind, const std::string& file) {
  return NamedFileInFolder(DataPaths[kind], file, FileExtension(kind)).string();
}

bool OpenEntryFile(TGenSwitch& gen, int kind, const std::string& file, const std::string& name,
                   const std::string& code, const TNameCheckTargets& targets) {
  if (!LoadEntryFile(gen, kind, EntryFilePath(kind, file))) return false;
  const auto& show = kind == fkCompanies ? targets.ShowCompaniesName : targets.ShowSecurity;
  if (show) show(name, code);
  return true;
}

bool DeleteCompaniesEntry(TGenSwitch& gen, TCompanies& companies, const TAllDataRec& entry) {
  const std::string path = EntryFilePath(fkCompanies, entry.File);
  if (TaskMsgDlg("Delete File",
                 "Company name:  " + entry.Name + "\r\rCompany file:  " + path +
                     "\r\rThis will delete this company and all its price history, results, "
                     "etc. from the Companies file.\r\rDo you want to delete this company?",
                 false, MsgKind::Confirmation, mbYesNo) != mrYes)
    return false;
  if (!LoadEntryFile(gen, fkCompanies, path)) return false;
  // Index 0 stands for a name the file does not hold; nothing is deleted or saved then.
  if (companies.IndexOfName(entry.Name) == 0) return false;
  companies.DeleteName(entry.Name);
  if (gen.CompSwitch) gen.CompSwitch->RefreshWindows();
  // The name has already left the loaded data here, so the result tells only whether the save
  // succeeded.
  return gen.Saver.SaveFile(fkCompanies);
}

}  // namespace tw
