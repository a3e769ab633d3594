/*
 * Takes one file or a whole folder of files through load, change and save, and gathers what became
 * of each in a summary. The change itself is made during the load, asked for by two global flags
 * that Process sets just before it and drops just after. A file that fails or is skipped does not
 * stop the rest; only a confirmed Cancel does. The summary is shown at the end unless the run was
 * cancelled.
 */
#include "download/AddCodesRun.h"

#include <algorithm>
#include <filesystem>

#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/MessageBox.h"
#include "base/TextCompare.h"
#include "base/TextHelpers.h"
#include "data/Companies.h"
#include "data/DataFileHeader.h"
#include "data/Portfolio.h"
#include "services/GenSwitch.h"

namespace tw {

namespace fs = std::filesystem;

namespace {

// The Portfolio versions whose files the readers do not match by code.
constexpr int kLastOldVersion = 4;

// A header that cannot be read counts as not locked, so the file goes on to the load and is listed
// as failed with a reason if that fails too.
bool IsLocked(int kind, const fs::path& path) {
  if (kind == fkCompanies) return TCompanies::IsFileLocked(path);
  TDataFileHeader header;
  return ReadHeaderOfFile(path, kind, header).ok() && header.Locked;
}

bool IsOldPortfolio(int kind, const fs::path& path) {
  if (kind != fkPortfolio) return false;
  // Version 4 is skipped and 5 is taken; a result below 1 is not treated as old.
  const int version = TPortfolio::ReadVersionOfFile(path);
  // A file that cannot be read is left to the load, which says why.
  return version >= 1 && version <= kLastOldVersion;
}

}  // namespace

std::string AddCodesSummaryText(const TAddCodesSummary& summary, TAddCodesMode mode) {
  const bool add = mode == TAddCodesMode::AddCodes;
  std::string text;
  // Only failures change the first sentence. With 3 files processed and 1 locked it still reports
  // success, and the locked one is named below.
  if (summary.Failed.empty())
    text = add ? "Code names added successfully." : "Names edited successfully.";
  else
    text =
        add ? "Code names added, but not to every file." : "Names edited, but not in every file.";
  text += "\r\rFiles processed: " + std::to_string(summary.Processed);
  if (!summary.Locked.empty()) text += "\rSkipped, locked: " + JoinNames(summary.Locked);
  if (!summary.OldVersion.empty())
    text += "\rSkipped, version 4 or older: " + JoinNames(summary.OldVersion);
  if (!summary.Failed.empty()) text += "\rFailed: " + JoinNames(summary.Failed);
  return text;
}

TAddCodesRun::TAddCodesRun(TGenSwitch& gen, TAddCodesProgress& progress)
    : gen_(gen), progress_(progress) {}

// The error_code forms keep a missing or unreadable folder from throwing; the list is then empty
// or holds what was read so far. A directory is walked in no set order, hence the sort.
std::vector<std::string> TAddCodesRun::ListFiles(int kind, const std::string& folder) {
  std::vector<std::string> files;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string extension = it->path().extension().string();
    // The size test must come before substr(1), which throws on a name without an extension.
    if (it->is_regular_file(error) && extension.size() > 1 &&
        SameText(std::string_view(extension).substr(1), FileExtension(kind)))
      files.push_back(it->path().filename().string());
  }
  std::sort(files.begin(), files.end(), TextLess());
  return files;
}

TAddCodesSummary TAddCodesRun::Run(TAddCodesMode mode, int kind, const std::string& folder,
                                   const std::string& target) {
  TAddCodesSummary summary;
  // Asked before any file is loaded, so a refusal ends the run with nothing changed.
  if (!gen_.Saver.AskSaveModified(kind)) {
    summary.Cancelled = true;
    return summary;
  }
  const bool all = target == kAllFiles;
  const std::vector<std::string> files = all ? ListFiles(kind, folder) : std::vector{target};
  progress_.Show(mode == TAddCodesMode::EditNames ? "Changing names..." : "Adding codes...",
                 static_cast<int>(files.size()));
  for (std::size_t i = 0; i < files.size(); ++i) {
    // A folder run counts its steps from 1, so the third file gives 3; a single file gives 0.
    progress_.Step(files[i], all ? static_cast<int>(i) + 1 : 0);
    Process(mode, kind, folder, files[i], summary);
    // Looked at between files, so a cancel never leaves one loaded and changed but not saved. A
    // single file is not asked about.
    if (all && CancelConfirmed()) {
      summary.Cancelled = true;
      break;
    }
  }
  progress_.Hide();
  // Done after a cancelled run too, since the files before the cancel were loaded all the same.
  if (kind == fkCompanies && gen_.CompSwitch) gen_.CompSwitch->BuildNameIndex();
  if (!summary.Cancelled)
    TaskMsgDlg("Code names", AddCodesSummaryText(summary, mode), true,
               summary.Failed.empty() ? MsgKind::Information : MsgKind::Warning, mbOK);
  return summary;
}

// Each file ends in one place: a skip list, the failed list or the processed count. The version is
// tested before the lock, so a file both old and locked is listed as old.
void TAddCodesRun::Process(TAddCodesMode mode, int kind, const std::string& folder,
                           const std::string& name, TAddCodesSummary& summary) {
  const fs::path path = fs::path(folder) / name;
  if (IsOldPortfolio(kind, path)) {
    summary.OldVersion.push_back(name);
    return;
  }
  if (IsLocked(kind, path)) {
    summary.Locked.push_back(name);
    return;
  }
  AddCodesAfterLoad = mode == TAddCodesMode::AddCodes;
  UpdateNamesAfterLoad = mode == TAddCodesMode::EditNames;
  const bool loaded = gen_.Files.LoadFileOfKind(kind, path.string(), false);
  // A load that stopped before its reader ran must not hand the request
  // on to a later one.
  AddCodesAfterLoad = UpdateNamesAfterLoad = false;
  if (!loaded) {
    summary.Failed.push_back(name + " (" + gen_.Files.LastLoadStatus().Describe() + ")");
    return;
  }
  // The load changed the names or codes in memory only; without this save the file would stay as
  // it was.
  if (!gen_.Saver.SaveFileInRun(kind, false)) {
    summary.Failed.push_back(name + " (" + gen_.Saver.LastFailure().Describe() + ")");
    return;
  }
  ++summary.Processed;
}

bool TAddCodesRun::CancelConfirmed() {
  if (!progress_.CancelPressed()) return false;
  const int answer = TaskMsgDlg(
      "Cancel Adding Code Names",
      "You pressed Cancel while the code names were being added to the files. If you cancel "
      "now, not all the company names will have code names. This will mean those company names "
      "without code names may not be updated.\r\rDo you want to cancel?",
      true, MsgKind::Warning, mbYesNo);
  if (answer == mrYes) return true;
  // Without this the same press would bring the question up again after every later file.
  progress_.ClearCancel();
  return false;
}

}  // namespace tw
