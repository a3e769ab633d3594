/*
 * Repairs an interrupted swap by looking at which files exist in the two folders and comparing
 * that with the note's lists. Run picks one direction and hands over to Complete or Undo, and both
 * ask the existence checks before they move or remove a file, so a step done earlier is passed
 * over. The record is never changed here: the disk is the only mark of progress, which is why the
 * order of steps in each direction matters.
 */
#include "download/SwapRepair.h"

#include <algorithm>
#include <memory>

#include "base/FileOps.h"
#include "data/CompaniesFileReading.h"
#include "data/DatePrices.h"
#include "download/SeriesSwap.h"

namespace tw {

namespace fs = std::filesystem;

namespace {

TMergeStep Failed(const std::string& what, TStatus why) { return {what, std::move(why)}; }

TMergeStep Failed(const std::string& what, int error) { return {what, TStatus::FromErrno(error)}; }

// Both directions ask for this before a rename, so a file found under the target name stops the
// repair instead of being renamed over.
TMergeStep AlreadyThere(const std::string& name) {
  return Failed("putting " + name + " in place",
                TStatus::Of(StatusCode::Refused, "a file of that name is already there"));
}

}  // namespace

// The record is held by reference and must outlive the repair; folder and work are the object's
// own.
TSwapRepair::TSwapRepair(const TSwapRecord& record, fs::path folder, fs::path work)
    : record_(record),
      folder_(std::move(folder)),
      work_(std::move(work)),
      old_(record.Old.begin(), record.Old.end()) {}

TRecoveredSwap TSwapRepair::Run() const {
  TRecoveredSwap done;
  done.Letter = record_.Letter;
  done.Folder = work_;
  // With A aside and B neither aside nor in place, B has been removed and the way back is closed.
  // An empty list of old files counts as kept, and Placed alone then decides.
  const bool oldKept =
      std::all_of(record_.Old.begin(), record_.Old.end(),
                  [this](const std::string& name) { return Aside(name) || InPlace(name); });
  // Once an old file is gone the swap can only go forwards.
  const bool forwards = record_.Placed || !oldKept;
  done.Why = forwards ? Complete() : Undo();
  if (!done.Why.ok()) {
    done.Outcome = TRecoveredSwap::TOutcome::Left;
  } else if (forwards) {
    done.Outcome = TRecoveredSwap::TOutcome::Completed;
    for (const TMergedFile& file : record_.Made) done.Files.push_back(file.Name);
  } else {
    done.Outcome = TRecoveredSwap::TOutcome::Undone;
    done.Files = record_.Old;
  }
  return done;
}

bool TSwapRepair::InWork(const std::string& name) const { return Files().Exists(work_ / name); }

bool TSwapRepair::Aside(const std::string& name) const {
  return Files().Exists(TSeriesSwap::Aside(work_, name));
}

bool TSwapRepair::MovedIn(const std::string& name) const {
  return !InWork(name) && Files().Exists(folder_ / name) && (!IsOld(name) || Aside(name));
}

// For a name in both lists, a copy in the folder with none in work and none aside is the merged
// file. So once Complete has removed that name's old copy, this turns false and the next run goes
// forwards again.
bool TSwapRepair::InPlace(const std::string& name) const {
  return !Aside(name) && Files().Exists(folder_ / name) && !(IsMade(name) && !InWork(name));
}

bool TSwapRepair::IsMade(const std::string& name) const {
  return std::any_of(record_.Made.begin(), record_.Made.end(),
                     [&name](const TMergedFile& file) { return file.Name == name; });
}

// Every old file was aside before the first merged file moved in, and
// none went back since: a merged file is in the work folder or in place.
TMergeStep TSwapRepair::Complete() const {
  // Names that are also in Made are exempt, as the file in the folder may rightly be the merged
  // one.
  for (const std::string& name : record_.Old)
    if (!IsMade(name) && InPlace(name))
      return Failed("completing the swap",
                    TStatus::Of(StatusCode::Damaged, name + " is still in place"));
  // Every merged file is read back, wherever it now lies, before this call renames or removes
  // anything. A damaged one therefore stops the repair while the old copies still aside are
  // untouched.
  auto image = std::make_unique<TDatePrices>();
  for (const TMergedFile& file : record_.Made) {
    const bool inWork = InWork(file.Name);
    if (!inWork && !Files().Exists(folder_ / file.Name))
      return Failed(
          "completing the swap",
          TStatus::Of(StatusCode::NotFound, "the merged file " + file.Name + " is missing"));
    TStatus read = ReadCompaniesFileImage((inWork ? work_ : folder_) / file.Name, *image);
    if (read.ok() && image->NameCount != file.Names)
      read = TStatus::Of(StatusCode::Damaged, "it does not hold the names merged into it");
    if (!read.ok()) return Failed("reading " + file.Name + " back", std::move(read));
  }
  for (const TMergedFile& file : record_.Made) {
    if (!InWork(file.Name)) continue;
    if (Files().Exists(folder_ / file.Name)) return AlreadyThere(file.Name);
    if (const int error = Files().Rename(work_ / file.Name, folder_ / file.Name))
      return Failed("putting " + file.Name + " in place", error);
  }
  // Old copies go only after the loop above has put each merged file in place; a failure there
  // returns before this point.
  for (const std::string& name : record_.Old)
    if (Aside(name))
      if (const int error = Files().Remove(TSeriesSwap::Aside(work_, name)))
        return Failed("removing the old " + name, error);
  return {};
}

TMergeStep TSwapRepair::Undo() const {
  // Merged files leave first, since one may hold the name of an old file, which would then be
  // refused below as already there.
  for (auto file = record_.Made.rbegin(); file != record_.Made.rend(); ++file)
    if (MovedIn(file->Name))
      if (const int error = Files().Rename(folder_ / file->Name, work_ / file->Name))
        return Failed("moving the merged " + file->Name + " out", error);
  for (auto name = record_.Old.rbegin(); name != record_.Old.rend(); ++name) {
    // An old file that is not aside is already back: Run chooses Undo only when each one is aside
    // or in place.
    if (!Aside(*name)) continue;
    if (Files().Exists(folder_ / *name)) return AlreadyThere(*name);
    if (const int error = Files().Rename(TSeriesSwap::Aside(work_, *name), folder_ / *name))
      return Failed("putting " + *name + " back", error);
  }
  return {};
}

}  // namespace tw
