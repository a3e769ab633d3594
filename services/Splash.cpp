/*
 * Keeps at most one splash window: a second show leaves it as it is, and hiding frees it so that a
 * later show can make another.
 */
#include "services/Splash.h"

namespace tw {

void TSplashService::ShowSplash() {
  if (!splash_ && MakeSplash) splash_ = MakeSplash();
}

void TSplashService::HideSplash() { splash_.reset(); }

void TSplashService::StepSplash() {
  if (splash_) splash_->Step();
}

void TSplashService::SetSplashMax(int n) {
  if (splash_) splash_->SetMax(n);
}

void TSplashService::RepaintSplash() {
  if (splash_) splash_->Repaint();
}

}  // namespace tw
