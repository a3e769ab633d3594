#pragma once
// The Bank file's windows as the Bank controller's window host makes them:
// the transactions (301) and categories (302) windows with their item
// dialogs, the Bank popup and the report on Ctrl+R, and the two reports
// (321, 322).
#include <array>

#include "base/WindowTags.h"

class QWidget;

namespace tw {

class TBankSwitch;
class TCommandDispatcher;

inline constexpr std::array<int, 4> kBankWindowTags = {
    wtEnterBankTransactions, wtEnterBankCategories, wtBankTransactionsReport,
    wtBankCategoriesReport};

// The window of the tag over the loaded Bank file, not yet shown; nullptr
// for any other tag. owner: the window the item dialogs are shown over
// (the main window).
QWidget* MakeBankWindow(int tag, TBankSwitch& bank, TCommandDispatcher& dispatcher, QWidget* owner);

}  // namespace tw
