#include "reports/ui/AssocFilesReport.h"

#include <QMenu>

#include "controls/ReportWindowRules.h"
#include "core/FileKinds.h"
#include "core/WindowTags.h"
#include "reports/AssocFilesReport.h"
#include "reports/PortReportChoices.h"
#include "reports/PortReportOptions.h"
#include "reports/ui/PortReportWindow.h"

namespace tw {
namespace {

constexpr int kAssocFilesItem = 7;  // "&Associated files" of the Entries submenu
constexpr int kWindowHelp = 4103;

QAction* FindItem(const QMenu& menu, const QString& text) {
  for (QAction* action : menu.actions())
    if (action->text() == text) return action;
  return nullptr;
}

void PutSpecifyBeforeSave(QMenu& popup) {
  QAction* specify = FindItem(popup, QStringLiteral("Specif&y report..."));
  QAction* save = FindItem(popup, QStringLiteral("Sa&ve report to file..."));
  if (!specify || !save) return;
  popup.removeAction(specify);
  popup.insertAction(save, specify);
}

}  // namespace

TPortReportWindow* MakeAssocFilesReport(TPortfolio& portfolio, const TBankAccount& bank,
                                        TPortSwitch& portSwitch, TCommandDispatcher& dispatcher) {
  auto* window = new TPortReportWindow(
      {fkPortfolio, wtAssociatedFilesReport, "TAssocFilesReport", kAssocFilesReportTitle,
       kWindowHelp, kReportsHelpContext},
      [&portfolio, &bank](TReportContent& content) {
        BuildAssocFilesReport(content, portfolio, PortReportChoices().AssocFilesContent,
                              CurrentPortReportOptions(), bank);
      });
  PutSpecifyBeforeSave(*window->Popup());
  JoinPortReport(*window, kAssocFilesItem, portSwitch, dispatcher);
  return window;
}

}  // namespace tw
