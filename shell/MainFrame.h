#pragma once
// What the general commands ask of the main window itself: the
// arrangement of its child windows, its place on the screen, the tool
// bars' drop-down popups and its close. The Qt main window implements it;
// tests use a fake.
#include <functional>

#include "base/Placement.h"
#include "services/AskPopups.h"
#include "shell/MainFormGeometry.h"
#include "shell/PopupPlacement.h"

namespace tw {

class TMainFrame {
 public:
  virtual ~TMainFrame() = default;

  // The child windows cascaded, one above the other, or side by side.
  virtual void CascadeWindows() = 0;
  virtual void TileHorizontally() = 0;
  virtual void TileVertically() = 0;

  // The area beside the task bars of the screen the window is on.
  virtual TRect AvailableArea() const = 0;
  virtual void PlaceMainWindow(const TMainFormPlace& place) = 0;

  // Shows a tool bar's drop-down popup at the screen point and returns at
  // once; chosen follows exactly once, with the chosen item's code or 0.
  virtual void ShowAskPopup(TAskPopupKind popup, TScreenPoint at,
                            std::function<void(int code)> chosen) = 0;

  // Asks the main window to close, through its close question; true when
  // it is closing.
  virtual bool CloseMainWindow() = 0;
};

}  // namespace tw
