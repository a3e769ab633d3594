#pragma once
// Binds the Companies entry windows into the controller's window host: the
// prices window (201) and the names window (202), each with the Companies
// popup, its report item on Ctrl+R and the commands the program offers.
class QWidget;

namespace tw {

class TCommandDispatcher;
class TCompSwitch;
class TCompWindowHost;

void BindCompEntryWindows(TCompWindowHost& host, TCompSwitch& compSwitch,
                          TCommandDispatcher& dispatcher, QWidget* owner);

}  // namespace tw
