#pragma once
// The child windows of the main window as the services see them: finding
// them, releasing those of a kind, and the most-recently-activated list
// that keeps their number within the user's window limit. Everything here
// does nothing (or answers false) once the program is closing, unless
// stated otherwise.
#include <functional>
#include <vector>

#include "services/MainFormPort.h"

namespace tw {

class TWindowRegistry {
 public:
  // What the registry reads of the program's run, at each call.
  struct TRun {
    // The main window; nullptr until it exists.
    std::function<TMainFormPort*()> mainForm;
    // Closing is confirmed; the start-up work is not done yet.
    std::function<bool()> closing;
    std::function<bool()> startingUp;
    // Nobody watches (TGenSwitch::Quiet): windows stay open.
    std::function<bool()> quiet;
  };

  explicit TWindowRegistry(TRun run) : run_(std::move(run)) {}

  // The open child windows, most recently activated first.
  std::vector<TWindowRef> RecentWindows;
  // The "Open Windows" warning was given this run.
  bool WindowLimitWarned = false;

  bool IsMDIChild(TWindowRef window) const;
  // A child window and, when tag is not 0, one carrying that (positive) tag.
  bool IsWindowOpen(TWindowRef window, int tag) const;
  // Whether a child window is active (not affected by Closing).
  bool ActiveFormIsMDIChild() const;
  // The tag of the active child window; 0 when none is active.
  int ActiveTag() const;
  int ChildCount() const;

  void CloseActiveWindow();
  // Asks every child window to close, also while closing.
  void CloseAllWindows();
  // Releases the windows whose tags lie in kind * 100 .. kind * 100 + 99;
  // nothing while nobody watches either.
  void ReleaseWindowsOfKind(int kind);
  // Releases the download-list window of every defined data source;
  // nothing while nobody watches either.
  void ReleaseDownloadListWindows();

  // Drops the entries that are no longer child windows.
  void PurgeWindowList();
  // Releases the least recently activated windows until at most n remain
  // listed; nothing when n < 0.
  void TrimWindowList(int n);
  // The main window calls it whenever the active window changes: the active
  // child window moves to the front; a newly listed one first makes room
  // within the window limit (MaxWindows; 0 means no limit).
  void NoteActiveWindow();
  // Before a window is opened: with five or more child windows open, offers
  // once per run to limit them to four. False only when the user cancels,
  // and then the caller opens nothing. Never asks while starting up.
  bool CheckWindowLimit();

 private:
  void ReleaseTagged(int firstTag, int lastTag);
  TMainFormPort* MainForm() const { return run_.mainForm(); }
  bool Closing() const { return run_.closing(); }
  bool Quiet() const { return run_.quiet(); }

  TRun run_;
};

}  // namespace tw
