#pragma once
// The Companies entry windows as the Companies controller's window host
// makes them: the prices window (201) and the names window (202), each
// with the Companies popup, its report item on Ctrl+R and the commands the
// program offers.
#include <array>

#include "base/WindowTags.h"

class QWidget;

namespace tw {

class TCommandDispatcher;
class TCompSwitch;
class TPortSwitch;
class TSelectedList;
class TUpdateCompPrices;

inline constexpr std::array<int, 2> kCompEntryWindowTags = {wtEnterCompanyPrices,
                                                            wtEnterCompanyNames};

// The window of the tag over the loaded Companies file, not yet shown;
// nullptr for any other tag. owner: the window the dialogs are shown over
// (the main window); updater: the program's Companies price updater, which
// the prices window's update runs; lists: the program's download list,
// which that update reads its day from and the names window looks codes
// up in.
QWidget* MakeCompEntryWindow(int tag, TCompSwitch& compSwitch, TPortSwitch& portSwitch,
                             TUpdateCompPrices& updater, TSelectedList& lists,
                             TCommandDispatcher& dispatcher, QWidget* owner);

}  // namespace tw
