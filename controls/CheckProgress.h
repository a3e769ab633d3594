#pragma once
// Progress of a loop over files that the user may cancel: the name-check
// pages and the downloads drive it, the "Checking..." window shows it, and
// tests fake it. The loop asks Cancelled after each file; that is also
// where pending window events run, so the window repaints and its Cancel
// button works.
#include <string>

namespace tw {

class TCheckProgress {
 public:
  virtual ~TCheckProgress() = default;
  // The number of steps of a full run (a maximum below 1 shows 0%).
  virtual void SetMaximum(int steps) = 0;
  // The text shown after "Checking:".
  virtual void SetFileName(const std::string& text) = 0;
  // The count of the items within the current file (its securities, say),
  // on a line of its own; an empty text clears the line. Loops that do not
  // count within a file never call it.
  virtual void SetItemText(const std::string& text) { (void)text; }
  virtual void StepProgress() = 0;
  virtual void SetProgress(int position) = 0;
  // Lets pending events run; true once Cancel was pressed.
  virtual bool Cancelled() = 0;
};

// "position / maximum x 100" rounded, followed by "%"; "0%" while the
// maximum is below 1.
std::string ProgressPercentText(int position, int maximum);

}  // namespace tw
