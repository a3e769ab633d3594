#pragma once
// Gives a Portfolio entry window its kind's popup object: the "&Entries"
// and "&Reports" submenus join the window's popup, and the window's own
// report item takes Ctrl+R and runs the window's Report command.
namespace tw {

class TCommandDispatcher;
class TEntryWindow;

// Report items of the Portfolio popup's "&Reports" submenu.
enum TPortReportItem : int {
  priAssocFiles = 2,
  priTransactions = 4,
  priDividends = 5,
  priSecurities = 7,
  priSecurityTypes = 8,
};

void AttachPortPopup(TEntryWindow& window, TCommandDispatcher& dispatcher, int reportItem);

}  // namespace tw
