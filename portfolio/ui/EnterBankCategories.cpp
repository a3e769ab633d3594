#include "portfolio/ui/EnterBankCategories.h"

#include <QAction>
#include <QMenu>

#include "base/WindowTags.h"

namespace tw {

TEnterBankCategories::TEnterBankCategories(TBankAccount& account, QWidget* parent)
    : TMenuEntryWindow(std::make_unique<TBankCategoriesModel>(account), wtEnterBankCategories, 3320,
                       "Enter Bank Categories",
                       {btAdd, btEdit, btDelete, btCopy, btSort, btUp, btDown, btReport}, parent) {
  SetLabel("Bank Categories:");
  // Listed like the other entry windows' date sort, though categories have
  // no dates to sort by.
  for (QAction* item : Popup()->actions()) {
    if (item->text() != "Sort &manually") continue;
    auto* byDate = new QAction(QStringLiteral("Sort by &date"), Popup());
    byDate->setEnabled(false);
    Popup()->insertAction(item, byDate);
    break;
  }
}

}  // namespace tw
