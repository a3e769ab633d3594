/*
 * Fills a new QComboBox with items converted from cp1252; it has no parent until the caller places
 * it.
 */
#include "reports/ui/ListBox.h"

#include <QComboBox>

#include "base/ui/Cp1252.h"

namespace tw {

QComboBox* ListBox(const std::vector<std::string>& items, const char* hint) {
  auto* box = new QComboBox;
  for (const std::string& item : items) box->addItem(FromCp1252(item));
  box->setToolTip(QString::fromUtf8(hint));
  return box;
}

}  // namespace tw
