/*
 * Builds the Edit menus of the entry windows and the short file popups as trees of TMenuEntry.
 * Small helpers make single entries, the functions for each window join them into lists, and
 * EditMenuOf wraps each list in one top entry. The finished menus are static: they are built once,
 * on the first call, and handed out by reference, so callers share them and the references stay
 * valid while the program runs.
 */
#include "shell/EntryMenus.h"

#include "base/FileKinds.h"

namespace tw {

namespace {

using Id = TCommandId;
using Entries = std::vector<TMenuEntry>;

TMenuEntry Item(Id id) { return {TMenuEntry::Command, id, {}}; }
// Has the same entry type as a plain item; only the children tell a submenu apart.
TMenuEntry Sub(Id id, Entries children) { return {TMenuEntry::Command, id, std::move(children)}; }
TMenuEntry Sep() { return {TMenuEntry::Separator, {}, {}}; }

Entries Items(std::initializer_list<Id> ids) {
  Entries entries;
  for (Id id : ids) entries.push_back(Item(id));
  return entries;
}

// What every window whose records change through its item dialog has.
Entries RecordItems() {
  // Callers append to this list, so these four stay at the top of their menus in this order.
  return Items({Id::EditAdd, Id::EditEdit, Id::EditDelete, Id::EditConfirmDelete});
}

Entries StandardItems() {
  Entries items = RecordItems();
  // The elements of a braced list are const and cannot be moved from. The loop therefore copies
  // each entry, submenu included, and moves the copy into the menu.
  for (TMenuEntry entry :
       {Sep(), Item(Id::WinEditCopy), Sep(),
        Sub(Id::EditSort, Items({Id::EditSortName, Id::EditSortDate, Id::EditSortManual})),
        Item(Id::EditRaise), Item(Id::EditLower)})
    items.push_back(std::move(entry));
  return items;
}

Entries BankTransactionsItems() {
  Entries items = StandardItems();
  // Added after the standard items, so a change to StandardItems shows in this menu too.
  items.push_back(Sep());
  items.push_back(Item(Id::EditBalances));
  return items;
}

Entries TransactionsItems() {
  Entries items = RecordItems();
  // Built from the record items and not from the standard ones, since this menu has no copy item
  // and its sort submenu offers other orders.
  for (TMenuEntry entry :
       {Sep(),
        Sub(Id::EditSort, Items({Id::TransSortSecurity, Id::EditSortDate, Id::TransSortReference,
                                 Id::EditSortManual})),
        Item(Id::EditRaise), Item(Id::EditLower), Sep(), Item(Id::TransTotalCosts)})
    items.push_back(std::move(entry));
  return items;
}

Entries CompNamesItems() {
  Entries items = RecordItems();
  // Has the copy item of the standard menu, but a sort submenu of four orders and a closing item
  // of its own.
  for (TMenuEntry entry :
       {Sep(), Item(Id::WinEditCopy), Sep(),
        Sub(Id::EditSort,
            Items({Id::EditSortName, Id::NamesSortCode, Id::NamesSortDate, Id::EditSortManual})),
        Item(Id::EditRaise), Item(Id::EditLower), Sep(), Item(Id::NamesAddCodes)})
    items.push_back(std::move(entry));
  return items;
}

Entries CompPricesItems() {
  // Takes nothing from RecordItems: apart from the shared id of the sort submenu, the rows have
  // command ids of their own, so they can be handled apart from those of the other windows.
  return {
      Item(Id::PricesNextDate),
      Item(Id::PricesInsertDate),
      Item(Id::PricesDeleteDate),
      Item(Id::PricesConfirmDelete),
      Sep(),
      Item(Id::PricesCopy),
      Sep(),
      Sub(Id::EditSort, Items({Id::PricesSortSecurity, Id::PricesSortCode, Id::PricesSortManual})),
      Item(Id::PricesRaise),
      Item(Id::PricesLower),
      Item(Id::PricesMoveDown),
      Sep(),
      Item(Id::PricesUpload),
      Item(Id::PricesUpdatePortfolios),
      Item(Id::PricesDownload),
      Item(Id::PricesDeleteDaily)};
}

}  // namespace

const std::vector<TMenuEntry>& EditMenuOf(TEditMenu menu) {
  // The first call builds all five menus, whichever one is asked for.
  static const Entries standard = {Sub(Id::MenuEdit, StandardItems())};
  static const Entries bank = {Sub(Id::MenuEdit, BankTransactionsItems())};
  static const Entries transactions = {Sub(Id::MenuEdit, TransactionsItems())};
  static const Entries prices = {Sub(Id::PricesEdit, CompPricesItems())};
  static const Entries names = {Sub(Id::MenuEdit, CompNamesItems())};
  switch (menu) {
    case TEditMenu::BankTransactions:
      return bank;
    case TEditMenu::Transactions:
      return transactions;
    case TEditMenu::CompPrices:
      return prices;
    case TEditMenu::CompNames:
      return names;
    case TEditMenu::Standard:
      // Leaves the switch for the shared return below, which also serves a value outside the
      // enumeration.
      break;
  }
  return standard;
}

const std::vector<TMenuEntry>& FilePopupItems(int kind) {
  // The three popups have the same shape, open, save and close; only the close command is common
  // to them.
  static const Entries portfolio = Items({Id::WinOpenPort, Id::WinSavePort, Id::WinClose});
  static const Entries bank = Items({Id::WinOpenBank, Id::WinSaveBank, Id::WinClose});
  static const Entries companies = Items({Id::WinOpenComp, Id::WinSaveComp, Id::WinClose});
  switch (kind) {
    case fkBank:
      return bank;
    case fkCompanies:
      return companies;
    // Every kind other than Bank and Companies gets the Portfolio popup, so an unknown kind still
    // yields a usable list.
    default:
      return portfolio;
  }
}

}  // namespace tw
