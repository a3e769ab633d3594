/*
 * Builds the entry trees for the menu bar, tool bars, speed bar pages and popups out of command
 * ids, and flattens them again into id lists. Small helpers make single entries, and the functions
 * that return a reference keep their finished list in a function-local static. MainWindowLists
 * gathers the addresses of those lists, and Collect walks them so that each command id comes out
 * once, in the order first met.
 */
#include "shell/MainMenus.h"

#include <algorithm>

namespace tw {

namespace {

using Id = TCommandId;
using Entries = std::vector<TMenuEntry>;

TMenuEntry Item(Id id) { return {TMenuEntry::Command, id, {}}; }
// A submenu is a Command entry too, so its own id is collected beside those of its items. children
// is taken by value: a caller's named list, such as open in FileMenu, is copied and stays as it
// was.
TMenuEntry Sub(Id id, Entries children) { return {TMenuEntry::Command, id, std::move(children)}; }
// The id is only value-initialised and stands for no row, so a reader must look at Kind before Id,
// as Collect does.
TMenuEntry Sep() { return {TMenuEntry::Separator, {}, {}}; }
TMenuEntry Blank() { return {TMenuEntry::Blank, {}, {}}; }

Entries Items(std::initializer_list<Id> ids) {
  Entries entries;
  for (Id id : ids) entries.push_back(Item(id));
  return entries;
}

// The New, Open and Save submenus share their kind items with the window
// popup.
Entries NewItems() { return Items({Id::FileNewPort, Id::FileNewBank, Id::FileNewComp}); }
// Each call returns a fresh vector, so what FileMenu appends to its own list does not show up in
// MainPopupMenu.
Entries OpenItems() { return Items({Id::FileOpenPort, Id::FileOpenBank, Id::FileOpenComp}); }
Entries SaveItems() { return Items({Id::FileSavePort, Id::FileSaveBank, Id::FileSaveComp}); }

TMenuEntry FileMenu() {
  Entries open = OpenItems();
  // From here the File menu differs from the popup: its Open submenu grows from three entries to
  // six, and Save below from three to five.
  open.push_back(Sep());
  open.push_back(Item(Id::FileReopen));
  open.push_back(Item(Id::FileRestore));
  Entries save = SaveItems();
  save.push_back(Sep());
  save.push_back(Item(Id::FileBackup));
  return Sub(
      Id::MenuFile,
      {Sub(Id::FileNew, NewItems()), Sub(Id::FileOpen, open), Sub(Id::FileSave, save),
       Sub(Id::FileSaveAs, Items({Id::FileSaveAsPort, Id::FileSaveAsBank, Id::FileSaveAsComp})),
       Sep(),
       Sub(Id::FileRename, Items({Id::FileRenamePort, Id::FileRenameBank, Id::FileRenameComp})),
       Sub(Id::FileDelete, Items({Id::FileDeletePort, Id::FileDeleteBank, Id::FileDeleteComp})),
       Sub(Id::FileDesc, Items({Id::FileDescPort, Id::FileDescBank, Id::FileDescComp})), Sep(),
       Item(Id::FilePrint), Item(Id::FilePrinterSetup), Sep(), Item(Id::FileExit)});
}

TMenuEntry EditMenu() {
  return Sub(
      Id::MenuEdit,
      {Item(Id::EditAdd), Item(Id::EditEdit), Item(Id::EditDelete), Item(Id::EditConfirmDelete),
       Sep(), Item(Id::EditCopyFromFile), Item(Id::EditByItem), Sep(),
       Sub(Id::EditSort, Items({Id::EditSortName, Id::EditSortDate, Id::EditSortManual})),
       Item(Id::EditRaise), Item(Id::EditLower), Sep(), Item(Id::EditBalances)});
}

// Submenus may nest: EntriesAssocFiles sits inside EntriesNames, which sits inside this menu.
// Collect recurses, so depth needs no special handling there.
TMenuEntry EntriesMenu() {
  return Sub(
      Id::MenuEntries,
      {Sub(Id::EntriesPortUpdate, Items({Id::EntriesPortPrices, Id::EntriesPEYields})),
       Item(Id::EntriesTransactions), Item(Id::EntriesDividends), Sep(),
       Item(Id::EntriesBankTransactions), Sep(), Item(Id::EntriesCompPrices),
       Item(Id::EntriesPriceAdjustments), Sep(),
       Sub(Id::EntriesNames, {Item(Id::EntriesSecurities), Item(Id::EntriesTypesOfSecurity),
                              Item(Id::EntriesPortCurrency),
                              Sub(Id::EntriesAssocFiles,
                                  Items({Id::EntriesAssocPortFiles, Id::EntriesAssocBankFiles})),
                              Sep(), Item(Id::EntriesBankCategories), Item(Id::EntriesBankCurrency),
                              Sep(), Item(Id::EntriesCompNames)}),
       Sep(),
       Sub(Id::EntriesDownloadLists,
           {Item(Id::EntriesDownloadList1), Item(Id::EntriesDownloadList2),
            Item(Id::EntriesDownloadList3), Item(Id::EntriesDownloadList4),
            Item(Id::EntriesDownloadList5), Sep(), Item(Id::EntriesDownloadPrices)})});
}

TMenuEntry ReportsMenu() {
  return Sub(
      Id::MenuReports,
      {Sub(Id::ReportsPortSummaries, Items({Id::ReportsCurrentSummary, Id::ReportsHistoricSummary,
                                            Id::ReportsAssocFilesSummary})),
       Item(Id::ReportsTransactions), Item(Id::ReportsDividends), Sep(),
       Item(Id::ReportsBankTransactions), Sep(), Item(Id::ReportsCompPrices), Sep(),
       Sub(Id::ReportsNames, {Item(Id::ReportsSecurities), Item(Id::ReportsTypesOfSecurity), Sep(),
                              Item(Id::ReportsBankCategories), Sep(), Item(Id::ReportsCompNames)}),
       Item(Id::ReportsCompaniesList), Sep(), Item(Id::ReportsSpecify), Item(Id::ReportsSave)});
}

// ChartsSpecify gets an empty child list, which makes the same value as Item(Id::ChartsSpecify).
// The entry alone does not show that it is a submenu; only the id can tell.
TMenuEntry ChartsMenu() {
  return Sub(Id::MenuCharts,
             {Sub(Id::ChartsBasic, Items({Id::ChartsPrice, Id::ChartsAverage, Id::ChartsActiveName,
                                          Id::ChartsPortTotal})),
              Sub(Id::ChartsSpecify, {})});
}

TMenuEntry OptionsMenu() {
  return Sub(
      Id::MenuOptions,
      {Sub(Id::OptOperation,
           Items({Id::OptOperDataFolders, Id::OptOperOpenSave, Id::OptOperFileInformation,
                  Id::OptOperDeletionDates, Id::OptOperMisc})),
       Sub(Id::OptPresentation,
           Items({Id::OptPresReportFonts, Id::OptPresReportLayout, Id::OptPresBasicChart,
                  Id::OptPresChartScales, Id::OptPresChartDesign, Id::OptPresMisc})),
       Sub(Id::OptDownload, Items({Id::OptDownSources, Id::OptDownInternet, Id::OptDownMisc})),
       Sub(Id::OptCosts, Items({Id::OptCostTaxRates, Id::OptCostDealingCosts}))});
}

TMenuEntry ToolsMenu() {
  return Sub(
      Id::MenuTools,
      {Sub(Id::ToolsWizards, {Item(Id::ToolsWizardsWelcome),
                              Sub(Id::ToolsSetUpSource, Items({Id::ToolsWizardsCloseService})),
                              Item(Id::ToolsWizardsVirtual)}),
       Sub(Id::ToolsNameChecks,
           {Item(Id::ToolsPortCheck), Item(Id::ToolsCompCheck), Sep(), Item(Id::ToolsPortNoCode),
            Item(Id::ToolsPortNameNoComp), Item(Id::ToolsPortNameNoDown),
            Item(Id::ToolsPortNameNoPrice), Sep(), Item(Id::ToolsCompNoCode),
            Item(Id::ToolsCompDupNames), Item(Id::ToolsCompDupCodes), Item(Id::ToolsCompNameNoDown),
            Item(Id::ToolsCompNameNoPrice)}),
       Sep(), Item(Id::ToolsCalculator)});
}

// The last entry is written out because no helper makes a WindowList. It carries neither id nor
// children, and Collect passes it over, so it adds no command.
TMenuEntry WindowMenu() {
  return Sub(Id::MenuWindow,
             {Item(Id::WindowCascade), Item(Id::WindowTileHorz), Item(Id::WindowTileVert), Sep(),
              Item(Id::WindowClose), Item(Id::WindowCloseAll), Sep(),
              Sub(Id::WindowScreenPosition,
                  Items({Id::WindowScreenLeft, Id::WindowScreenRight, Id::WindowScreenFull})),
              Sep(), TMenuEntry{TMenuEntry::WindowList, {}, {}}});
}

TMenuEntry HelpMenu() {
  return Sub(
      Id::MenuHelp,
      {Item(Id::HelpContents), Item(Id::HelpIndex), Sep(), Item(Id::HelpWelcome),
       Sub(Id::HelpManuals, Items({Id::HelpManualStart, Id::HelpManualUser})),
       Item(Id::HelpWebSite), Sep(), Item(Id::HelpAboutProgram), Item(Id::HelpAboutComputer)});
}

}  // namespace

// The static is built once, on the first call, and lasts until the program ends, so callers may
// keep the reference or pointers into it. The other lists below work the same way.
const std::vector<TMenuEntry>& MainMenuBar() {
  static const Entries menus = {FileMenu(),    EditMenu(),   EntriesMenu(),
                                ReportsMenu(), ChartsMenu(), OptionsMenu(),
                                ToolsMenu(),   WindowMenu(), HelpMenu()};
  return menus;
}

const std::vector<TMenuEntry>& GeneralToolbar() {
  static const Entries bar = {Item(Id::BarNew),
                              Item(Id::BarOpen),
                              Item(Id::BarSave),
                              Sep(),
                              Item(Id::BarPrint),
                              Item(Id::BarDownload),
                              Sep(),
                              Item(Id::BarPortfolio),
                              Item(Id::BarTrans),
                              Item(Id::BarDivi),
                              Item(Id::BarBank),
                              Item(Id::BarPrices),
                              Sep(),
                              Item(Id::BarReports),
                              Item(Id::BarSpecify),
                              Item(Id::BarCharts),
                              Sep(),
                              Item(Id::BarCalculator),
                              Item(Id::BarHelp)};
  return bar;
}

// The order of the pages must match TSpeedBarPageIndex in shell/MainFormView.h, which numbers them
// by position from spPortfolio, 0, to spDownload, 5. A page added or moved here has to be added or
// moved there too.
const std::vector<TSpeedBarPage>& ButtonBarPages() {
  static const std::vector<TSpeedBarPage> pages = {
      {"Portfolio",
       {Item(Id::PagePortOpen), Item(Id::PagePortSave), Sep(), Item(Id::PagePortUpdate),
        Item(Id::PagePortTrans), Item(Id::PagePortDivi), Sep(), Item(Id::PagePortCurrent),
        Item(Id::PagePortHistoric), Item(Id::PagePortTransReport), Item(Id::PagePortDiviReport)}},
      {"P'folio names",
       {Item(Id::PageNamesSecurities), Item(Id::PageNamesTypes), Item(Id::PageNamesAssoc), Sep(),
        Item(Id::PageNamesSecuritiesReport), Item(Id::PageNamesTypesReport),
        Item(Id::PageNamesAssocReport)}},
      {"Bank",
       {Item(Id::PageBankOpen), Item(Id::PageBankSave), Sep(), Item(Id::PageBankTrans),
        Item(Id::PageBankCategories), Sep(), Item(Id::PageBankTransReport),
        Item(Id::PageBankCategoriesReport)}},
      {"Companies",
       {Item(Id::PageCompOpen), Item(Id::PageCompSave), Sep(), Item(Id::PageCompPrices),
        Item(Id::PageCompNames), Item(Id::PageCompAdjust), Sep(), Item(Id::PageCompPricesReport),
        Item(Id::PageCompNamesReport)}},
      {"Charts", {Item(Id::PageChartsPrice), Item(Id::PageChartsAverage)}},
      {"Download",
       {Item(Id::PageDownList1), Item(Id::PageDownList2), Item(Id::PageDownList3),
        Item(Id::PageDownList4), Item(Id::PageDownList5), Sep(), Item(Id::PageDownSetUpClose)}},
  };
  return pages;
}

// The ten entries fill two rows of five. A blank counts as a place: without it the buttons after
// it would move up by one.
const std::vector<TMenuEntry>& ToolbarLeft() {
  // The places of the WatchDog, Web, Email and Notes buttons stay blank.
  static const Entries bar = {Item(Id::LeftHelp),  Item(Id::LeftPrint),   Blank(), Blank(),
                              Item(Id::LeftClose), Item(Id::LeftNew),     Blank(), Blank(),
                              Item(Id::LeftCalc),  Item(Id::LeftCloseAll)};
  return bar;
}

// The New, Open and Save rows have popup ids of their own, but their items are the File menu's:
// FileNewPort, for one, stands in both places. A change in NewItems, OpenItems or SaveItems
// reaches both.
const std::vector<TMenuEntry>& MainPopupMenu() {
  static const Entries popup = {Sub(Id::PopupNew, NewItems()), Sub(Id::PopupOpen, OpenItems()),
                                Sub(Id::PopupSave, SaveItems()), Sep(),
                                Item(Id::PopupDownloadPrices)};
  return popup;
}

const std::vector<TMenuEntry>& ToolbarPopupMenu() {
  static const Entries popup = Items({Id::ToolbarSingle, Id::ToolbarTabbed});
  return popup;
}

const std::vector<TMenuEntry>& FileBarPopupMenu() {
  static const Entries popup =
      Items({Id::FileBarNoShow, Id::FileBarAbove, Id::FileBarBelow, Id::FileBarBottom});
  return popup;
}

// The list has one entry, the button itself; its six items are that entry's Children.
const std::vector<TMenuEntry>& ActiveNameMenu() {
  static const Entries menu = {
      Sub(Id::ActiveNameMenu,
          Items({Id::ActiveNameSecurities, Id::ActiveNameTransReport, Id::ActiveNameDiviReport,
                 Id::ActiveNameCompPrices, Id::ActiveNameCompNames, Id::ActiveNamePlotChart}))};
  return menu;
}

const std::vector<TMenuEntry>& NamePopupMenu() {
  static const Entries popup = Items({Id::NamePopupPlotChart, Id::NamePopupOpenComp});
  return popup;
}

const std::vector<TMenuEntry>& ChartNavBar() {
  static const Entries bar = Items(
      {Id::ChartPrevFile, Id::ChartPrevName, Id::ChartNextName, Id::ChartNextFile, Id::ChartPause});
  return bar;
}

// The pointers lead to statics, so they outlive the returned vector. A new menu or bar has to be
// entered here, or its rows will be missing from MainWindowCommands.
std::vector<const std::vector<TMenuEntry>*> MainWindowLists() {
  std::vector<const std::vector<TMenuEntry>*> lists = {
      &MainMenuBar(),    &GeneralToolbar(),   &ToolbarLeft(),
      &MainPopupMenu(),  &ToolbarPopupMenu(), &FileBarPopupMenu(),
      &ActiveNameMenu(), &NamePopupMenu(),    &ChartNavBar()};
  // page must be a reference, since the address of a copy's Items would dangle after each step.
  // The six pages bring the nine lists above to fifteen.
  for (const TSpeedBarPage& page : ButtonBarPages()) lists.push_back(&page.Items);
  return lists;
}

namespace {

// Walks the tree depth first, adding a submenu's own id before those of its items. ids is not
// cleared, so successive calls share one result and one check for repeats. MainPopupMenu alone
// gives 13 ids: three submenu rows with three items each, and PopupDownloadPrices.
void Collect(const Entries& entries, std::vector<TCommandId>& ids) {
  for (const TMenuEntry& entry : entries) {
    if (entry.Kind != TMenuEntry::Command) continue;
    // The search through ids keeps the order of first appearance, which sorting to drop repeats
    // would lose.
    if (std::find(ids.begin(), ids.end(), entry.Id) == ids.end()) ids.push_back(entry.Id);
    // The descent does not depend on the check above: a submenu row met a second time may still
    // hold items that are new.
    Collect(entry.Children, ids);
  }
}

}  // namespace

// Starts from an empty list, so repeats are dropped within these entries only.
std::vector<TCommandId> CommandsOf(const std::vector<TMenuEntry>& entries) {
  std::vector<TCommandId> ids;
  Collect(entries, ids);
  return ids;
}

// One ids vector runs through all the lists, so a row they share comes out once. The menu bar goes
// first; when MainPopupMenu is reached, its nine kind items are already there and only its three
// submenu rows and PopupDownloadPrices are added.
std::vector<TCommandId> MainWindowCommands() {
  std::vector<TCommandId> ids;
  for (const auto* list : MainWindowLists()) Collect(*list, ids);
  return ids;
}

}  // namespace tw
