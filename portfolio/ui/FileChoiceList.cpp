/*
 * Refills a file list from a choice and brings its folder label and switch hint into line with it.
 */
#include "portfolio/ui/FileChoiceList.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>

#include "base/FileKinds.h"
#include "base/ui/Cp1252.h"

namespace tw {

void ShowFileChoice(const TFileChoice& choice, int kind, QComboBox* list, QLabel* folder,
                    QToolButton* listSwitch) {
  {
    // Clearing, filling and selecting would each tell the change handler; signals resume at the
    // end of this block.
    const QSignalBlocker quiet(list);
    list->clear();
    for (const std::string& item : choice.Items) list->addItem(FromCp1252(item));
    // Must follow the filling, as the index refers to the new items.
    list->setCurrentIndex(choice.Selected);
  }
  if (folder != nullptr) folder->setText(FromCp1252(choice.Folder));
  const QString word = QString::fromLatin1(FolderKindName(kind));
  listSwitch->setToolTip(
      QStringLiteral("Show just associated %1 files or all %1 files (currently %2)")
          .arg(word, choice.AssociatedOnly ? QStringLiteral("just associated files")
                                           : QStringLiteral("all files")));
}

}  // namespace tw
