#include "companies/ui/CompReportWindow.h"

#include <memory>

#include "base/FileKinds.h"
#include "base/WindowTags.h"
#include "companies/CompSwitch.h"
#include "companies/CompanyNamesReport.h"
#include "companies/CompanyPricesChoices.h"
#include "companies/CompanyPricesReport.h"
#include "companies/ui/CompWindowHost.h"
#include "data/Companies.h"
#include "services/GenSwitch.h"
#include "settings/OptPresentation.h"
#include "shell/CommandDispatcher.h"
#include "shell/ui/FilePopupItems.h"
#include "shell/ui/GeneralPopupMenu.h"

namespace tw {

namespace {

constexpr int kPricesSpecifyHelp = 4611;
// The Companies popup's entry windows: 0 "&Prices", 1 "&Names".
constexpr int kPricesEntry = 0;
constexpr int kNamesEntry = 1;

TReportWindowSpec SpecOf(int tag) {
  if (tag == wtCompanyPricesReport)
    return {fkCompanies, tag, "TCompPricesReport", kCompanyPricesTitle, 4201, kPricesSpecifyHelp};
  return {fkCompanies, tag, "TCompNamesReport", kCompanyNamesTitle, 4202, 0};
}

// The name a prices report was last built with, which its activation makes
// the current security: the choice may have moved on since.
struct TShownName {
  std::string Name, Code;
};

TReportWindow::TBuild BuilderOf(int tag, TCompanies& companies,
                                const std::shared_ptr<TShownName>& shown) {
  if (tag == wtCompanyPricesReport)
    return [&companies, shown](TReportContent& content) {
      TCompanyPricesChoices& choices = CompanyPricesChoices();
      const TDatePrices& table = *companies.Prices;
      BuildCompanyPricesReport(content, table, choices, ReportMargins.NameChars);
      const int n = choices.CompanyNameNo;
      *shown = n > 0 ? TShownName{table.Names[n].Name, table.Names[n].Code} : TShownName{};
    };
  return [&companies](TReportContent& content) {
    BuildCompanyNamesReport(content, *companies.Prices, ReportMargins.NameChars);
  };
}

}  // namespace

TCompReportWindow* MakeCompReport(int tag, TCompanies& companies, TCompSwitch& compSwitch,
                                  TCommandDispatcher& dispatcher) {
  const bool prices = tag == wtCompanyPricesReport;
  if (prices) GenSwitch().ClearStatusBar();
  auto shown = std::make_shared<TShownName>();
  auto* window = new TCompReportWindow(SpecOf(tag), BuilderOf(tag, companies, shown));
  // A rebuilt prices report shows what may be another name: while it is
  // the active window, that name becomes the current security at once.
  window->ActivatesOnBuild = prices;
  if (prices)
    window->OnActivated = [shown] {
      if (shown->Name.empty())
        GenSwitch().ClearStatusBar();
      else
        GenSwitch().SetCurrentSecurity(shown->Name, shown->Code, fkCompanies);
    };
  // Only the prices report has a dialog; the controller knows which is active.
  window->OnSpecify = [&compSwitch] { compSwitch.RespecifyActiveReport(); };
  window->OnPresentationOptions = [&dispatcher](int page) {
    if (dispatcher.Targets.Gen) dispatcher.Targets.Gen->ShowPresentationOptions(page);
  };
  // Owned by the window: freed with it.
  auto* popup = new TCompPopupMenu(window, dispatcher);
  popup->SetEntryShortCut(prices ? kPricesEntry : kNamesEntry, QStringLiteral("Ctrl+E"));
  window->SetKindMenus(popup->EntriesMenu(), popup->ReportsMenu());
  AddFilePopupItems(window->Popup(), window, dispatcher, fkCompanies);
  return window;
}

}  // namespace tw
