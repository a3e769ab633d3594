/*
 * Compares the texts the box shows with those wanted and refills it only on a difference, with the
 * box's signals blocked throughout.
 */
#include "base/ui/ComboItems.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QStringList>

namespace tw {

void SetComboItems(QComboBox* box, const std::vector<std::string>& items, int index,
                   QString (*text)(const std::string&)) {
  const QSignalBlocker quiet(box);
  QStringList texts;
  for (const std::string& item : items) texts << text(item);
  QStringList shown;
  for (int i = 0; i < box->count(); ++i) shown << box->itemText(i);
  if (shown != texts) {
    box->clear();
    box->addItems(texts);
  }
  // Needed after a refill and for a kept list alike; -1 selects nothing.
  box->setCurrentIndex(index);
}

}  // namespace tw
