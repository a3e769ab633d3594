/*
 * Runs one letter's swap as a chain of steps, each returning a TMergeStep that names it and holds
 * its status. The first step that fails ends the chain, and Restore then undoes the renames listed
 * in movedIn_ and movedAside_. After a success the old files still wait in the work folder until
 * RemoveOld deletes them. settled_ follows the record on disc: it turns false once the record is
 * written and true again only when its removal succeeds.
 */
#include "download/SeriesSwap.h"

#include <memory>

#include "base/FileOps.h"
#include "base/SafeFile.h"
#include "data/CompaniesFileReading.h"
#include "data/DatePrices.h"

namespace tw {

namespace fs = std::filesystem;

TSeriesSwap::TSeriesSwap(const TCompaniesSeries& series, fs::path work)
    : series_(series), work_(std::move(work)) {}

// Old files go aside under another name than the merged files of the same
// name that wait beside them.
fs::path TSeriesSwap::Aside(const fs::path& work, const std::string& name) {
  return work / (name + ".old");
}

TMergeStep TSeriesSwap::Replace(int letter, const std::vector<std::string>& old,
                                const std::vector<TMergedFile>& made) {
  movedAside_.clear();
  movedIn_.clear();
  restoreFailed_ = false;
  record_ = {series_.Prefix(), letter, false, old, made};
  if (TStatus noted = WriteRecord(); !noted.ok()) return {"noting the swap", std::move(noted)};
  settled_ = false;
  TMergeStep step = MoveAside(old);
  if (step.ok()) step = MoveIn(made);
  if (step.ok()) step = ReadBack(made);
  // The old files may only go once the note says the merged ones are in
  // place: a recovery must never take a merged file for an old one.
  if (step.ok()) step = NotePlaced();
  // When Restore could not finish, the record stays and settled_ stays false, since the folders
  // then hold a mixture that only the record explains.
  if (!step.ok()) {
    Restore();
    if (!restoreFailed_) RemoveRecord();
  }
  return step;
}

TMergeStep TSeriesSwap::NotePlaced() {
  record_.Placed = true;
  if (TStatus noted = WriteRecord(); !noted.ok())
    return {"noting the merged files in place", std::move(noted)};
  return {};
}

TStatus TSeriesSwap::WriteRecord() const {
  return WriteFileSafely(work_ / TSwapRecord::FileName(record_.Letter), record_.Bytes());
}

void TSeriesSwap::RemoveRecord() {
  settled_ = Files().Remove(work_ / TSwapRecord::FileName(record_.Letter)) == 0;
}

TMergeStep TSeriesSwap::MoveAside(const std::vector<std::string>& old) {
  for (const std::string& name : old) {
    if (const int error = Files().Rename(series_.Folder() / name, Aside(work_, name)))
      return {"moving " + name + " aside", TStatus::FromErrno(error)};
    // Listed only after the rename succeeded, so Restore touches just the files that really moved.
    movedAside_.push_back(name);
  }
  return {};
}

TMergeStep TSeriesSwap::MoveIn(const std::vector<TMergedFile>& made) {
  for (const TMergedFile& file : made) {
    // A merged file may bear the name of an old one, so this check can pass only because MoveAside
    // has already taken the old files out of the folder.
    const fs::path target = series_.Folder() / file.Name;
    // Never over a file of the user's that appeared since the merge began.
    if (Files().Exists(target))
      return {"putting " + file.Name + " in place",
              TStatus::Of(StatusCode::Refused, "a file of that name is already there")};
    if (const int error = Files().Rename(work_ / file.Name, target))
      return {"putting " + file.Name + " in place", TStatus::FromErrno(error)};
    movedIn_.push_back(file.Name);
  }
  return {};
}

TMergeStep TSeriesSwap::ReadBack(const std::vector<TMergedFile>& made) const {
  auto image = std::make_unique<TDatePrices>();
  for (const TMergedFile& file : made) {
    TStatus read = ReadCompaniesFileImage(series_.Folder() / file.Name, *image);
    // Only the number of names is compared, not the names themselves.
    if (read.ok() && image->NameCount != file.Names)
      read = TStatus::Of(StatusCode::Damaged, "it does not hold the names merged into it");
    if (!read.ok()) return {"reading " + file.Name + " back", std::move(read)};
  }
  return {};
}

// Merged files go out first because they may occupy the names the old files return to. A rename
// that fails is noted and the others are still tried, so that as many files as possible get back.
void TSeriesSwap::Restore() {
  for (auto name = movedIn_.rbegin(); name != movedIn_.rend(); ++name)
    if (Files().Rename(series_.Folder() / *name, work_ / *name) != 0) restoreFailed_ = true;
  for (auto name = movedAside_.rbegin(); name != movedAside_.rend(); ++name)
    if (Files().Rename(Aside(work_, *name), series_.Folder() / *name) != 0) restoreFailed_ = true;
  movedIn_.clear();
  movedAside_.clear();
}

// Call it only after a Replace that succeeded. After a failed one movedAside_ is empty, so the
// record would be removed even where Restore left files behind.
std::vector<std::string> TSeriesSwap::RemoveOld() {
  std::vector<std::string> kept;
  for (const std::string& name : movedAside_)
    if (Files().Remove(Aside(work_, name)) != 0) kept.push_back(name);
  movedAside_.clear();
  if (kept.empty()) RemoveRecord();
  return kept;
}

}  // namespace tw
