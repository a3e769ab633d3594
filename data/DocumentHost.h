#pragma once
// What the documents ask of the program around them. A document changes
// itself and the file it stands for; that the program marks the file
// modified, shows another file as current, saves it or keeps its names
// index is the program's business, reached only through these hooks. The
// program binds them when it starts; unbound (a document used alone, as
// the tools and many tests use it), a document asks nothing: no file is
// marked, no other file is loaded, and the names index is kept directly.
#include <string>

#include "base/Status.h"
#include "base/Wiring.h"

namespace tw {

class TDocumentHost {
 public:
  // A document of the file kind changed in memory.
  THook<void(int kind)> FileModified;
  // Saves the current file of the kind, quietly when nobody watches
  // (TFileSaver::SaveFile).
  THook<void(int kind, bool quiet)> SaveFile;
  THook<void(int kind)> RefreshWindowsOfKind;
  // Makes the Companies file at path the current one, loaded without the
  // corrupt-file question and shown; quiet when nobody watches the load
  // (TDocuments::Load). False with the reason in why when it could not be
  // loaded.
  THook<bool(const std::string& path, bool quiet, TStatus& why)> LoadCompaniesFile;
  // A list file is held open (busy) or let go.
  THook<void(bool busy)> SetBusy;
  // True while the program's idle work runs, when nothing may ask the user.
  THook<bool()> InIdle;
  // The Companies controller keeps the names index once it exists: these
  // hand it an addition or a resort and answer true when it took it.
  THook<bool(const std::string& file, const std::string& name, const std::string& code,
             const std::string& date)>
      AddNameToIndex;
  THook<bool()> ResortNameIndex;

  void RegisterPoints(TWiring& wiring);
};

TDocumentHost& DocumentHost();

}  // namespace tw
