/*
 * Ties a series run to the Companies file open in the program: the run changes the document's own
 * price table, while the current-file record and the file saver track and write those changes.
 */
#include "download/LoadedCompanies.h"

#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "data/Companies.h"
#include "data/NamedFiles.h"
#include "services/GenSwitch.h"

namespace tw {

namespace {

class TProgramLoadedCompanies : public TLoadedCompanies {
 public:
  bool Is(const std::filesystem::path& path) override { return IsOpenFilePath(fkCompanies, path); }
  TDatePrices& Table() override { return *Companies().Prices; }
  bool Modified() override { return !Current(fkCompanies).Saved; }
  void Changed() override { GenSwitch().FileModified(fkCompanies); }
  TStatus Save() override {
    TFileSaver& saver = GenSwitch().Saver;
    if (saver.SaveFileInRun(fkCompanies, false)) return TStatus::Ok();
    // The saver can return false with no failure recorded; passing on its ok status would report a
    // save that did not happen.
    if (!saver.LastFailure().ok()) return saver.LastFailure();
    return TStatus::Of(StatusCode::Refused, "the file was not saved");
  }
};

}  // namespace

TLoadedCompanies& ProgramLoadedCompanies() {
  static TProgramLoadedCompanies loaded;
  return loaded;
}

}  // namespace tw
