#include "portfolio/ui/EnterBankCategories.h"

#include "core/WindowTags.h"

namespace tw {

TEnterBankCategories::TEnterBankCategories(TBankAccount& account, QWidget* parent)
    : TMenuEntryWindow(std::make_unique<TBankCategoriesModel>(account), wtEnterBankCategories, 3320,
                       "Enter Bank Categories",
                       {btAdd, btEdit, btDelete, btCopy, btSort, btUp, btDown, btReport}, parent) {
  SetLabel("Bank Categories:");
}

}  // namespace tw
