#pragma once
// The Portfolio, Companies and Bank documents as the file services of
// TGenSwitch see them. The documents live above this library, so the
// program binds them at start-up (shell/DataDocuments.h); tests bind fakes.
#include <string>

namespace tw {

class TDocuments {
 public:
  virtual ~TDocuments() = default;

  // Reads the file into the kind's document and makes it the current file
  // of the kind (path, name, description, loaded, saved and locked flags).
  // False when the file does not load; the document is then empty.
  virtual bool Load(int kind, const std::string& path) = 0;
  // Writes the kind's document to path and returns a WriteResult (0 done,
  // 1 cannot write, 2 disc full). Marks the kind saved when it succeeds;
  // a file already at path is either replaced whole or left as it was.
  virtual int Save(int kind, const std::string& path) = 0;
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
