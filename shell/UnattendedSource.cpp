#include "shell/UnattendedSource.h"

#include <vector>

#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/TextCompare.h"
#include "base/TextHelpers.h"
#include "services/CmdParams.h"
#include "services/Controllers.h"
#include "settings/MasterFiles.h"

namespace tw {

namespace {

// The first source whose name's first 16 characters are the text's; 0 for none.
int SourceNamed(const std::string& text) {
  const std::string wanted = text.substr(0, TMasterFile::kNameChars);
  for (int n = 1; n <= MasterFiles.Count; ++n)
    if (!wanted.empty() &&
        SameText(MasterFiles.Sources[n].Name.substr(0, TMasterFile::kNameChars), wanted))
      return n;
  return 0;
}

// The complete update where the window offers it, else the update of the
// list and files, which says why when it cannot run either.
bool RunFirstUpdate(TDownController& down, int source) {
  const TListCommand command = down.CommandEnabled(source, TListCommand::CompleteUpdate)
                                   ? TListCommand::CompleteUpdate
                                   : TListCommand::UpdateListAndFiles;
  return down.RunCommand(source, command);
}

// The files the run changed and could not save, as "Companies file mine".
// Nobody is asked about them at the close, which drops their changes.
std::vector<std::string> FilesLeftUnsaved() {
  std::vector<std::string> files;
  for (int kind : {fkPortfolio, fkCompanies, fkBank})
    if (Current(kind).Loaded && !Current(kind).Saved)
      files.push_back(std::string(FolderKindName(kind)) + " file " + Current(kind).Name);
  return files;
}

}  // namespace

bool IsUnattendedRun() { return SameText(CmdParams().Params[1], "/a"); }

TUnattendedResult RunUnattendedSource(TDownController* down) {
  BatchMode = true;
  const std::string& wanted = CmdParams().Params[2];
  const int source = SourceNamed(wanted);
  if (source == 0) return {kExitNoSuchSource, "no data source is named \"" + wanted + "\"", {}};
  if (!down) return {kExitNoDownloads, "downloads are not available in this build", {}};

  down->ShowDownloadList(source);
  down->SetUnattended(source, true);
  const bool updated = RunFirstUpdate(*down, source);
  const std::string why = down->CommandFailure(source);
  const std::string summary = down->CommandSummary(source);
  const int skipped = down->DaysSkipped(source);
  down->SetUnattended(source, false);
  down->CloseDownloadList(source);
  const std::string& name = MasterFiles.Sources[source].Name;
  TUnattendedResult result;
  if (!summary.empty()) result.summary = "the update from " + name + ": " + summary;
  if (!updated) {
    result.exitCode = kExitUpdateFailed;
    result.problem =
        "the update from " + name + " failed" + (why.empty() ? std::string() : ": " + why);
  } else if (const std::vector<std::string> unsaved = FilesLeftUnsaved(); !unsaved.empty()) {
    result.exitCode = kExitUpdateFailed;
    result.problem = "the update from " + name +
                     " left changes not saved, which are dropped: " + JoinNames(unsaved);
  } else if (skipped > 0) {
    result.exitCode = kExitDaysSkipped;
    result.problem = "the update from " + name + " skipped " + std::to_string(skipped) +
                     (skipped == 1 ? " day" : " days") + " the server does not have";
  }
  return result;
}

}  // namespace tw
