/*
 * Translates program state into calls on the view, which keeps the decisions out of the window
 * code. Operations read facts from the program and set texts, marks and hints directly; those that
 * affect which commands are enabled change their part of the shared inputs_ and call ApplyRules,
 * which works from all inputs together. The page and file-bar position last applied are
 * remembered, so that a repeated request can return early. Some operations finish through others:
 * SetActiveName through EnableActiveNameItems, ShowKindToolbarPage through SpeedBarPageChanged.
 */
#include "shell/MainFormPresenter.h"

#include <algorithm>
#include <string_view>

#include "base/FileKinds.h"
#include "base/TextCompare.h"
#include "base/TextHelpers.h"
#include "settings/MasterFiles.h"

namespace tw {

namespace {

using Id = TCommandId;

constexpr std::size_t kActiveNameLength = 24;
constexpr std::size_t kActiveCodeLength = 16;
// Must match the lengths of kPageLists and kMenuLists, which UpdateDownloadListItems indexes with
// n - 1 for n up to this value.
constexpr int kListedSources = 5;

// The kinds with file panels in this edition.
constexpr int kPanelKinds[] = {fkPortfolio, fkCompanies, fkBank};

// The help of the left Help button for each speed-bar page.
constexpr int kPageHelpContexts[] = {9380, 9380, 9950, 9760, 5110, 3420};

const Id kPageLists[] = {Id::PageDownList1, Id::PageDownList2, Id::PageDownList3, Id::PageDownList4,
                         Id::PageDownList5};
const Id kMenuLists[] = {Id::EntriesDownloadList1, Id::EntriesDownloadList2,
                         Id::EntriesDownloadList3, Id::EntriesDownloadList4,
                         Id::EntriesDownloadList5};

// The name as stored: up to its first tab, then at most 24 characters.
std::string StoredName(const std::string& name) {
  // Without a tab, find gives npos, the largest value, so the minimum is 24; "Abc\tX" has its tab
  // at 3 and gives "Abc".
  return name.substr(0, std::min(name.find('\t'), kActiveNameLength));
}

bool IsMakerService(const std::string& name) {
  return SameText(name, kMakerCloseSourceName) || SameText(name, kMakerOchlvSourceName);
}

}  // namespace

// Status is declared before view_ and so is built first; it takes the parameter view because the
// member is not yet bound at that point.
TMainFormPresenter::TMainFormPresenter(TMainFormView& view, TMainFormProgram& program)
    : Status(view), view_(view), program_(program) {}

// Goes beyond the display: ClearActiveName also empties the program's active name and applies the
// command rules again.
void TMainFormPresenter::ResetStatusBar() {
  Status.ClearCountPanels();
  ClearActiveName();
  Status.LayoutStatusBar();
}

void TMainFormPresenter::ApplicationHint(const std::string& hint) {
  Status.ApplicationHint(hint, program_.HintsAsTips());
}

void TMainFormPresenter::StatusBarMouseMove(int x) { Status.MouseMove(x, program_.HintsAsTips()); }

void TMainFormPresenter::MarkFileModified(int kind) {
  if (IsDocumentKind(kind)) {
    view_.ShowFileMark(TFilePanels::SpeedBar, kind, TFileMark::Modified,
                       !program_.File(kind).Saved);
    program_.RefreshCaptions(kind);
  }
  // The file-bar marks are renewed for all the panel kinds whatever kind was passed, so a kind
  // without a panel still brings them up to date.
  for (int each : kPanelKinds)
    view_.ShowFileMark(TFilePanels::FileBar, each, TFileMark::Modified, !program_.File(each).Saved);
}

void TMainFormPresenter::ShowFileState(int kind) {
  if (IsDocumentKind(kind)) {
    const TFileEntry entry = FileEntryOf(kind);
    view_.ShowFileEntry(TFilePanels::FileBar, kind, entry);
    view_.ShowFileEntry(TFilePanels::SpeedBar, kind, entry);
  }
  // Outside the check on purpose of reach: windows are refreshed even for a kind that has no file
  // panels.
  program_.RefreshWindowsOfKind(kind);
}

void TMainFormPresenter::ShowFileBarEntry(int kind) {
  if (IsDocumentKind(kind)) view_.ShowFileEntry(TFilePanels::FileBar, kind, FileEntryOf(kind));
}

void TMainFormPresenter::ShowFileLocked(bool locked, int kind) {
  if (!IsDocumentKind(kind)) return;
  view_.ShowFileMark(TFilePanels::FileBar, kind, TFileMark::Locked, locked);
  view_.ShowFileMark(TFilePanels::SpeedBar, kind, TFileMark::Locked, locked);
}

// Builds one panel's content from the program's facts. A loaded file "Main" without a description
// gives the text " Main" and the hint "Main: -"; with nothing loaded the text is " -".
TFileEntry TMainFormPresenter::FileEntryOf(int kind) const {
  const TFileFacts file = program_.File(kind);
  TFileEntry entry;
  if (file.Loaded) {
    entry.Text = " " + file.Name;
    entry.Hint = file.Name + ": " + (file.Description.empty() ? "-" : file.Description);
  } else {
    entry.Text = " -";
    entry.Hint = "No " + std::string(FolderKindName(kind)) + " file loaded";
  }
  entry.Modified = !file.Saved;
  entry.Locked = file.Locked;
  return entry;
}

void TMainFormPresenter::EnableMenusByFiles() {
  // Walks the kind numbers from fkPortfolio to fkClub, a wider range than kPanelKinds, and uses
  // each as the index into Loaded.
  for (int kind = fkPortfolio; kind <= fkClub; ++kind)
    inputs_.Loaded[kind] = program_.File(kind).Loaded;
  // The total is asked for only when a Portfolio is loaded; the index test below is guarded by its
  // own file in the same way.
  inputs_.PortfolioTotal = inputs_.Loaded[fkPortfolio] && program_.PortfolioKeepsTotal();
  inputs_.CompaniesIndex =
      inputs_.Loaded[fkCompanies] && IsIndexCompaniesFile(program_.File(fkCompanies).Name);
  ApplyRules();
  // Comes after ApplyRules, so the commands already reflect the missing files when the windows are
  // released.
  for (int kind : kPanelKinds)
    if (!inputs_.Loaded[kind]) program_.ReleaseWindowsOfKind(kind);
}

void TMainFormPresenter::EnablePrintItems(bool on) {
  inputs_.PrintEnabled = on;
  ApplyRules();
}

void TMainFormPresenter::EnableSpecifyItems(bool on, int helpContext) {
  inputs_.SpecifyEnabled = on;
  ApplyRules();
  view_.SetCommandHelpContext(Id::ReportsSpecify, helpContext);
  view_.SetCommandHelpContext(Id::BarSpecify, helpContext);
}

void TMainFormPresenter::SetActiveName(const std::string& name, const std::string& code, int kind) {
  // Read before the new name is stored; later it would be the new name itself, and the change test
  // below would find no difference.
  const std::string before = program_.ActiveName().Name;
  TActiveName active;
  active.Name = StoredName(name);
  active.Code = code.substr(0, kActiveCodeLength);
  // Only the file of the given kind is recorded. For a kind that is neither of these two, both
  // file names keep their defaults.
  if (kind == fkPortfolio) active.PortfolioFile = program_.File(fkPortfolio).Name;
  if (kind == fkCompanies) active.CompaniesFile = program_.File(fkCompanies).Name;
  // Has to precede EnableActiveNameItems, which reads the name back from the program for the
  // menu's hint.
  program_.SetActiveName(active);
  if (active.Name != before)
    Status.ShowActiveName(
        DoubleAmpersands(active.Name),
        active.Name.empty() ? "" : "Active name: " + active.Name + " [" + active.Code + "]");
  // Every item for the active name acts on it whether or not a Companies
  // file holds it, so only having a name counts.
  EnableActiveNameItems(active.Name.empty() ? 0 : 1);
}

void TMainFormPresenter::EnableActiveNameItems(int state) {
  // Zero and negative states both count as having no active name.
  inputs_.ActiveName = state > 0;
  ApplyRules();
  view_.SetCommandHint(
      Id::ActiveNameMenu,
      inputs_.ActiveName ? "Actions for active name [" + program_.ActiveName().Name + "]" : "");
}

void TMainFormPresenter::ClearActiveName() {
  program_.SetActiveName({});
  Status.ShowActiveName("", "");
  EnableActiveNameItems(0);
}

void TMainFormPresenter::PlaceFileBar(int position) {
  // The remembered position starts at -1, so a first call with 0, the hidden bar, is still carried
  // out.
  if (position == fileBarPosition_) return;
  fileBarPosition_ = position;
  // The tw:: is needed: inside the class the plain name finds this method, which hides the
  // namespace function that computes the placement.
  const TFileBarPlacement placement =
      tw::PlaceFileBar(position, view_.LogicalDpi(), view_.FileBoxHeight());
  view_.PlaceFileBar(placement);
  view_.ShowFileBar(placement.Visible);
}

// The file bar stays where the user put it under either style: the
// speed bar names the files too, but a bar chosen to show still shows.
void TMainFormPresenter::SetToolbarStyle(int style) {
  const bool tabbed = style == 1;
  view_.ShowSpeedBar(tabbed);
  view_.ShowSingleBar(!tabbed);
  // Visibility comes from the setting, not from fileBarPosition_, which is still -1 until
  // PlaceFileBar has run.
  view_.ShowFileBar(FileBarPosition(program_.FileBarSetting()) != 0);
  view_.SetCommandChecked(Id::ToolbarTabbed, tabbed);
  view_.SetCommandChecked(Id::ToolbarSingle, !tabbed);
}

void TMainFormPresenter::SetBusyLamp(bool busy) { view_.SetBusyLamp(busy); }

void TMainFormPresenter::ShowKindToolbarPage(int kind) {
  int page;
  switch (kind) {
    case fkPortfolio:
      if (page_ == spPortfolioNames) return;
      page = spPortfolio;
      break;
    case fkCompanies:
      page = spCompanies;
      break;
    case fkBank:
      page = spBank;
      break;
    case fkScreen:  // chart screens: the charts
      page = spCharts;
      break;
    default:
      return;
  }
  // Staying on the same page also spares the Bank panel and window refresh that
  // SpeedBarPageChanged brings.
  if (page == page_) return;
  view_.ShowSpeedBarPage(page);
  // This call records the new page in page_; without it the next request would be compared with
  // the old one.
  SpeedBarPageChanged(page);
}

void TMainFormPresenter::SpeedBarPageChanged(int page) {
  page_ = page;
  // The third file panel would show the Tips file on the Tips page; this
  // edition has none, so it shows the Bank file again.
  ShowFileState(fkBank);
  SetPageHelpContext(page);
}

void TMainFormPresenter::SetPageHelpContext(int page) {
  // A page outside the table keeps the previous help context. With six entries, page 2 gives 9950
  // and page 6 returns here.
  if (page < 0 || page >= static_cast<int>(std::size(kPageHelpContexts))) return;
  pageHelpContext_ = kPageHelpContexts[page];
  view_.SetCommandHelpContext(Id::LeftHelp, pageHelpContext_);
}

void TMainFormPresenter::SetKindHelpContexts(int kind) {
  int context;
  switch (kind) {
    case fkPortfolio:
      context = 9720;
      break;
    case fkCompanies:
      context = 9890;
      break;
    case fkBank:
      context = 10050;
      break;
    case fkIndex:
      context = 3950;
      break;
    default:
      // A kind not listed leaves the button with the help context it had.
      return;
  }
  view_.SetCommandHelpContext(Id::BarReports, context);
}

void TMainFormPresenter::ActiveFormChange() {
  if (program_.Closing()) return;
  program_.NoteActiveWindow();
  view_.FollowActiveForm();
  // Asks Closing again inside, because it can also be called on its own.
  EnableWindowItems();
  // A window clears the status bar when it is activated, not when it goes:
  // after the last one nothing else would.
  if (program_.ChildWindowCount() == 0) ResetStatusBar();
}

void TMainFormPresenter::EnableWindowItems() {
  if (program_.Closing()) return;
  inputs_.ChildWindows = program_.ChildWindowCount() > 0;
  ApplyRules();
}

void TMainFormPresenter::UpdateDownloadListItems() {
  const TSourceFacts sources = program_.Sources();
  // Sources past the fifth get no button. With two sources, n = 3 to 5 receive empty captions and
  // are hidden, which clears what a longer list left there.
  const int count = std::min(static_cast<int>(sources.Names.size()), kListedSources);
  for (int n = 1; n <= kListedSources; ++n) {
    const std::string name = n <= count ? sources.Names[n - 1] : std::string();
    // A lone ampersand in a caption marks a shortcut letter, so "A&B" is passed as "A&&B"; the
    // hint below takes the name undoubled.
    const std::string caption = DoubleAmpersands(name);
    for (Id id : {kPageLists[n - 1], kMenuLists[n - 1]}) {
      view_.SetCommandCaption(id, caption);
      view_.SetCommandVisible(id, n <= count);
    }
    view_.SetCommandHint(kPageLists[n - 1],
                         "Update: " + name + " to download list to Portfolio/Companies files");
  }
  inputs_.SourceCount = count;
  ApplyRules();
  // Looks through the full list of names, including those beyond the five that get buttons; one
  // match is enough to hide the command.
  view_.SetCommandVisible(Id::PageDownSetUpClose,
                          std::none_of(sources.Names.begin(), sources.Names.end(), IsMakerService));
}

void TMainFormPresenter::UpdateDownloadItems() {
  const TSourceFacts sources = program_.Sources();
  inputs_.CurrentSource = sources.Current;
  ApplyRules();
  view_.SetCommandHint(Id::BarDownload,
                       sources.CurrentUpdatesAutomatically
                           ? "Automatically download prices; update Portfolio/Companies files"
                           : "Update Portfolio/Companies files");
}

void TMainFormPresenter::CheckAutoPlotItem(bool on) { view_.SetAutoPlotTicked(on); }

void TMainFormPresenter::CheckPauseItem(bool on) { view_.SetCommandChecked(Id::ChartPause, on); }

void TMainFormPresenter::SetChartNavHints(const std::array<std::string, 6>& hints) {
  // The sixth, AutoPlot's, has no button in this edition.
  const Id buttons[] = {Id::ChartPrevFile, Id::ChartPrevName, Id::ChartNextName, Id::ChartNextFile,
                        Id::ChartPause};
  // Pairs by position: hints[0] goes to ChartPrevFile and hints[4] to ChartPause, so the order of
  // buttons must follow that of the hints.
  for (std::size_t i = 0; i < std::size(buttons); ++i) view_.SetCommandHint(buttons[i], hints[i]);
}

void TMainFormPresenter::ShowChartBar() { view_.ShowChartNavBar(true); }

// The view receives a fresh result for the complete inputs_ each time; an input that no operation
// has set yet counts with its initial value.
void TMainFormPresenter::ApplyRules() { view_.ApplyEnabled(AllowedCommands(inputs_)); }

}  // namespace tw
