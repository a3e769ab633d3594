/*
 * Offers the Companies files of a folder and makes the accepted one the loaded file, ready for a
 * security name to be added. The choice reaches the program only through a host, which gives the
 * folder and the loaded path, loads and announces a file, and counts its names. Accept depends on
 * its order: the count is that of the loaded file, so the test for room must follow the load.
 */
#include "portfolio/SelectPricesFile.h"

#include <utility>

#include "base/DiscNames.h"
#include "base/FileKinds.h"
#include "base/Folders.h"
#include "base/Globals.h"
#include "base/TextCompare.h"
#include "controls/OpenFileList.h"
#include "data/Companies.h"
#include "data/DatePrices.h"
#include "services/GenSwitch.h"

namespace tw {

namespace fs = std::filesystem;

namespace {

class TProgramCompaniesHost : public TCompaniesFileHost {
 public:
  fs::path Folder() override {
    const std::string& folder = DataPaths[fkCompanies];
    // An empty folder setting falls back to CompaniesDataPath().
    return folder.empty() ? fs::path(CompaniesDataPath()) : fs::path(folder);
  }
  fs::path LoadedPath() override {
    const TCurrentFile& file = Current(fkCompanies);
    // An empty path stands for no loaded file; SameFile never matches it.
    return file.Loaded ? fs::path(file.Path) : fs::path();
  }
  bool MakeLoaded(const fs::path& path) override {
    return GenSwitch().Files.LoadFileQuiet(fkCompanies, path.string());
  }
  void AnnounceLoaded() override {
    GenSwitch().UpdateMenus();
    GenSwitch().ShowCurrentFile(fkCompanies);
  }
  int NameCount() override { return Companies().Prices ? Companies().Prices->NameCount : 0; }
};

std::string Extension() { return std::string(FileExtension(fkCompanies)); }

// The refusal of an index file; passed for any other file.
TItemCheck RefuseIndexFile(const std::string& chosen) {
  for (const auto& [file, kind] : {std::pair{"rpi", "RPI"}, std::pair{"cpi", "CPI"}}) {
    const std::string name = file + DottedExtension(fkCompanies);
    // Compared without regard to case, so "RPI" with the extension is refused like "rpi".
    if (SameText(chosen, name))
      return TItemCheck::Warning(
          TSelectPricesFile::spFile, "Cannot Add Security",
          std::string("Cannot add security to ") + kind + " file [" + name + "]");
  }
  return {};
}

bool SameFile(const fs::path& a, const fs::path& b) {
  // Compares the paths as text without asking the disc: "a/./b" equals "a/b", but a link to the
  // same file does not.
  return !a.empty() && a.lexically_normal() == b.lexically_normal();
}

}  // namespace

TCompaniesFileHost& ProgramCompaniesHost() {
  static TProgramCompaniesHost host;
  return host;
}

std::vector<std::string> TSelectPricesFile::Files() const {
  return FolderFiles(host_.Folder(), "*." + Extension());
}

std::string TSelectPricesFile::InitialChoice() const {
  const fs::path loaded = host_.LoadedPath();
  if (loaded.empty()) return {};
  const std::string name = loaded.filename().string();
  for (const std::string& file : Files())
    if (file == name) return file;
  return {};
}

TItemCheck TSelectPricesFile::Accept() {
  if (Chosen.empty()) return TItemCheck::Standard(spFile, kIncompleteInformation);
  if (TItemCheck refused = RefuseIndexFile(Chosen); !refused.Passed()) return refused;
  const fs::path path = host_.Folder() / Chosen;
  // A file already loaded is not loaded again; a failed load refuses with no message from here.
  if (!SameFile(host_.LoadedPath(), path) && !host_.MakeLoaded(path))
    return TItemCheck::Silent(spFile);
  // Announced before the test for room, because the file stays loaded even when it turns out to be
  // full.
  host_.AnnounceLoaded();
  if (host_.NameCount() >= kMaxNames)
    return TItemCheck::Warning(
        spFile, "Companies File Full",
        "Companies file [" + ShownDiscName(Chosen) + "] is full.\r\rCannot add security name.");
  return {};
}

}  // namespace tw
