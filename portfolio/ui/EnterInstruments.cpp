/*
 * Sets up the entry window for a Portfolio's types of security with its model, commands and label;
 * the rest comes from TMenuEntryWindow.
 */
#include "portfolio/ui/EnterInstruments.h"

#include "base/WindowTags.h"

namespace tw {

TEnterInstruments::TEnterInstruments(TPortfolio& portfolio, QWidget* parent)
    : TMenuEntryWindow(std::make_unique<TInstrumentsModel>(portfolio), wtEnterSecurityTypes, 3150,
                       "Enter Types of Security",
                       {btAdd, btEdit, btDelete, btCopy, btSort, btUp, btDown, btReport}, parent) {
  SetLabel("Types of Security:");
}

}  // namespace tw
