/*
 * Answers questions about the main form's child windows, closes or releases them, and keeps
 * RecentWindows ordered from the most recently active window to the least. NoteActiveWindow purges
 * entries that are no longer children, then moves a known window to the front, or trims the list
 * to make room for a new one. Trimming releases the windows that drop off the end.
 * CheckWindowLimit may lower the limit that this trimming works to.
 */
#include "core/WindowRegistry.h"

#include <algorithm>
#include <string>

#include "core/GenSwitch.h"
#include "core/Globals.h"
#include "core/MasterFiles.h"
#include "core/MessageBox.h"
#include "core/OptOperation.h"
#include "core/SetupFile.h"
#include "core/WindowTags.h"

namespace tw {

namespace {

constexpr int kWindowsBeforeWarning = 5;
constexpr int kSuggestedLimit = 4;

bool Contains(const std::vector<TWindowRef>& windows, TWindowRef window) {
  return std::find(windows.begin(), windows.end(), window) != windows.end();
}

std::string WindowLimitText(int count) {
  return "There are " + std::to_string(count) + " open windows open in the program. " +
         "A lot of open windows uses resources and slows the program. " + "\r" +
         "A limit can be set in Options | Operation | Miscellaneous." + "\r\r" + "Normally " +
         std::to_string(kSuggestedLimit) + " open windows is quite adequate." + "\r\r" +
         "Do you want to set the limit to that now?";
}

}  // namespace

bool TWindowRegistry::IsMDIChild(TWindowRef window) const {
  return !gen_.Closing && gen_.MainForm && window != 0 &&
         Contains(gen_.MainForm->ChildWindows(), window);
}

bool TWindowRegistry::IsWindowOpen(TWindowRef window, int tag) const {
  if (!IsMDIChild(window)) return false;
  // Tag 0 accepts a child window of whatever tag; a negative tag matches none.
  return tag == 0 || (tag > 0 && gen_.MainForm->TagOf(window) == tag);
}

bool TWindowRegistry::ActiveFormIsMDIChild() const {
  return gen_.MainForm && gen_.MainForm->ActiveChild() != 0;
}

int TWindowRegistry::ActiveTag() const {
  return ActiveFormIsMDIChild() ? gen_.MainForm->TagOf(gen_.MainForm->ActiveChild()) : 0;
}

int TWindowRegistry::ChildCount() const {
  return gen_.MainForm ? static_cast<int>(gen_.MainForm->ChildWindows().size()) : 0;
}

void TWindowRegistry::CloseActiveWindow() {
  if (!gen_.Closing && ActiveFormIsMDIChild())
    gen_.MainForm->CloseWindow(gen_.MainForm->ActiveChild());
}

void TWindowRegistry::CloseAllWindows() {
  if (!gen_.MainForm) return;
  for (TWindowRef window : gen_.MainForm->ChildWindows()) gen_.MainForm->CloseWindow(window);
}

// Both ends of the tag range are included.
void TWindowRegistry::ReleaseTagged(int firstTag, int lastTag) {
  if (gen_.Closing || BatchMode || !gen_.MainForm) return;
  for (TWindowRef window : gen_.MainForm->ChildWindows()) {
    const int tag = gen_.MainForm->TagOf(window);
    if (tag >= firstTag && tag <= lastTag) gen_.MainForm->ReleaseWindow(window);
  }
}

// Each kind has a block of a hundred tags: kind 3 covers 300 to 399.
void TWindowRegistry::ReleaseWindowsOfKind(int kind) { ReleaseTagged(kind * 100, kind * 100 + 99); }

void TWindowRegistry::ReleaseDownloadListWindows() {
  // With a Count of 0 the last tag lies below the first, so nothing is released.
  ReleaseTagged(wtDownloadListBase + 1, wtDownloadListBase + MasterFiles.Count);
}

void TWindowRegistry::PurgeWindowList() {
  if (gen_.Closing) return;
  const std::vector<TWindowRef> children =
      gen_.MainForm ? gen_.MainForm->ChildWindows() : std::vector<TWindowRef>{};
  std::erase_if(RecentWindows, [&](TWindowRef window) { return !Contains(children, window); });
}

void TWindowRegistry::TrimWindowList(int n) {
  // A negative n means no limit and leaves the list as it is.
  if (gen_.Closing || n < 0) return;
  while (static_cast<int>(RecentWindows.size()) > n) {
    const TWindowRef last = RecentWindows.back();
    // An entry that is no longer a child window is dropped without being released.
    if (IsMDIChild(last)) gen_.MainForm->ReleaseWindow(last);
    RecentWindows.pop_back();
  }
}

void TWindowRegistry::NoteActiveWindow() {
  if (gen_.Closing) return;
  PurgeWindowList();
  if (!ActiveFormIsMDIChild()) return;
  const TWindowRef active = gen_.MainForm->ActiveChild();
  auto found = std::find(RecentWindows.begin(), RecentWindows.end(), active);
  if (found != RecentWindows.end()) {
    // Moves the window to the front and keeps the order of the rest: A, B, C with C active becomes
    // C, A, B.
    std::rotate(RecentWindows.begin(), found, found + 1);
    return;
  }
  // Leaves room for the insertion: a limit of 4 trims to 3 first. A limit of 0 passes -1, which
  // trims nothing.
  TrimWindowList(MiscOper.MaxWindows - 1);
  RecentWindows.insert(RecentWindows.begin(), active);
}

bool TWindowRegistry::CheckWindowLimit() {
  const int count = ChildCount();
  if (gen_.StartingUp || gen_.Closing || gen_.WindowLimitWarned || count < kWindowsBeforeWarning)
    return true;
  // Set before asking, so that the question does not come up again while the flag stands, whatever
  // the answer.
  gen_.WindowLimitWarned = true;
  const int answer =
      TaskMsgDlg("Open Windows", WindowLimitText(count), false, MsgKind::Warning, mbYesNoCancel);
  if (answer == mrYes) {
    MiscOper.MaxWindows = kSuggestedLimit;
    SetupFile().OperChanged = true;
    TrimWindowList(kSuggestedLimit);
  }
  // Only Cancel gives false; No keeps the present limit and still returns true.
  return answer != mrCancel;
}

}  // namespace tw
