#pragma once
// The main window's place between runs, in the "Main Form" settings: its
// maximised flag, or its left, top, height and width when it is not
// maximised. Recorded at every idle moment, so a change marks the
// Operation settings changed only when the place really moved: a run that
// changed nothing writes no settings file.
#include "settings/OptOperation.h"

namespace tw {

// Records where the window is now. The normal bounds are kept while the
// window is maximised, so that it comes back there when restored.
void SaveMainFormBounds(const TMainFormPlacement& now);

// The place to give the main window at start: the stored bounds, and
// maximised when the stored flag is set.
TMainFormPlacement RestoreMainFormBounds();

}  // namespace tw
