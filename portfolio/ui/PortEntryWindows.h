#pragma once
// The Portfolio Update (101), transactions (102), dividends (103),
// securities (104), types of security (105) and associated-files (107)
// windows as the Portfolio controller's window host makes them: each over
// the current Portfolio with its item dialog, the Portfolio popup, the
// controller's refresh after every change and its report opener; the
// transactions and dividends windows also open their options pages
// through the command dispatcher.
#include <array>

#include "base/WindowTags.h"

class QWidget;

namespace tw {

class TBankPostingJournal;
class TCommandDispatcher;
class TPortSwitch;
class TSelectedList;
class TUpdateThesePrices;

inline constexpr std::array<int, 6> kPortEntryWindowTags = {
    wtPortfolioUpdate, wtEnterTransactions,  wtEnterDividends,
    wtEnterSecurities, wtEnterSecurityTypes, wtEnterAssociatedFiles};

// The window of the tag, not yet shown; nullptr for any other tag.
// postings: the journal the transactions and dividends windows post
// through. lists: the program's download list, where the securities
// windows and dialogs find codes and names. updatePrices: the program's
// "Update these prices", which the Portfolio Update window runs. owner:
// the window the item dialogs are shown over (the main window).
QWidget* MakePortEntryWindow(int tag, TPortSwitch& portSwitch, TCommandDispatcher& dispatcher,
                             TBankPostingJournal& postings, TSelectedList& lists,
                             TUpdateThesePrices& updatePrices, QWidget* owner);

}  // namespace tw
