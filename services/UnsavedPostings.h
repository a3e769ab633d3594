#pragma once
// The entries that the open Portfolio's unsaved changes posted into its
// Bank files. They stand once the Portfolio is saved; when its changes are
// dropped instead, they are undone, so that no Bank file keeps an entry of
// a deal that exists nowhere. Entries posted into the open Bank document
// reach its file on disc when the Portfolio is saved, and outlive a drop
// of that document, so that a Bank file never lacks an entry of a
// Portfolio saved with it, even after a stop.
// The current-file services and the saver tell it what becomes of each
// document; the Portfolio side binds it (TGenSwitch::PortfolioPostings).
#include <string>
#include <vector>

#include "base/Status.h"

namespace tw {

// Postings of one Portfolio's entries that the open Bank document holds
// unsaved and that its file keeps when the document is dropped: Saved when
// they are of the Portfolio as it was last saved (its file on disc holds
// them already, unless they could not be written there), else of its
// unsaved changes; TakenOut when they remove the Bank entries of deleted
// Portfolio entries.
struct TPostingsInBank {
  std::string Portfolio;  // "Smith.ac7"
  int Entries = 0;
  bool Saved = false;
  bool TakenOut = false;
  bool operator==(const TPostingsInBank&) const = default;
};

class TUnsavedPostings {
 public:
  virtual ~TUnsavedPostings() = default;
  // The files ("current.ba3") that dropping the Portfolio's changes would
  // change back, in the order they were first posted into.
  virtual std::vector<std::string> FilesToChangeBack() const = 0;
  // What the open Bank document holds unsaved that its file keeps when the
  // document is dropped, by Portfolio, for the Bank file's save question to
  // name.
  virtual std::vector<TPostingsInBank> CarriedOnDrop() const = 0;
  // The kind's document is about to be written to path: a Portfolio's
  // entries that only the Bank document holds are written into its file on
  // disc, and its postings note where, so that a run stopped after the file
  // is in place still finds them saved, whatever the Portfolio's file is
  // now called. A failure stops the save, saying why.
  virtual TStatus Saving(int kind, const std::string& path) = 0;
  // The kind's document was written to its file: a Portfolio's postings
  // stand; entries posted into the Bank document are in its file now.
  virtual void Saved(int kind) = 0;
  // The kind's document was replaced or emptied with whatever it held
  // unsaved, and the kind's current file is now the one that replaced it
  // (none when emptied): a Portfolio's postings are undone; those in a
  // Bank document are carried into the Bank file, on disc or, when it is
  // the current one again, into its document.
  virtual void Dropped(int kind) = 0;
};

}  // namespace tw
