/*
 * Answers questions about the main window's child windows and holds their number to the user's
 * limit. NoteActiveWindow keeps RecentWindows with the newest in front and has TrimWindowList
 * release from the back; CheckWindowLimit can set a lower limit and trims at once. The main
 * window's own list decides what exists: the recent list is purged against it, and an entry is
 * checked against it before its window is released.
 */
#include "services/WindowRegistry.h"

#include <algorithm>
#include <string>

#include "base/MenuPaths.h"
#include "base/MessageBox.h"
#include "base/WindowTags.h"
#include "settings/MasterFiles.h"
#include "settings/OptOperation.h"
#include "settings/SetupFile.h"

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
         "A limit can be set in " + MenuPath(TMenuPlace::OperationMiscellaneous) + "\r\r" +
         "Normally " + std::to_string(kSuggestedLimit) + " open windows is quite adequate." +
         "\r\r" + "Do you want to set the limit to that now?";
}

}  // namespace

bool TWindowRegistry::IsMDIChild(TWindowRef window) const {
  // True also means that there is a main window; IsWindowOpen and TrimWindowList rely on this when
  // they use MainForm() without testing it.
  return !Closing() && MainForm() && window != 0 && Contains(MainForm()->ChildWindows(), window);
}

bool TWindowRegistry::IsWindowOpen(TWindowRef window, int tag) const {
  if (!IsMDIChild(window)) return false;
  // Tag 0 accepts any child window, and a negative tag matches none.
  return tag == 0 || (tag > 0 && MainForm()->TagOf(window) == tag);
}

bool TWindowRegistry::ActiveFormIsMDIChild() const {
  return MainForm() && MainForm()->ActiveChild() != 0;
}

int TWindowRegistry::ActiveTag() const {
  return ActiveFormIsMDIChild() ? MainForm()->TagOf(MainForm()->ActiveChild()) : 0;
}

int TWindowRegistry::ChildCount() const {
  return MainForm() ? static_cast<int>(MainForm()->ChildWindows().size()) : 0;
}

void TWindowRegistry::CloseActiveWindow() {
  if (!Closing() && ActiveFormIsMDIChild()) MainForm()->CloseWindow(MainForm()->ActiveChild());
}

void TWindowRegistry::CloseAllWindows() {
  if (!MainForm()) return;
  for (TWindowRef window : MainForm()->ChildWindows()) MainForm()->CloseWindow(window);
}

void TWindowRegistry::ReleaseTagged(int firstTag, int lastTag) {
  if (Closing() || Quiet() || !MainForm()) return;
  for (TWindowRef window : MainForm()->ChildWindows()) {
    const int tag = MainForm()->TagOf(window);
    if (tag >= firstTag && tag <= lastTag) MainForm()->ReleaseWindow(window);
  }
}

// Kind 2 covers the tags 200 to 299.
void TWindowRegistry::ReleaseWindowsOfKind(int kind) { ReleaseTagged(kind * 100, kind * 100 + 99); }

void TWindowRegistry::ReleaseDownloadListWindows() {
  // Every tag a source could have had: the options may just have removed
  // or moved the source whose window is open.
  ReleaseTagged(wtDownloadListBase + 1, wtDownloadListBase + TMasterFiles::kCapacity);
}

void TWindowRegistry::PurgeWindowList() {
  if (Closing()) return;
  // Without a main window the list is empty, so every recent entry is dropped.
  const std::vector<TWindowRef> children =
      MainForm() ? MainForm()->ChildWindows() : std::vector<TWindowRef>{};
  std::erase_if(RecentWindows, [&](TWindowRef window) { return !Contains(children, window); });
}

void TWindowRegistry::TrimWindowList(int n) {
  if (Closing() || n < 0) return;
  while (static_cast<int>(RecentWindows.size()) > n) {
    const TWindowRef last = RecentWindows.back();
    if (IsMDIChild(last)) MainForm()->ReleaseWindow(last);
    // The entry goes whether or not its window still exists, so each pass shortens the list and
    // the loop ends.
    RecentWindows.pop_back();
  }
}

void TWindowRegistry::NoteActiveWindow() {
  if (Closing()) return;
  // Purging first keeps entries of closed windows from taking up room, which would cost a live
  // window its place.
  PurgeWindowList();
  if (!ActiveFormIsMDIChild()) return;
  const TWindowRef active = MainForm()->ActiveChild();
  auto found = std::find(RecentWindows.begin(), RecentWindows.end(), active);
  if (found != RecentWindows.end()) {
    // Moves the entry to the front and keeps the order of the rest: A B C with C active becomes C
    // A B. The list does not grow, so nothing needs trimming.
    std::rotate(RecentWindows.begin(), found, found + 1);
    return;
  }
  // Room is made before the insertion: a limit of 4 trims to 3, and the new window makes 4. A
  // limit of 0 passes -1, which TrimWindowList ignores.
  TrimWindowList(MiscOper.MaxWindows - 1);
  RecentWindows.insert(RecentWindows.begin(), active);
}

bool TWindowRegistry::CheckWindowLimit() {
  const int count = ChildCount();
  if (run_.startingUp() || Closing() || WindowLimitWarned || count < kWindowsBeforeWarning)
    return true;
  // Set before the dialog opens, so a call made while it is up does not ask again. Any answer uses
  // up the one warning, and later calls return true.
  WindowLimitWarned = true;
  const int answer =
      TaskMsgDlg("Open Windows", WindowLimitText(count), false, MsgKind::Warning, mbYesNoCancel);
  if (answer == mrYes) {
    MiscOper.MaxWindows = kSuggestedLimit;
    SetupFile().OperChanged = true;
    // Trims to the full limit; the window about to open gets its place from NoteActiveWindow once
    // it is active.
    TrimWindowList(kSuggestedLimit);
  }
  return answer != mrCancel;
}

}  // namespace tw
