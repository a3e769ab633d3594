/*
 * Computes dialog positions by pure arithmetic on rectangle copies; centring always ends in the
 * same edge checks.
 */
#include "base/Placement.h"

namespace tw {

TRect KeepOnScreen(TRect control, const TRect& workArea) {
  const int right = workArea.Left + workArea.Width;
  const int bottom = workArea.Top + workArea.Height;
  if (control.Left < workArea.Left) control.Left = workArea.Left + kScreenMargin;
  if (control.Left > right - control.Width) control.Left = right - control.Width - kScreenMargin;
  if (control.Top > bottom - control.Height) control.Top = bottom - control.Height - kScreenMargin;
  // Must stay the last vertical test: height 700 in a work area 0 to 600 first gets Top -108, then
  // 8 here.
  if (control.Top < workArea.Top) control.Top = workArea.Top + kScreenMargin;
  return control;
}

TRect CentreOn(const TRect& mainForm, TRect control, const TRect& workArea) {
  control.Left = (mainForm.Width - control.Width) / 2 + mainForm.Left;
  control.Top = (mainForm.Height - control.Height) / 2 + mainForm.Top;
  return KeepOnScreen(control, workArea);
}

}  // namespace tw
