#pragma once
// The transactions (102), dividends (103), securities (104), types of security (105) and
// associated-files (107) windows as the Portfolio controller's window host
// makes them: each over the current Portfolio with its item dialog, the
// Portfolio popup, the controller's refresh after every change and its
// report opener; the transactions window also opens the Dealing Costs
// options page through the command dispatcher.
class QWidget;

namespace tw {

class TCommandDispatcher;
class TPortSwitch;
class TPortWindowHost;

// owner: the window the item dialogs are shown over (the main window).
void BindPortEntryWindows(TPortWindowHost& host, TPortSwitch& portSwitch,
                          TCommandDispatcher& dispatcher, QWidget* owner);

}  // namespace tw
