#pragma once
// What model code may ask of the main window and the desktop it runs on:
// its child windows (each known by a numeric tag), the application title,
// the recent-file menus, the message loop and the trash. The main window
// installs its implementation in TGenSwitch::MainForm; tests install fakes.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Status.h"

namespace tw {

// A child window as the model knows it: a number that stays unique for the
// whole run, so a closed window can never be mistaken for a newer one.
// 0 stands for no window.
using TWindowRef = std::uint64_t;

class TMainFormPort {
 public:
  virtual ~TMainFormPort() = default;

  // The open child windows.
  virtual std::vector<TWindowRef> ChildWindows() const = 0;
  // The active child window; 0 when no child window is active.
  virtual TWindowRef ActiveChild() const = 0;
  // The window's tag (base/WindowTags.h); 0 for a window that is not open.
  virtual int TagOf(TWindowRef window) const = 0;
  // The help context the window shows; 0 when it has none.
  virtual int HelpContextOf(TWindowRef window) const { return 0; }
  // The component name of the active child window; empty when none.
  virtual std::string ActiveFormName() const = 0;
  // Asks the window to close; it may refuse.
  virtual void CloseWindow(TWindowRef window) = 0;
  // Closes and frees the window without asking it; from then on it is no
  // longer among the child windows.
  virtual void ReleaseWindow(TWindowRef window) = 0;
  // Every child window takes what is typed into its cells, as Return takes
  // it; false when one refused its text (and said so): that window is then
  // the active one, with the keyboard in the cell. No window edits in
  // place unless stated otherwise.
  virtual bool TakeTypedTexts() { return true; }

  // The application's title (the task-bar text).
  virtual void SetApplicationTitle(const std::string& title) = 0;
  // Lets a waiting message loop run its idle work once more.
  virtual void WakeMessageLoop() = 0;
  // Rebuilds the recent-file menus from the recent lists.
  virtual void RebuildRecentMenus() = 0;
  // Moves the file to the desktop's trash; on failure, why not.
  virtual TStatus MoveToTrash(const std::string& path) = 0;
};

}  // namespace tw
