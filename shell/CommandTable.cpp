/*
 * Builds the main window's command rows and hands them out by id. Group functions write rows in a
 * short chained form, one function for about one menu, tool bar or popup. BuildRows joins the
 * groups and sorts them by id, and CommandRows keeps the result for the rest of the run. The
 * lookup uses the id as an index, so it depends on each id having exactly one row. The rows hold
 * data alone: a call, its argument and an enabling rule, to be acted on elsewhere.
 */
#include "shell/CommandTable.h"

#include <algorithm>
#include <utility>

#include "base/Edition.h"
#include "base/FileKinds.h"
#include "shell/PopupPlacement.h"

namespace tw {

namespace {

using Id = TCommandId;
using G = TGenCall;
using P = TPortCall;
using C = TCompCall;
using B = TBankCall;
using D = TDownCall;
using E = TEntryCall;
using M = TMainCall;
using Rule = TEnableRule;

// A row has a single int for its call's argument, so the popup calls receive their anchor as a
// number and the enum is cast here once. New, Open and Save on the single bar share this anchor,
// while Reports and Charts have their own.
constexpr int kSingleBar = static_cast<int>(TPopupAnchor::SingleBarFile);
constexpr int kReportsButton = static_cast<int>(TPopupAnchor::SingleBarReports);
constexpr int kChartsButton = static_cast<int>(TPopupAnchor::SingleBarCharts);
// Goes with the same M::PopupNewFile call as the single bar's New button. The argument is what
// tells the two buttons apart, so the rows must not be given the same anchor.
constexpr int kLeftToolbar = static_cast<int>(TPopupAnchor::LeftToolbarNew);

// Hints the single bar shares with the speed-bar pages.
constexpr std::string_view kNewHint = "Create a new Portfolio, Bank or Companies file";
// Used by BarPortfolio and PagePortUpdate, which make different calls: M::OpenAndUpdate and
// P::OpenPriceUpdate. The wording has to suit both buttons, and the same goes for the transaction,
// dividend, bank and price hints below.
constexpr std::string_view kUpdateHint = "Update portfolio prices, PE ratios/yields";
constexpr std::string_view kTransHint =
    "Add, edit, delete transactions (purchases, sales, scrips, etc)";
constexpr std::string_view kDiviHint = "Add, edit, delete dividends";
constexpr std::string_view kBankHint = "Add, edit, delete bank transactions";
constexpr std::string_view kPricesHint =
    "Manually add, edit, delete company prices for different dates";
// This hint, the help hint and kNewHint are shared with the left tool bar, not with a speed-bar
// page.
constexpr std::string_view kCalcHint = "Show calculator";
constexpr std::string_view kHelpHint = "Show Help";

// A row written in one line: the id, caption, call and argument, then what
// differs from the defaults.
struct R {
  // The row being filled in. BuildRows copies it out and drops the wrapper, so anything a row
  // needs later must be stored here and not in R.
  TCommandRow row;

  // A row given just an id and a caption gets TSubmenu as its call, which makes it the heading of
  // a submenu. The call enums convert to TCall at this parameter, so G::ShowNameCheck and
  // C::ShowNameCheck stay distinct although they share a name. What is not set here or by the
  // methods below keeps the defaults of TCommandRow.
  R(Id id, std::string caption, TCall call = TSubmenu{}, int arg = 0) {
    row.Id = id;
    row.Caption = std::move(caption);
    row.Call = call;
    row.Arg = arg;
  }
  // Returns the row itself so that settings can be chained. A row has one rule, so a later call
  // replaces an earlier one together with its argument: Needs(fkBank) followed by
  // When(Rule::PrintEnabled) ends as PrintEnabled with argument 0, and the Bank file is no longer
  // asked for.
  R& When(Rule rule, int arg = 0) {
    row.Rule = rule;
    row.RuleArg = arg;
    return *this;
  }
  // Sets the rule's argument, not the call's. A row such as FileSaveBank names fkBank twice, once
  // for the call to know what to save and once for the rule to know what must be loaded. Both have
  // to be changed together. As this goes through When, it also replaces a rule set before it.
  R& Needs(int kind) { return When(Rule::KindLoaded, kind); }
  // A shortcut need not be unique in the table. Ctrl+S stands on three rows and Alt+F2 on three
  // others, so a shortcut alone does not identify a command.
  R& Keys(std::string_view shortcut) {
    row.Shortcut = shortcut;
    return *this;
  }
  // Sets the hint and leaves Sender as it was. A tool-bar row needs OnBar, which also marks it as
  // a button.
  R& Tip(std::string_view hint) {
    row.Hint = hint;
    return *this;
  }
  // A tool-bar button, with its hint.
  R& OnBar(std::string_view hint) {
    // The sender matters because one call can be made from both a menu and a button.
    // ReportsCompPrices and PageCompPricesReport both ask for OpenCompPricesReport, which takes a
    // TClickSender. A tool-bar row written without OnBar would keep the default sender.
    row.Sender = TClickSender::Button;
    return Tip(hint);
  }
  // Says that the item can show a tick, not that it is ticked. The table is constant once built,
  // so the current state has to be kept elsewhere.
  R& Ticked() {
    row.Checkable = true;
    return *this;
  }
  R& Later() {
    row.Pending = true;
    return *this;
  }
  // Rows may share a context, as PricesEdit and PricesNextDate do with 2111. Rows that don't call
  // this keep the default.
  R& Help(int context) {
    row.HelpContext = context;
    return *this;
  }
};

// One call serves all three file kinds, with the kind as its argument: G::NewFile with fkBank
// makes the Bank row. New and Open carry no rule, since they must work before any file is loaded.
// The rows that act on a loaded file need that same kind, and the headings Save as, Rename, Delete
// and Description ask for any kind, so they are allowed as soon as one of their items could be.
// The Save heading keeps the default rule.
std::vector<R> FileRows() {
  return {
      R(Id::MenuFile, "&File"),
      R(Id::FileNew, "&New"),
      R(Id::FileNewPort, "&Portfolio...", G::NewFile, fkPortfolio),
      R(Id::FileNewBank, "&Bank...", G::NewFile, fkBank),
      R(Id::FileNewComp, "&Companies...", G::NewFile, fkCompanies),
      R(Id::FileOpen, "&Open"),
      R(Id::FileOpenPort, "&Portfolio...", G::OpenFileDialog, fkPortfolio),
      R(Id::FileOpenBank, "&Bank...", G::OpenFileDialog, fkBank),
      R(Id::FileOpenComp, "&Companies...", G::OpenFileDialog, fkCompanies),
      R(Id::FileReopen, "&Reopen..."),
      R(Id::FileRestore, "&Restore files...", G::ShowRestore),
      R(Id::FileSave, "&Save"),
      R(Id::FileSavePort, "&Portfolio", G::SaveCurrentFile, fkPortfolio).Needs(fkPortfolio),
      R(Id::FileSaveBank, "Ban&k", G::SaveCurrentFile, fkBank).Needs(fkBank),
      R(Id::FileSaveComp, "&Companies", G::SaveCurrentFile, fkCompanies).Needs(fkCompanies),
      R(Id::FileBackup, "&Backup files...", G::ShowBackup),
      R(Id::FileSaveAs, "Save &as").When(Rule::AnyKindLoaded),
      R(Id::FileSaveAsPort, "&Portfolio...", G::SaveFileAs, fkPortfolio).Needs(fkPortfolio),
      R(Id::FileSaveAsBank, "&Bank...", G::SaveFileAs, fkBank).Needs(fkBank),
      R(Id::FileSaveAsComp, "&Companies...", G::SaveFileAs, fkCompanies).Needs(fkCompanies),
      R(Id::FileRename, "Rena&me").When(Rule::AnyKindLoaded),
      R(Id::FileRenamePort, "&Portfolio...", M::RenameFileOfKind, fkPortfolio).Needs(fkPortfolio),
      R(Id::FileRenameBank, "&Bank...", M::RenameFileOfKind, fkBank).Needs(fkBank),
      R(Id::FileRenameComp, "&Companies...", M::RenameFileOfKind, fkCompanies).Needs(fkCompanies),
      R(Id::FileDelete, "&Delete").When(Rule::AnyKindLoaded),
      R(Id::FileDeletePort, "&Portfolio...", M::DeleteFileOfKind, fkPortfolio).Needs(fkPortfolio),
      R(Id::FileDeleteBank, "&Bank...", M::DeleteFileOfKind, fkBank).Needs(fkBank),
      R(Id::FileDeleteComp, "&Companies...", M::DeleteFileOfKind, fkCompanies).Needs(fkCompanies),
      R(Id::FileDesc, "Descrip&tion").When(Rule::AnyKindLoaded),
      R(Id::FileDescPort, "&Portfolio...", M::EditDescriptionOfKind, fkPortfolio)
          .Needs(fkPortfolio),
      R(Id::FileDescBank, "&Bank...", M::EditDescriptionOfKind, fkBank).Needs(fkBank),
      R(Id::FileDescComp, "&Companies...", M::EditDescriptionOfKind, fkCompanies)
          .Needs(fkCompanies),
      R(Id::FilePrint, "&Print...", G::PrintActiveWindow).Keys("Ctrl+P").When(Rule::PrintEnabled),
      R(Id::FilePrinterSetup, "P&rinter setup...", G::PrinterSetup),
      R(Id::FileExit, "E&xit", G::ExitProgram),
  };
}

// These rows make TEntryCall calls and set no rule, so nothing about loaded files or open windows
// is asked of them here. Whether they are enabled rests with the dispatcher's answer for the call.
// The three sort orders and the delete confirmation are checkable, as they show a setting as well
// as change it.
std::vector<R> EditRows() {
  return {
      R(Id::MenuEdit, "&Edit"),
      R(Id::EditAdd, "&Add...", E::Add).Keys("Ctrl+Ins"),
      R(Id::EditEdit, "&Edit...", E::Edit).Keys("F3"),
      R(Id::EditDelete, "&Delete...", E::Delete).Keys("Ctrl+Del"),
      R(Id::EditConfirmDelete, "Con&firm before deleting", E::ConfirmDelete).Ticked(),
      R(Id::EditCopyFromFile, "C&opy from another file...", E::CopyFromFile),
      R(Id::EditByItem, "Edit by &item", E::EditByItem).Keys("Ctrl+F3"),
      R(Id::EditSort, "&Sort entries"),
      R(Id::EditSortName, "&Name", E::SortByName).Keys("Alt+F2").Ticked(),
      R(Id::EditSortDate, "&Date", E::SortByDate).Keys("Alt+F3").Ticked(),
      R(Id::EditSortManual, "&Manually", E::SortManually).Ticked(),
      R(Id::EditRaise, "&Raise entry", E::RaiseEntry).Keys("Alt+F7"),
      R(Id::EditLower, "&Lower entry", E::LowerEntry).Keys("Alt+F8"),
      R(Id::EditBalances, "Account &balances...", E::Balances),
  };
}

// Many of these rows repeat a call from EditRows under another id, because a window needs its own
// caption, shortcut or help context. TransSortSecurity and PricesSortSecurity, for example, both
// make the SortByName call of EditSortName but are captioned Security. PricesDeleteDate likewise
// makes the plain Delete call. A change to what such a call does therefore reaches several rows.
std::vector<R> WindowEditRows() {
  return {
      R(Id::WinEditCopy, "Co&py from another file...", E::CopyFromFile),
      R(Id::TransSortSecurity, "&Security", E::SortByName).Keys("Alt+F2").Ticked(),
      R(Id::TransSortReference, "&Reference", E::SortByReference).Ticked(),
      R(Id::TransTotalCosts, "T&otal dealing costs...", E::TotalCosts),
      R(Id::NamesSortCode, "&Code", E::SortByCode).Ticked(),
      R(Id::NamesSortDate, "&Date", E::SortByDate).Ticked(),
      R(Id::NamesAddCodes, "Add &code names", E::AddCodeNames),
      R(Id::PricesEdit, "&Edit").Help(2111),
      R(Id::PricesNextDate, "&Next date", E::NextDate).Keys("Ctrl+N").Help(2111),
      R(Id::PricesInsertDate, "Ins&ert date", E::InsertDate).Keys("Ctrl+Ins").Help(2112),
      R(Id::PricesDeleteDate, "&Delete date...", E::Delete).Keys("Ctrl+Del").Help(3213),
      R(Id::PricesConfirmDelete, "Con&firm before deleting", E::ConfirmDelete).Ticked().Help(2050),
      R(Id::PricesCopy, "Co&py from another file...", E::CopyFromFile).Help(3214),
      R(Id::PricesSortSecurity, "&Security", E::SortByName).Keys("Alt+F2").Ticked().Help(2060),
      R(Id::PricesSortCode, "&Code", E::SortByCode).Keys("Alt+F3").Ticked().Help(2061),
      R(Id::PricesSortManual, "&Manually", E::SortManually).Ticked().Help(2062),
      R(Id::PricesRaise, "&Raise entry", E::RaiseEntry).Keys("Alt+F7").Help(2070),
      R(Id::PricesLower, "&Lower entry", E::LowerEntry).Keys("Alt+F8").Help(2080),
      R(Id::PricesMoveDown, "Move do&wn", E::MoveDown).Ticked().Help(2113),
      R(Id::PricesUpload, "&Update these prices...", E::UploadPrices).Keys("F7").Help(2115),
      R(Id::PricesUpdatePortfolios, "Update P&ortfolio files...", E::UpdatePortfolios)
          .Keys("F9")
          .Help(2116),
      R(Id::PricesDownload, "D&ownload prices...", E::DownloadPrices),
      R(Id::PricesDeleteDaily, "Delete d&aily prices...", E::DeleteDailyPrices),
  };
}

// The three Open rows share Ctrl+O and the three Save rows share Ctrl+S, so rows of different
// kinds must not be active in one menu at the same time. The kind in the argument decides which
// file is meant. Unlike the Save rows of FileRows, these set no rule.
std::vector<R> WindowFileRows() {
  return {
      R(Id::WinOpenPort, "Open Portfolio &file", G::OpenFileDialog, fkPortfolio).Keys("Ctrl+O"),
      R(Id::WinOpenBank, "Open Bank &file", G::OpenFileDialog, fkBank).Keys("Ctrl+O"),
      R(Id::WinOpenComp, "Open Companies &file", G::OpenFileDialog, fkCompanies).Keys("Ctrl+O"),
      R(Id::WinSavePort, "&Save Portfolio file", G::SaveCurrentFile, fkPortfolio).Keys("Ctrl+S"),
      R(Id::WinSaveBank, "&Save Bank file", G::SaveCurrentFile, fkBank).Keys("Ctrl+S"),
      R(Id::WinSaveComp, "&Save Companies file", G::SaveCurrentFile, fkCompanies).Keys("Ctrl+S"),
      R(Id::WinClose, "&Close window", G::CloseActiveWindow).Keys("Ctrl+F4"),
  };
}

// The argument of OpenPriceUpdate selects between current prices (0) and PE ratios and yields (1).
// The Names heading covers all three file kinds and so accepts any of them, while its items each
// ask for their own. The Download lists heading has the same rule and argument as list 1, so the
// two are allowed together. Price adjustments has a rule of its own instead of the plain need for
// a Companies file.
std::vector<R> EntriesRows() {
  std::vector<R> rows = {
      R(Id::MenuEntries, "E&ntries"),
      R(Id::EntriesPortUpdate, "Portfolio &update").Needs(fkPortfolio),
      R(Id::EntriesPortPrices, "Current &prices", P::OpenPriceUpdate, 0).Needs(fkPortfolio),
      R(Id::EntriesPEYields, "PE ratios / &Yields", P::OpenPriceUpdate, 1).Needs(fkPortfolio),
      R(Id::EntriesTransactions, "&Transactions", P::OpenTransactions).Needs(fkPortfolio),
      R(Id::EntriesDividends, "&Dividends", P::OpenDividends).Needs(fkPortfolio),
      R(Id::EntriesBankTransactions, "&Bank transactions", B::OpenTransactions).Needs(fkBank),
      R(Id::EntriesCompPrices, "Company &prices", C::OpenCompPricesWindow).Needs(fkCompanies),
      R(Id::EntriesPriceAdjustments, "Price &adjustments...", C::ShowPriceAdjustments)
          .When(Rule::AdjustablePrices),
      R(Id::EntriesNames, "&Names").When(Rule::AnyKindLoaded),
      R(Id::EntriesSecurities, "Portfolio &securities", P::OpenSecurities).Needs(fkPortfolio),
      R(Id::EntriesTypesOfSecurity, "&Types of security", P::OpenSecurityTypes).Needs(fkPortfolio),
      R(Id::EntriesPortCurrency, "Portfolio c&urrency...", P::SetPortfolioCurrency)
          .Needs(fkPortfolio),
      R(Id::EntriesAssocFiles, "&Associated files").Needs(fkPortfolio),
      R(Id::EntriesAssocPortFiles, "&Portfolio files", P::OpenAssocPortfolios).Needs(fkPortfolio),
      R(Id::EntriesAssocBankFiles, "&Bank files", P::OpenAssocBanks).Needs(fkPortfolio),
      R(Id::EntriesBankCategories, "Bank &categories", B::OpenCategories).Needs(fkBank),
      R(Id::EntriesBankCurrency, "Bank cu&rrency...", B::SetBankCurrency).Needs(fkBank),
      R(Id::EntriesCompNames, "Company &names", C::OpenCompNamesWindow).Needs(fkCompanies),
      R(Id::EntriesDownloadLists, "Download &lists").When(Rule::DownloadSource, 1),
      R(Id::EntriesDownloadPrices, "&Download prices", G::AskDownloadPrices)
          .When(Rule::CurrentSource),
  };
  // Captioned with the data sources' names, and shown only for those that
  // exist.
  const Id lists[] = {Id::EntriesDownloadList1, Id::EntriesDownloadList2, Id::EntriesDownloadList3,
                      Id::EntriesDownloadList4, Id::EntriesDownloadList5};
  // The source number n counts from 1 and the array from 0, hence n - 1. For n = 3 the row gets
  // EntriesDownloadList3, the caption "Download list &3", and 3 as the argument of both the call
  // and the rule. The limit 5 must match the length of the array, as a higher one would read past
  // its end.
  for (int n = 1; n <= 5; ++n)
    rows.push_back(R(lists[n - 1], "Download list &" + std::to_string(n), D::ShowDownloadList, n)
                       .When(Rule::DownloadSource, n));
  return rows;
}

// Most of these calls appear again on the speed-bar pages, with the same need for a loaded file.
// Saving a report uses the PrintEnabled rule, the same as File / Print, so the two are allowed and
// refused together. Specify goes to the main window's own calls, not to those of one file kind.
std::vector<R> ReportsRows() {
  return {
      R(Id::MenuReports, "&Reports"),
      R(Id::ReportsPortSummaries, "Portfolio &summaries").Needs(fkPortfolio),
      R(Id::ReportsCurrentSummary, "&Current summary", P::OpenCurrentSummary).Needs(fkPortfolio),
      R(Id::ReportsHistoricSummary, "&Historic summary", P::OpenHistoricSummary).Needs(fkPortfolio),
      R(Id::ReportsAssocFilesSummary, "&Associated files", P::OpenAssocFilesReport)
          .Needs(fkPortfolio),
      R(Id::ReportsTransactions, "&Transactions", P::OpenTransactionsReport).Needs(fkPortfolio),
      R(Id::ReportsDividends, "&Dividends", P::OpenDividendsReport).Needs(fkPortfolio),
      R(Id::ReportsBankTransactions, "&Bank transactions", B::OpenTransactionsReport).Needs(fkBank),
      R(Id::ReportsCompPrices, "Company &prices", C::OpenCompPricesReport).Needs(fkCompanies),
      R(Id::ReportsNames, "&Names").When(Rule::AnyKindLoaded),
      R(Id::ReportsSecurities, "Portfolio &securities", P::OpenSecuritiesReport).Needs(fkPortfolio),
      R(Id::ReportsTypesOfSecurity, "&Types of security", P::OpenSecurityTypesReport)
          .Needs(fkPortfolio),
      R(Id::ReportsBankCategories, "Bank &categories", B::OpenCategoriesReport).Needs(fkBank),
      R(Id::ReportsCompNames, "Company &names", C::OpenCompNamesReport).Needs(fkCompanies),
      R(Id::ReportsCompaniesList, "Companies list...", C::ShowCompaniesList),
      R(Id::ReportsSpecify, "Specif&y report...", M::SpecifyReport)
          .Keys("Ctrl+Y")
          .When(Rule::SpecifyEnabled),
      R(Id::ReportsSave, "Sa&ve report to file...", G::SaveReportToFile)
          .Keys("Ctrl+F")
          .When(Rule::PrintEnabled),
  };
}

// The arguments 1 and 5 are screen codes of PlotAFixedScreen, which opens nothing for a code it
// does not know, so a wrong number here gives an item that does nothing. The chart buttons in
// OtherPageRows use the same two codes and should be kept in step. The active name and portfolio
// total items have rules of their own because they depend on more than a file being loaded.
std::vector<R> ChartsRows() {
  return {
      R(Id::MenuCharts, "&Charts"),
      R(Id::ChartsBasic, "&Basic charts"),
      R(Id::ChartsPrice, "&Price", C::PlotAFixedScreen, 1),
      R(Id::ChartsAverage, "A&verage", C::PlotAFixedScreen, 5),
      R(Id::ChartsActiveName, "Active &name chart", C::PlotActiveNameChart).When(Rule::ActiveName),
      R(Id::ChartsPortTotal, "Portfolio &total", C::PlotPortfolioTotal).When(Rule::PortfolioTotal),
      // Filled by the chart windows with their own commands.
      R(Id::ChartsSpecify, "&Specify"),
  };
}

// The argument selects the section that the caption names, and each of the four calls has its own
// numbering. It is not the item's position: Miscellaneous is 7 under Operation, where it is the
// fifth item, and 4 under Download, where it is the third. Adding or moving an item must therefore
// leave the other numbers alone.
std::vector<R> OptionsRows() {
  return {
      R(Id::MenuOptions, "&Options"),
      R(Id::OptOperation, "&Operation"),
      R(Id::OptOperDataFolders, "&Normal data folders...", G::ShowOperationOptions, 0),
      R(Id::OptOperOpenSave, "&Opening / saving...", G::ShowOperationOptions, 1),
      R(Id::OptOperFileInformation, "&File information...", G::ShowOperationOptions, 2),
      R(Id::OptOperDeletionDates, "&Deletion dates...", G::ShowOperationOptions, 3),
      R(Id::OptOperMisc, "&Miscellaneous...", G::ShowOperationOptions, 7),
      R(Id::OptPresentation, "&Presentation"),
      R(Id::OptPresReportFonts, "Report &fonts...", G::ShowPresentationOptions, 0),
      R(Id::OptPresReportLayout, "Report &layout...", G::ShowPresentationOptions, 1),
      R(Id::OptPresBasicChart, "&Basic charts...", G::ShowPresentationOptions, 2),
      R(Id::OptPresChartScales, "Chart &scales/lines...", G::ShowPresentationOptions, 5),
      R(Id::OptPresChartDesign, "Chart d&esign...", G::ShowPresentationOptions, 6),
      R(Id::OptPresMisc, "&Miscellaneous...", G::ShowPresentationOptions, 7),
      R(Id::OptDownload, "&Download"),
      R(Id::OptDownSources, "&Data sources...", G::ShowDownloadOptions, 0),
      R(Id::OptDownInternet, "&Internet connection...", G::ShowDownloadOptions, 1),
      R(Id::OptDownMisc, "&Miscellaneous...", G::ShowDownloadOptions, 4),
      R(Id::OptCosts, "&Tax / costs"),
      R(Id::OptCostTaxRates, "&Tax rates...", G::ShowCostOptions, 0),
      R(Id::OptCostDealingCosts, "&Dealing cost rates...", G::ShowCostOptions, 1),
  };
}

// The check numbers belong to the call and do not carry over. "No price entered" is 4 for
// P::CheckPortfolioNames but 5 for C::ShowNameCheck, which has a check for duplicate codes before
// it. G::ShowNameCheck is a separate call, with 1 for Portfolio files and 2 for Companies files.
std::vector<R> ToolsRows() {
  return {
      R(Id::MenuTools, "&Tools"),
      R(Id::ToolsWizards, "&Wizards"),
      R(Id::ToolsWizardsWelcome, "&Welcome...", G::ShowWelcomeWizard),
      R(Id::ToolsSetUpSource, "Set up &data source"),
      R(Id::ToolsWizardsCloseService, "Set up &Closing prices ...", D::RunServiceWizard, 1),
      R(Id::ToolsWizardsVirtual, "Start a &Virtual Portfolio...", P::StartPracticePortfolio),
      R(Id::ToolsNameChecks, "&Name checks"),
      R(Id::ToolsPortCheck, "&Portfolio files...", G::ShowNameCheck, 1),
      R(Id::ToolsCompCheck, "&Companies files...", G::ShowNameCheck, 2),
      R(Id::ToolsPortNoCode, "Portfolio: no c&ode entered...", P::CheckPortfolioNames, 1),
      R(Id::ToolsPortNameNoComp, "Portfolio: not in a Co&mpanies file...", P::CheckPortfolioNames,
        2),
      R(Id::ToolsPortNameNoDown, "Portfolio: not in the do&wnload list...", P::CheckPortfolioNames,
        3),
      R(Id::ToolsPortNameNoPrice, "Portfolio: no p&rice entered...", P::CheckPortfolioNames, 4),
      R(Id::ToolsCompNoCode, "Companies: no code &entered...", C::ShowNameCheck, 1),
      R(Id::ToolsCompDupNames, "Companies: duplicate &names...", C::ShowNameCheck, 2),
      R(Id::ToolsCompDupCodes, "Companies: duplicate code&s...", C::ShowNameCheck, 3),
      R(Id::ToolsCompNameNoDown, "Companies: not in the download &list...", C::ShowNameCheck, 4),
      R(Id::ToolsCompNameNoPrice, "Companies: no pr&ice entered...", C::ShowNameCheck, 5),
      R(Id::ToolsCalculator, "&Calculator...", G::ShowCalculator),
  };
}

// Tiling, cascading and closing need at least one child window, so they carry the ChildWindows
// rule. The Screen position items arrange the main window itself and have no rule. Their argument
// is 0 for left, 1 for right and 2 for the full screen.
std::vector<R> WindowRows() {
  return {
      R(Id::MenuWindow, "&Window"),
      R(Id::WindowCascade, "Ca&scade", G::CascadeWindows).When(Rule::ChildWindows),
      R(Id::WindowTileHorz, "Tile &horizontally", G::TileHorizontally)
          .Keys("Ctrl+Alt+H")
          .When(Rule::ChildWindows),
      R(Id::WindowTileVert, "Tile &vertically", G::TileVertically)
          .Keys("Ctrl+Alt+V")
          .When(Rule::ChildWindows),
      R(Id::WindowClose, "&Close", G::CloseActiveWindow).When(Rule::ChildWindows),
      R(Id::WindowCloseAll, "Close &all", G::CloseAllWindows).When(Rule::ChildWindows),
      R(Id::WindowScreenPosition, "Screen &position"),
      R(Id::WindowScreenLeft, "Screen &left", G::ArrangeMainWindow, 0).Keys("Ctrl+Alt+L"),
      R(Id::WindowScreenRight, "Screen &right", G::ArrangeMainWindow, 1).Keys("Ctrl+Alt+R"),
      R(Id::WindowScreenFull, "&Full screen", G::ArrangeMainWindow, 2).Keys("Ctrl+Alt+F"),
  };
}

// The About caption is put together from the edition's full name when the table is built. As the
// table is built once, the name is fixed at the first use of CommandRows. The Welcome item makes
// the same call as the one under Tools / Wizards.
std::vector<R> HelpRows() {
  return {
      R(Id::MenuHelp, "&Help"),
      R(Id::HelpContents, "&Contents", G::ShowHelpContents).Keys("F1"),
      R(Id::HelpIndex, "&Index", G::ShowHelpIndex),
      R(Id::HelpWelcome, "&Welcome...", G::ShowWelcomeWizard),
      R(Id::HelpManuals, "&Manuals"),
      R(Id::HelpManualStart, "&Getting Started", G::OpenManual, kManualGettingStarted),
      R(Id::HelpManualUser, "&User Manual", G::OpenManual, kManualUser).Keys("Ctrl+F1"),
      R(Id::HelpWebSite, "Orvanite Works we&b site", G::OpenWebPage),
      R(Id::HelpAboutProgram, "&About " + Edition().FullName + "...", G::ShowAboutProgram),
      R(Id::HelpAboutComputer, "About your com&puter...", G::ShowAboutComputer),
  };
}

// The five buttons from BarPortfolio to BarPrices set no rule and go through the main window's
// OpenAnd calls. The page buttons with the same hints call a controller directly and need their
// file loaded. Giving these five the same need would disable them until a file is open.
std::vector<R> SingleBarRows() {
  return {
      R(Id::BarNew, "New", M::PopupNewFile, kSingleBar).OnBar(kNewHint),
      R(Id::BarOpen, "Open", M::PopupOpenFile, kSingleBar)
          .OnBar("Open an existing Portfolio, Bank or Companies file"),
      R(Id::BarSave, "Save", M::PopupSaveFile, kSingleBar)
          .OnBar("Save the current Portfolio, Bank or Companies file")
          .When(Rule::AnyKindLoaded),
      R(Id::BarPrint, "Print", G::PrintActiveWindow)
          .OnBar("Print the current report / chart")
          .When(Rule::PrintEnabled),
      R(Id::BarDownload, "Download", G::AskDownloadPrices)
          .OnBar("Update Portfolio/Companies files")
          .When(Rule::CurrentSource),
      R(Id::BarPortfolio, "P'folio", M::OpenAndUpdate).OnBar(kUpdateHint),
      R(Id::BarTrans, "Trans", M::OpenAndTrans).OnBar(kTransHint),
      R(Id::BarDivi, "Divi'd", M::OpenAndDivi).OnBar(kDiviHint),
      R(Id::BarBank, "Bank", M::OpenAndBank).OnBar(kBankHint),
      R(Id::BarPrices, "Comp'y", M::OpenAndPrices).OnBar(kPricesHint),
      R(Id::BarReports, "Reports", M::PopupReport, kReportsButton)
          .OnBar("Show reports of Portfolio, Bank and Companies files"),
      R(Id::BarSpecify, "Specify", M::SpecifyReport)
          .OnBar("Specify content of current report")
          .When(Rule::SpecifyEnabled),
      R(Id::BarCharts, "Charts", M::PopupChart, kChartsButton)
          .OnBar("Draw charts of share prices, averages, etc"),
      R(Id::BarCalculator, "Calculator", G::ShowCalculator).OnBar(kCalcHint),
      R(Id::BarHelp, "Help", G::ShowHelpContents).OnBar(kHelpHint),
  };
}

// New passes its own anchor, so its popup belongs to this bar and not to the single bar. Help
// shares its hint with BarHelp but asks for context help, where BarHelp shows the contents.
std::vector<R> LeftToolbarRows() {
  return {
      R(Id::LeftHelp, "Help", G::ShowContextHelp).OnBar(kHelpHint),
      R(Id::LeftPrint, "Print", G::PrintActiveWindow)
          .OnBar("Print current report")
          .When(Rule::PrintEnabled),
      R(Id::LeftClose, "Close", G::CloseActiveWindow)
          .OnBar("Close active window")
          .When(Rule::ChildWindows),
      R(Id::LeftNew, "New", M::PopupNewFile, kLeftToolbar).OnBar(kNewHint),
      R(Id::LeftCalc, "Calc", G::ShowCalculator).OnBar(kCalcHint),
      R(Id::LeftCloseAll, "CloseAll", G::CloseAllWindows)
          .OnBar("Close all windows")
          .When(Rule::ChildWindows),
  };
}

// Open is the one button here with no rule, so that a first Portfolio file can be opened from this
// page; the rest need one loaded. Captions repeat, with "Trans" on both the entry window and the
// report, so a row must be found by id. PageNamesAssoc makes one call where the Entries menu has
// separate items for associated Portfolio and Bank files.
std::vector<R> PortfolioPageRows() {
  return {
      R(Id::PagePortOpen, "Open", G::OpenFileDialog, fkPortfolio)
          .OnBar("Open an existing Portfolio file"),
      R(Id::PagePortSave, "Save", G::SaveCurrentFile, fkPortfolio)
          .OnBar("Save the current Portfolio file")
          .Needs(fkPortfolio),
      R(Id::PagePortUpdate, "Update", P::OpenPriceUpdate, 0).OnBar(kUpdateHint).Needs(fkPortfolio),
      R(Id::PagePortTrans, "Trans", P::OpenTransactions).OnBar(kTransHint).Needs(fkPortfolio),
      R(Id::PagePortDivi, "Divi'd", P::OpenDividends).OnBar(kDiviHint).Needs(fkPortfolio),
      R(Id::PagePortCurrent, "Current", P::OpenCurrentSummary)
          .OnBar("Show the current summary of the Portfolio")
          .Needs(fkPortfolio),
      R(Id::PagePortHistoric, "Historic", P::OpenHistoricSummary)
          .OnBar("Show the historic summary of the Portfolio")
          .Needs(fkPortfolio),
      R(Id::PagePortTransReport, "Trans", P::OpenTransactionsReport)
          .OnBar("Show the report of transactions")
          .Needs(fkPortfolio),
      R(Id::PagePortDiviReport, "Divi'd", P::OpenDividendsReport)
          .OnBar("Show the report of dividends")
          .Needs(fkPortfolio),
      R(Id::PageNamesSecurities, "Secur'y", P::OpenSecurities)
          .OnBar("Add, edit, delete Portfolio securities")
          .Needs(fkPortfolio),
      R(Id::PageNamesTypes, "Type", P::OpenSecurityTypes)
          .OnBar("Add, edit, delete types of security")
          .Needs(fkPortfolio),
      R(Id::PageNamesAssoc, "Assoc'", P::OpenAssocFilesAsShown)
          .OnBar("Add, edit, delete associated Portfolio and Bank files")
          .Needs(fkPortfolio),
      R(Id::PageNamesSecuritiesReport, "Secur'y", P::OpenSecuritiesReport)
          .OnBar("Show the report of securities")
          .Needs(fkPortfolio),
      R(Id::PageNamesTypesReport, "Type", P::OpenSecurityTypesReport)
          .OnBar("Show the report of types of security")
          .Needs(fkPortfolio),
      R(Id::PageNamesAssocReport, "Assoc'", P::OpenAssocFilesReport)
          .OnBar("Show the report of associated files")
          .Needs(fkPortfolio),
  };
}

// Holds the rows of the Bank, Companies, Charts and Download pages. As on the Portfolio page, the
// Open buttons set no rule while the others that work on a Bank or Companies file do. Adjust uses
// the same AdjustablePrices rule as its Entries menu item, so the two stay in step.
std::vector<R> OtherPageRows() {
  std::vector<R> rows = {
      R(Id::PageBankOpen, "Open", G::OpenFileDialog, fkBank).OnBar("Open an existing Bank file"),
      R(Id::PageBankSave, "Save", G::SaveCurrentFile, fkBank)
          .OnBar("Save the current Bank file")
          .Needs(fkBank),
      R(Id::PageBankTrans, "Trans", B::OpenTransactions).OnBar(kBankHint).Needs(fkBank),
      R(Id::PageBankCategories, "Cat'g'y", B::OpenCategories)
          .OnBar("Add, edit, delete bank categories")
          .Needs(fkBank),
      R(Id::PageBankTransReport, "Trans", B::OpenTransactionsReport)
          .OnBar("Show the report of bank transactions")
          .Needs(fkBank),
      R(Id::PageBankCategoriesReport, "Cat'g'y", B::OpenCategoriesReport)
          .OnBar("Show the report of bank categories")
          .Needs(fkBank),
      R(Id::PageCompOpen, "Open", G::OpenFileDialog, fkCompanies)
          .OnBar("Open an existing Companies file"),
      R(Id::PageCompSave, "Save", G::SaveCurrentFile, fkCompanies)
          .OnBar("Save the current Companies file")
          .Needs(fkCompanies),
      R(Id::PageCompPrices, "Prices", C::OpenCompPricesWindow)
          .OnBar(kPricesHint)
          .Needs(fkCompanies),
      R(Id::PageCompNames, "Names", C::OpenCompNamesWindow)
          .OnBar("Add, edit, delete company names")
          .Needs(fkCompanies),
      R(Id::PageCompAdjust, "Adjust", C::ShowPriceAdjustments)
          .OnBar("Adjust company prices")
          .When(Rule::AdjustablePrices),
      R(Id::PageCompPricesReport, "Prices", C::OpenCompPricesReport)
          .OnBar("Show the report of company prices")
          .Needs(fkCompanies),
      R(Id::PageCompNamesReport, "Names", C::OpenCompNamesReport)
          .OnBar("Show the report of company names")
          .Needs(fkCompanies),
      R(Id::PageChartsPrice, "Price", C::PlotAFixedScreen, 1).OnBar("Draw a chart of share prices"),
      R(Id::PageChartsAverage, "Average", C::PlotAFixedScreen, 5)
          .OnBar("Draw a chart of share prices with an average"),
      R(Id::PageDownSetUpClose, "Set up Close", D::RunServiceWizard, 1)
          .OnBar("Set up the closing prices data source"),
  };
  // Captioned with the data sources' names (and given their hints), and
  // shown only for those that exist.
  const Id lists[] = {Id::PageDownList1, Id::PageDownList2, Id::PageDownList3, Id::PageDownList4,
                      Id::PageDownList5};
  // Makes the same calls under the same rules as the loop in EntriesRows: n = 2 gives
  // PageDownList2, the caption "List 2" and source 2 for both call and rule. A source is thus
  // allowed in the menu and on the page alike. OnBar is needed even though hints are given later,
  // since it marks the row as a button.
  for (int n = 1; n <= 5; ++n)
    rows.push_back(R(lists[n - 1], "List " + std::to_string(n), D::ShowDownloadList, n)
                       .OnBar("")
                       .When(Rule::DownloadSource, n));
  return rows;
}

// PopupNew, PopupOpen and PopupSave are headings with no call of their own. PopupDownloadPrices
// repeats the call and rule of EntriesDownloadPrices and BarDownload, but is the one that carries
// Ctrl+D. The arguments of the last six rows are the setting to apply, with 0 for the single bar
// in the first pair and for a hidden file bar in the other four.
std::vector<R> PopupRows() {
  return {
      R(Id::PopupNew, "&New"),
      R(Id::PopupOpen, "&Open"),
      R(Id::PopupSave, "&Save").When(Rule::AnyKindLoaded),
      R(Id::PopupDownloadPrices, "&Download prices", G::AskDownloadPrices)
          .Keys("Ctrl+D")
          .When(Rule::CurrentSource),
      R(Id::ToolbarSingle, "&Single bar", G::SetToolBarStyle, 0).Ticked(),
      R(Id::ToolbarTabbed, "&Tabbed bars", G::SetToolBarStyle, 1).Ticked(),
      R(Id::FileBarNoShow, "Do &not show", G::SetFileBarPosition, 0),
      R(Id::FileBarAbove, "&Above toolbar", G::SetFileBarPosition, 1),
      R(Id::FileBarBelow, "&Below toolbar", G::SetFileBarPosition, 2),
      R(Id::FileBarBottom, "Bottom of s&creen", G::SetFileBarPosition, 3),
  };
}

// The ActiveNameMenu heading carries the ActiveName rule, while the six items after it set none
// and so do not test for an active name themselves. The NamePopup rows do carry it. The chart
// buttons are split: stepping by name goes to the Companies calls, while stepping by file and
// pausing go to the main window. Pause is checkable because it stays on or off.
std::vector<R> StatusBarRows() {
  return {
      R(Id::ActiveNameMenu, "Active name").When(Rule::ActiveName),
      R(Id::ActiveNameSecurities, "Edit Portfolio &security", P::ActiveNameSecurities),
      R(Id::ActiveNameTransReport, "&Transactions report", P::ActiveNameTransactions),
      R(Id::ActiveNameDiviReport, "&Dividends report", P::ActiveNameDividends),
      R(Id::ActiveNameCompPrices, "Edit Company &prices", C::EditActiveNameInPrices),
      R(Id::ActiveNameCompNames, "Edit Company n&ame", C::EditActiveNameInNames),
      R(Id::ActiveNamePlotChart, "Plot price &chart", C::PlotActiveNameChart),
      R(Id::NamePopupPlotChart, "&Plot chart", C::PlotActiveNameChart).When(Rule::ActiveName),
      R(Id::NamePopupOpenComp, "Open &Companies file", M::OpenNameCompanies).When(Rule::ActiveName),
      // Their hints come from the chart windows.
      R(Id::ChartPrevFile, "PrevFile", M::ChartPrevFile).OnBar(""),
      R(Id::ChartPrevName, "PrevName", C::PlotPrevName).OnBar(""),
      R(Id::ChartNextName, "NextName", C::PlotNextName).OnBar(""),
      R(Id::ChartNextFile, "NextFile", M::ChartNextFile).OnBar(""),
      R(Id::ChartPause, "Pause", M::ChartPause).OnBar("").Ticked(),
  };
}

// Turns the groups into one flat list of plain rows in id order. The order of the groups, and of
// rows within a group, has no effect on the result as long as ids are not repeated.
std::vector<TCommandRow> BuildRows() {
  std::vector<TCommandRow> rows;
  // A group function has to be listed here for its rows to reach the table. The rows of a
  // forgotten group would be absent, and the rows with higher ids would move down into their
  // places.
  for (const auto& part :
       {FileRows(), EditRows(), WindowEditRows(), WindowFileRows(), EntriesRows(), ReportsRows(),
        ChartsRows(), OptionsRows(), ToolsRows(), WindowRows(), HelpRows(), SingleBarRows(),
        LeftToolbarRows(), PortfolioPageRows(), OtherPageRows(), PopupRows(), StatusBarRows()})
    for (const R& r : part) rows.push_back(r.row);
  // After sorting, a row's position equals its id provided the ids run from 0 with one row each.
  // If id 3 had two rows, position 7 would hold id 6; if it had none, position 7 would hold id 8.
  // So a new id must come with exactly one row.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const TCommandRow& a, const TCommandRow& b) { return a.Id < b.Id; });
  return rows;
}

}  // namespace

// The table is built at the first call and the same object is returned afterwards, so references
// to it and its rows stay valid while the program runs. A static local is initialised once even if
// several threads arrive together. Whatever the rows read while being built, such as the edition's
// name, must be ready before that first call.
const std::vector<TCommandRow>& CommandRows() {
  static const std::vector<TCommandRow> rows = BuildRows();
  return rows;
}

// Uses the id directly as the index, with no search, which is why the order made by BuildRows
// matters. An id beyond the last row makes at() throw std::out_of_range. An id within range
// returns whatever row stands at that position, without comparing its Id.
const TCommandRow& CommandRow(TCommandId id) { return CommandRows().at(static_cast<int>(id)); }

}  // namespace tw
