#pragma once
// What a long run (a price update, a download list's load or update, a
// series build or merge, an add-codes pass) is handed by the command that
// starts it, so that the run reads no program-wide flag: the price source,
// whether anyone watches, where progress goes and the stop request shared
// by the command's steps. Only the command's edge reads or sets the
// program-wide ChosenSource, CancelRequest and BatchMode.

namespace tw {

class TCheckProgress;

// A stop request shared by the steps of one command: the user's Cancel, or
// a step that failed and so stops the steps after it.
class TCancelToken {
 public:
  void Request() { *flag_ = true; }
  void Clear() { *flag_ = false; }
  bool Requested() const { return *flag_; }
  // The request becomes a flag a dialog's Cancel sets from outside the
  // run; the flag must outlive the token.
  void Share(bool& flag) { flag_ = &flag; }

  TCancelToken() = default;
  TCancelToken(const TCancelToken&) = delete;
  TCancelToken& operator=(const TCancelToken&) = delete;

 private:
  bool own_ = false;
  bool* flag_ = &own_;
};

struct TRunContext {
  // The price source the run reads (as the download settings number it).
  int Source = 0;
  // Nobody watches: no question is asked, no window is opened.
  bool Batch = false;
  // Where the run counts its steps; none when nothing shows it.
  TCheckProgress* Progress = nullptr;
  TCancelToken Cancel;
};

// How one run over data files deals with its user, as its caller says.
struct TFilesRunOptions {
  // The save question for a modified loaded file the run replaces; a
  // caller that asked it already says no.
  bool AsksSave = true;
  // The summary at the end of a user's run; a caller that gathers the
  // counts of several runs says no and tells them once.
  bool TellsSummary = true;
};

// Between two steps: lets the waiting events run, a press of progress's
// Cancel among them, which stops the command; true while it goes on.
bool RunGoesOn(TRunContext& run, TCheckProgress* progress);

}  // namespace tw
