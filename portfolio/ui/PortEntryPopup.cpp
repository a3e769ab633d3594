/*
 * Equips an entry window with the Portfolio popup's submenus, a report shortcut and the file
 * items.
 */
#include "portfolio/ui/PortEntryPopup.h"

#include "base/FileKinds.h"
#include "controls/ui/EntryWindow.h"
#include "shell/ui/FilePopupItems.h"
#include "shell/ui/GeneralPopupMenu.h"

namespace tw {

void AttachPortPopup(TEntryWindow& window, TCommandDispatcher& dispatcher, int reportItem) {
  // Owned by the window: freed with it.
  auto* popup = new TPortPopupMenu(&window, dispatcher);
  popup->SetReportShortCut(reportItem, QStringLiteral("Ctrl+R"));
  // OnReport is looked up at the click, so callers may set it after attaching the popup. False
  // marks a call that did not come from the button.
  popup->SetReportClick(reportItem, [&window] {
    if (window.OnReport) window.OnReport(false);
  });
  window.SetKindMenus(popup->EntriesMenu(), popup->ReportsMenu());
  AddFilePopupItems(window.Popup(), &window, dispatcher, fkPortfolio);
}

}  // namespace tw
