#pragma once
// What the main window's start-up, idle and close work asks of the window
// itself. The Qt main window implements it; tests use a recording fake.
#include "settings/OptOperation.h"

namespace tw {

class TMainFormHost {
 public:
  virtual ~TMainFormHost() = default;
  virtual void EnableMainWindow(bool on) = 0;
  // The hourglass while a handed file is classified and opened.
  virtual void SetBusyCursor(bool busy) = 0;
  // Asks the main window to close, through its close query; true when it
  // is closing.
  virtual bool CloseMainWindow() = 0;
  // The main window is the active window, or no window of the program is.
  virtual bool MainWindowActive() const = 0;
  // A long run (an update or a rename over many files, a download-list
  // command) keeps the windows from input for its length: it works
  // through them, so idle work and the close leave them alone.
  virtual bool LongRunGoesOn() const = 0;
  virtual bool MainWindowShown() const = 0;
  // Where the main window is now (maximised, or its bounds).
  virtual TMainFormPlacement Placement() const = 0;
  // Lets an active Open File dialog read more file descriptions; true when
  // it has read them all (or no such dialog is active).
  virtual bool FillOpenDialogDescriptions() = 0;
};

}  // namespace tw
