#pragma once
// The rules of "Add security name to Companies file": the Companies file
// that receives a new security's name is chosen among the files of the
// Companies folder and becomes the loaded Companies file. The index files
// of the retail and consumer price indices hold no securities.
#include <filesystem>
#include <string>
#include <vector>

#include "controls/ItemCheck.h"

namespace tw {

// What the choice needs of the program; the program's own is
// ProgramCompaniesHost(), a test gives its own.
class TCompaniesFileHost {
 public:
  virtual ~TCompaniesFileHost() = default;
  // The folder of the Companies files.
  virtual std::filesystem::path Folder() = 0;
  // The loaded Companies file's path; empty when none is loaded.
  virtual std::filesystem::path LoadedPath() = 0;
  // Asks whether to save the loaded file, then loads the file as the
  // current Companies file; false when the user cancelled or the load
  // failed (the user told why).
  virtual bool MakeLoaded(const std::filesystem::path& path) = 0;
  // Tells the main window which Companies file is loaded now.
  virtual void AnnounceLoaded() = 0;
  // The names the loaded file holds.
  virtual int NameCount() = 0;
};

TCompaniesFileHost& ProgramCompaniesHost();

class TSelectPricesFile {
 public:
  enum TField : int { spFile = 1 };

  // Not owned; it must outlive the form.
  explicit TSelectPricesFile(TCompaniesFileHost& host) : host_(host) {}

  // The Companies files of the folder, as the disc names them, sorted
  // without regard to case.
  std::vector<std::string> Files() const;
  // The loaded file's name when the list holds it; else empty.
  std::string InitialChoice() const;

  // The chosen file's name with its extension, as the disc names it.
  std::string Chosen;

  // OK: a file is needed and may not be an index file; another file than
  // the loaded one is loaded (after the save question); the loaded file
  // must have room for one more name. Passed means the chosen file is the
  // loaded Companies file and can take the name.
  TItemCheck Accept();

 private:
  TCompaniesFileHost& host_;
};

}  // namespace tw
