/*
 * Merges the window's current place into a copy of the stored one and compares the whole records,
 * so that the store and the changed mark follow only a difference.
 */
#include "settings/MainFormBounds.h"

#include "settings/SetupFile.h"

namespace tw {

void SaveMainFormBounds(const TMainFormPlacement& now) {
  TMainFormPlacement recorded = MainFormPlacement;
  recorded.Maximised = now.Maximised;
  if (!now.Maximised) {
    recorded.Left = now.Left;
    recorded.Top = now.Top;
    recorded.Height = now.Height;
    recorded.Width = now.Width;
  }
  if (recorded == MainFormPlacement) return;
  MainFormPlacement = recorded;
  SetupFile().OperChanged = true;
}

TMainFormPlacement RestoreMainFormBounds() { return MainFormPlacement; }

}  // namespace tw
