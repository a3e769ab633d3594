#pragma once
// The splash window shown while the program starts: shown when the main
// window is made, stepped once per Companies file while the names index is
// built, and freed when the first idle moment has done the start-up work.
// The view provides the window; nothing is shown while no maker is set.
#include <functional>
#include <memory>

#include "base/Wiring.h"

namespace tw {

class TSplashWindow {
 public:
  // Freeing the window takes it off the screen (after its minimum time).
  virtual ~TSplashWindow() = default;
  virtual void SetMax(int n) = 0;
  virtual void Step() = 0;
  virtual void Repaint() = 0;
};

class TSplashService {
 public:
  // Makes and shows a splash window with its progress bar at 0.
  THook<std::unique_ptr<TSplashWindow>()> MakeSplash;

  // Each does nothing while no splash window exists.
  void ShowSplash();
  void HideSplash();
  void StepSplash();
  void SetSplashMax(int n);
  void RepaintSplash();
  bool SplashShown() const { return splash_ != nullptr; }

 private:
  std::unique_ptr<TSplashWindow> splash_;
};

}  // namespace tw
