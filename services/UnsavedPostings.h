#pragma once
// The entries that the open Portfolio's unsaved changes posted into its
// Bank files. They stand once the Portfolio is saved; when its changes are
// dropped instead, they are undone, so that no Bank file keeps an entry of
// a deal that exists nowhere. The current-file services and the saver tell
// it what becomes of each document; the Portfolio side binds it
// (TGenSwitch::PortfolioPostings).
#include <string>
#include <vector>

#include "base/Status.h"

namespace tw {

class TUnsavedPostings {
 public:
  virtual ~TUnsavedPostings() = default;
  // The files ("current.ba3") that dropping the Portfolio's changes would
  // change back, in the order they were first posted into.
  virtual std::vector<std::string> FilesToChangeBack() const = 0;
  // The kind's document is about to be written to path: a Portfolio's
  // postings note where, so that a run stopped after the file is in place
  // still finds them saved, whatever the Portfolio's file is now called. A
  // failure stops the save, saying why.
  virtual TStatus Saving(int kind, const std::string& path) = 0;
  // The kind's document was written to its file: a Portfolio's postings
  // stand; entries posted into the Bank document are in its file now.
  virtual void Saved(int kind) = 0;
  // The kind's document was replaced or emptied with whatever it held
  // unsaved: a Portfolio's postings are undone, and entries posted into a
  // Bank document went with it.
  virtual void Dropped(int kind) = 0;
};

}  // namespace tw
