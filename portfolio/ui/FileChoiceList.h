#pragma once
// The Bank file list of the Transaction and Dividend dialogs and the
// Portfolio file list of the Transaction dialog's "Transfer from" group:
// the items of a choice shown in the list without telling its change
// handler, the folder label (when the list has one) and the hint of the
// tool-bar item that switches between associated and all files.
#include "portfolio/TransactionForm.h"

class QComboBox;
class QLabel;
class QToolButton;

namespace tw {

// kind: fkBank or fkPortfolio; folder may be nullptr.
void ShowFileChoice(const TFileChoice& choice, int kind, QComboBox* list, QLabel* folder,
                    QToolButton* listSwitch);

}  // namespace tw
