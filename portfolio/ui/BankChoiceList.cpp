/*
 * Fills the Bank file list, its folder label and the switch's hint from a choice worked out
 * elsewhere.
 */
#include "portfolio/ui/BankChoiceList.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>

#include "core/ui/Cp1252.h"

namespace tw {

void ShowBankChoice(const TBankChoice& choice, bool associatedOnly, QComboBox* list, QLabel* folder,
                    QToolButton* listSwitch) {
  {
    // Clearing and refilling a combo box moves its current index, which would signal a user's
    // choice. The inner block ends the silence once the selection is set.
    const QSignalBlocker quiet(list);
    list->clear();
    for (const std::string& item : choice.Items) list->addItem(FromCp1252(item));
    list->setCurrentIndex(choice.Selected);
  }
  folder->setText(FromCp1252(choice.Folder));
  listSwitch->setToolTip(
      associatedOnly
          ? QStringLiteral("Show just associated Bank files or all Bank files (currently just "
                           "associated files)")
          : QStringLiteral("Show just associated Bank files or all Bank files (currently all "
                           "files)"));
}

}  // namespace tw
