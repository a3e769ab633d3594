/*
 * Carries the presenter's decisions to the window's widgets and answers its questions from the
 * program's global records. It keeps nothing but the reference to the window: setters go to the
 * bars, panels and shared actions, and getters read afresh on each call, so a changed setting or
 * file shows at the next question. Enabled and ticked states go through the window, which
 * remembers them, and not straight to the actions. The bars and panels must be built before the
 * presenter first calls, as their pointers are mostly used unchecked.
 */
#include "shell/ui/MainWindowState.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "base/CurrentFile.h"
#include "base/Globals.h"
#include "base/ui/Cp1252.h"
#include "data/PortfolioLookups.h"
#include "services/GenSwitch.h"
#include "settings/MasterFiles.h"
#include "settings/OptPresentation.h"
#include "shell/ui/FileBar.h"
#include "shell/ui/FilePanel.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/SpeedBar.h"
#include "shell/ui/StatusPanels.h"

namespace tw {

namespace {

// The speed bar shows the three document kinds; the file bar too.
TFilePanel* PanelOf(const MainWindow& window, TFilePanels panels, int kind) {
  // Anything but FileBar means the speed bar. ShowFileEntry and ShowFileMark pass over a kind for
  // which this gives null.
  return panels == TFilePanels::FileBar ? window.FileBar()->Panel(kind)
                                        : window.SpeedBar()->FileNames(kind);
}

}  // namespace

// All three measures come from the status panels, the window's width included.
int TMainWindowState::LogicalDpi() const { return window_.StatusPanels()->LogicalDpi(); }
int TMainWindowState::StatusBarWidth() const { return window_.StatusPanels()->StatusBarWidth(); }
int TMainWindowState::WindowWidth() const { return window_.StatusPanels()->WindowWidth(); }

void TMainWindowState::SetStatusText(int panel, const std::string& text) {
  window_.StatusPanels()->SetStatusText(panel, text);
}

void TMainWindowState::SetStatusHint(int panel, const std::string& hint) {
  window_.StatusPanels()->SetStatusHint(panel, hint);
}

void TMainWindowState::SetStatusWidths(const TStatusWidths& widths) {
  window_.StatusPanels()->SetStatusWidths(widths);
}

void TMainWindowState::ShowChartNavBar(bool visible) {
  window_.StatusPanels()->ShowChartNavBar(visible);
}

void TMainWindowState::ShowHintTips(bool on) { window_.ShowHintTips(on); }

int TMainWindowState::FileBoxHeight() const {
  // The size hint gives a height even while the file bar is hidden and not yet laid out.
  return window_.FileBar()->Panel(fkPortfolio)->NameBox()->sizeHint().height();
}

void TMainWindowState::ShowFileEntry(TFilePanels panels, int kind, const TFileEntry& entry) {
  TFilePanel* panel = PanelOf(window_, panels, kind);
  if (!panel) return;
  panel->ShowEntry(FromCp1252(entry.Text), FromCp1252(entry.Hint));
  panel->ShowModified(entry.Modified);
  panel->ShowLocked(entry.Locked);
}

void TMainWindowState::ShowFileMark(TFilePanels panels, int kind, TFileMark mark, bool on) {
  TFilePanel* panel = PanelOf(window_, panels, kind);
  if (!panel) return;
  // Every mark other than Modified is shown as the lock.
  if (mark == TFileMark::Modified)
    panel->ShowModified(on);
  else
    panel->ShowLocked(on);
}

// The frame holds the single bar, the speed bar and the document area;
// the file bar goes above both bars, between them and the documents, or
// below the documents. Either tool-bar style keeps it where it was put.
void TMainWindowState::PlaceFileBar(const TFileBarPlacement& placement) {
  QVBoxLayout* frame = window_.FrameLayout();
  TFileBar* bar = window_.FileBar();
  // With the file bar out, the layout holds the single bar at 0, the speed bar at 1 and the
  // document area at 2, which the indexes below count on. On the first call the bar is not in the
  // layout yet.
  frame->removeWidget(bar);
  switch (placement.Place) {
    case TFileBarPlacement::AboveToolbars:
      frame->insertWidget(0, bar);
      break;
    case TFileBarPlacement::BelowToolbars:
      // Index 2 is the document area's place, so that area moves to 3. A hidden bar keeps its
      // index, so this holds whichever tool bar is showing.
      frame->insertWidget(2, bar);
      break;
    case TFileBarPlacement::Bottom:
      frame->addWidget(bar);
      break;
  }
  bar->Arrange(placement);
}

void TMainWindowState::ShowFileBar(bool visible) { window_.FileBar()->setVisible(visible); }
void TMainWindowState::ShowSpeedBar(bool visible) { window_.SpeedBar()->setVisible(visible); }
void TMainWindowState::ShowSingleBar(bool visible) { window_.SingleBar()->setVisible(visible); }

void TMainWindowState::ShowSpeedBarPage(int page) {
  QTabWidget* pages = window_.SpeedBar()->Pages();
  // The window connects currentChanged to the presenter's SpeedBarPageChanged. Blocking it keeps a
  // page chosen by the presenter from coming back as if the user had turned to it; the page itself
  // still changes.
  const QSignalBlocker quiet(pages);
  pages->setCurrentIndex(page);
}

// Lime while busy, the colour of a button's face otherwise; at once, as
// the program may not return to the event loop for a while.
void TMainWindowState::SetBusyLamp(bool busy) {
  QWidget* lamp = window_.BusyLamp();
  // Starting from the application's palette, not the lamp's own, keeps the lime of an earlier call
  // from being carried over.
  QPalette colours = QApplication::palette(lamp);
  colours.setColor(lamp->backgroundRole(),
                   busy ? QColor(0, 255, 0) : colours.color(QPalette::Button));
  // A plain child widget does not fill its background by itself, so without this the colour would
  // not show.
  lamp->setAutoFillBackground(true);
  lamp->setPalette(colours);
  lamp->repaint();
}

// The set is half of the answer: an action is enabled when its row is allowed here and the
// dispatcher also has the command available.
void TMainWindowState::ApplyEnabled(const TCommandSet& allowed) { window_.ApplyEnabled(allowed); }

void TMainWindowState::FollowActiveForm() { window_.FollowActiveForm(); }

void TMainWindowState::SetCommandVisible(TCommandId id, bool visible) {
  window_.Action(id)->setVisible(visible);
}

void TMainWindowState::SetCommandCaption(TCommandId id, const std::string& caption) {
  window_.Action(id)->setText(FromCp1252(caption));
}

void TMainWindowState::SetCommandHint(TCommandId id, const std::string& hint) {
  // The status tip is sent to the window as the pointer reaches the item; the tool tip is the text
  // for the pop-up beside a button.
  window_.Action(id)->setStatusTip(FromCp1252(hint));
  window_.Action(id)->setToolTip(FromCp1252(hint));
}

void TMainWindowState::SetCommandHelpContext(TCommandId id, int helpContext) {
  window_.Action(id)->setProperty("helpContext", helpContext);
}

// Pause's tick also decides what the chart navigation does next, so the
// dispatcher keeps it, with AutoPlot's.
void TMainWindowState::SetCommandChecked(TCommandId id, bool checked) {
  if (id == TCommandId::ChartPause) window_.Commands().SetPauseTicked(checked);
  window_.SetTicked(id, checked);
}

void TMainWindowState::SetAutoPlotTicked(bool ticked) {
  // Goes to the dispatcher alone; the window's own set of ticked rows is not touched here.
  window_.Commands().SetAutoPlotTicked(ticked);
}

TFileFacts TMainWindowState::File(int kind) const {
  const TCurrentFile& file = Current(kind);
  // Filled by position, so the order must follow the members of TFileFacts.
  return {file.Loaded, file.Saved, file.Locked, file.Name, file.Description};
}

bool TMainWindowState::PortfolioKeepsTotal() const { return HasPortfolioTotal(); }

int TMainWindowState::ChildWindowCount() const {
  // Minimised windows count too.
  return static_cast<int>(window_.mdiArea()->subWindowList().size());
}

bool TMainWindowState::Closing() const { return GenSwitch().Closing; }

TSourceFacts TMainWindowState::Sources() const {
  TSourceFacts facts;
  // The sources are numbered from 1 but the names are appended from the front, so source n is at
  // position n - 1. With three sources and CurrentSource 2, Current is 2 and its name is at
  // position 1.
  for (int n = 1; n <= MasterFiles.Count; ++n) facts.Names.push_back(MasterFiles.Sources[n].Name);
  facts.Current = MasterFiles.CurrentSource;
  // The range is tested before the table is read: with three sources, a current source of 0 or 4
  // gives false without indexing it.
  facts.CurrentUpdatesAutomatically = facts.Current >= 1 && facts.Current <= MasterFiles.Count &&
                                      MasterFiles.Sources[facts.Current].Method == dmInternet;
  return facts;
}

int TMainWindowState::FileBarSetting() const { return MiscPres.FileBar; }
bool TMainWindowState::HintsAsTips() const { return MiscPres.Hint; }

TActiveName TMainWindowState::ActiveName() const {
  return {CurrentSecurity.Name, CurrentSecurity.Code, CurrentSecurity.PortfolioFile,
          CurrentSecurity.CompaniesFile};
}

void TMainWindowState::SetActiveName(const TActiveName& name) {
  // The four parts are replaced together, so a new name is not left with the files of the one
  // before.
  CurrentSecurity = {name.Name, name.Code, name.PortfolioFile, name.CompaniesFile};
}

// Captions have no narrower call of their own: this makes the same call as RefreshWindowsOfKind.
void TMainWindowState::RefreshCaptions(int kind) { GenSwitch().Files.RefreshWindowsOfKind(kind); }
void TMainWindowState::RefreshWindowsOfKind(int kind) {
  GenSwitch().Files.RefreshWindowsOfKind(kind);
}
void TMainWindowState::ReleaseWindowsOfKind(int kind) {
  GenSwitch().Windows.ReleaseWindowsOfKind(kind);
}
void TMainWindowState::NoteActiveWindow() { GenSwitch().Windows.NoteActiveWindow(); }

}  // namespace tw
