#pragma once
// The Portfolio, Companies and Bank documents as the current-file services
// see them. The documents live above this library, so the program binds
// them at start-up (shell/DataDocuments.h); tests bind fakes.
//
// A document never changes the open files' records (base/CurrentFile.h):
// a load tells what the file says of itself and the service makes it
// current; a document gives its bytes and the file saver writes them.
#include <string>

#include "base/CurrentFile.h"
#include "base/Status.h"
#include "base/TextWriter.h"

namespace tw {

// What a load found: the status, and for a file that loaded, what its
// current-file record takes from it.
struct TLoadedFile {
  TStatus Status;
  // Description, lock and next and previous file; path, name and the
  // flags are the service's to set.
  TCurrentFile File;
  // The document differs from the file as read (an older version
  // converted, records left out, orders mended): it counts as modified.
  bool Modified = false;

  static TLoadedFile Failed(TStatus status) {
    TLoadedFile failed;
    failed.Status = std::move(status);
    return failed;
  }
};

// What the passes that follow a load ask of the current-file services.
// Only the load of a kind's current file runs them, so nothing else is
// ever asked.
class TLoadPassHost {
 public:
  enum class TCompaniesAnswer { Current, Cancelled, Failed };

  virtual ~TLoadPassHost() = default;
  // After the save question for a modified Companies file, makes the
  // Companies file called name current: the file at path when it exists,
  // else a new empty file of that name with the description (modified,
  // not locked). Cancelled when the user cancelled the save question;
  // Failed when the file did not load. Quiet: loaded as nobody watches
  // (TDocuments::Load).
  virtual TCompaniesAnswer MakeCompaniesFileCurrent(const std::string& path,
                                                    const std::string& name,
                                                    const std::string& description, bool quiet) = 0;
};

class TDocuments {
 public:
  virtual ~TDocuments() = default;

  // Reads the file into the kind's document. When the status is not ok the
  // kind's document is as it was, and what was read whole before the
  // failure waits for KeepWhatWasRead. A quiet load is one nobody watches:
  // it tells nothing and leaves the changes a document makes to itself
  // after a load for a load someone watches.
  virtual TLoadedFile Load(int kind, const std::string& path, bool quiet) = 0;
  // After a failed Load: the records read whole before the damage become
  // the kind's document.
  virtual void KeepWhatWasRead(int kind) = 0;
  // Whether the file would load, and why not: it is read into a work copy
  // that is thrown away, so neither the kind's document nor anything
  // program-wide changes. Every file loads by default.
  virtual TStatus CheckLoads(int kind, const std::string& path) { return TStatus::Ok(); }
  // The kind's document as the bytes of its file, the header lines from
  // the kind's current-file record; refused (a status not ok) when the
  // document holds what the file cannot.
  virtual TFileBytes Bytes(int kind) = 0;
  // The passes that follow a load, run once the file just loaded is the
  // kind's current file; true when they changed the document, which then
  // counts as modified. The files they load and save after a quiet load
  // are loaded and saved quietly too. None by default.
  virtual bool RunLoadPasses(int kind, TLoadPassHost& host, bool quiet) { return false; }
  // Empties the kind's document in memory.
  virtual void Clear(int kind) = 0;

  // Adds every security of the Portfolio (code and name) to the Companies
  // document.
  virtual void CopySecuritiesToCompanies() = 0;
  // The Bank files linked to the Portfolio.
  virtual int LinkedBankFileCount() = 0;
  virtual void LinkBankFile(const std::string& name, const std::string& description) = 0;
};

}  // namespace tw
