#pragma once
// The user's loaded Companies file as a run over a source's series of
// Companies files meets it: a series file that is the loaded one is
// changed in memory, never behind the document's back on disc, and is
// saved only as the run's caller allows (see TSeriesBuilder).
#include <filesystem>

#include "base/Status.h"
#include "data/DatePrices.h"

namespace tw {

class TLoadedCompanies {
 public:
  virtual ~TLoadedCompanies() = default;
  // Whether path is the loaded Companies file (IsOpenFilePath's answer).
  virtual bool Is(const std::filesystem::path& path) = 0;
  // Its table, which a run changes in place.
  virtual TDatePrices& Table() = 0;
  // It has changes not yet on disc.
  virtual bool Modified() = 0;
  // The run changed the table: the file counts as modified.
  virtual void Changed() = 0;
  // Saves it where it is; why not, when it was not saved.
  virtual TStatus Save() = 0;
};

// The program's loaded Companies file: the Companies document, the
// current-file record and the file saver.
TLoadedCompanies& ProgramLoadedCompanies();

}  // namespace tw
