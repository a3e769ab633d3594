#include "download/SeriesSwap.h"

#include <memory>

#include "base/FileOps.h"
#include "data/CompaniesFileReading.h"
#include "data/DatePrices.h"

namespace tw {

namespace fs = std::filesystem;

TSeriesSwap::TSeriesSwap(fs::path folder, fs::path work)
    : folder_(std::move(folder)), work_(std::move(work)) {}

// Old files go aside under another name than the merged files of the same
// name that wait beside them.
fs::path TSeriesSwap::Aside(const std::string& name) const { return work_ / (name + ".old"); }

TMergeStep TSeriesSwap::Replace(const std::vector<std::string>& old,
                                const std::vector<TMergedFile>& made) {
  movedAside_.clear();
  movedIn_.clear();
  restoreFailed_ = false;
  TMergeStep step = MoveAside(old);
  if (step.ok()) step = MoveIn(made);
  if (step.ok()) step = ReadBack(made);
  if (!step.ok()) Restore();
  return step;
}

TMergeStep TSeriesSwap::MoveAside(const std::vector<std::string>& old) {
  for (const std::string& name : old) {
    if (const int error = Files().Rename(folder_ / name, Aside(name)))
      return {"moving " + name + " aside", TStatus::FromErrno(error)};
    movedAside_.push_back(name);
  }
  return {};
}

TMergeStep TSeriesSwap::MoveIn(const std::vector<TMergedFile>& made) {
  for (const TMergedFile& file : made) {
    const fs::path target = folder_ / file.Name;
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
    TStatus read = ReadCompaniesFileImage(folder_ / file.Name, *image);
    if (read.ok() && image->NameCount != file.Names)
      read = TStatus::Of(StatusCode::Damaged, "it does not hold the names merged into it");
    if (!read.ok()) return {"reading " + file.Name + " back", std::move(read)};
  }
  return {};
}

void TSeriesSwap::Restore() {
  for (auto name = movedIn_.rbegin(); name != movedIn_.rend(); ++name)
    if (Files().Rename(folder_ / *name, work_ / *name) != 0) restoreFailed_ = true;
  for (auto name = movedAside_.rbegin(); name != movedAside_.rend(); ++name)
    if (Files().Rename(Aside(*name), folder_ / *name) != 0) restoreFailed_ = true;
  movedIn_.clear();
  movedAside_.clear();
}

std::vector<std::string> TSeriesSwap::RemoveOld() {
  std::vector<std::string> kept;
  for (const std::string& name : movedAside_)
    if (Files().Remove(Aside(name)) != 0) kept.push_back(name);
  movedAside_.clear();
  return kept;
}

}  // namespace tw
