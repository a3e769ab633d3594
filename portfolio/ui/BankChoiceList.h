#pragma once
// The Bank file list of the Transaction and Dividend dialogs: the items
// of a choice shown in the list without telling its change handler, the
// folder label and the hint of the tool-bar item that switches between
// associated and all Bank files.
#include "portfolio/TransactionForm.h"

class QComboBox;
class QLabel;
class QToolButton;

namespace tw {

void ShowBankChoice(const TBankChoice& choice, bool associatedOnly, QComboBox* list, QLabel* folder,
                    QToolButton* listSwitch);

}  // namespace tw
