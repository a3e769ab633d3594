/*
 * Stands in for the two interfaces the main form presenter works between, so that its tests need
 * neither a window nor loaded files. A test sets the public fields, calls the presenter and reads
 * the fields back. Setters overwrite the last value, while calls and followUps grow until a test
 * empties them. Getters leave no entry in either log, so counting calls counts changes sent to the
 * window and not questions asked of it.
 */
#pragma once
// A main window that keeps what its presenter told it last, and a program
// whose state the test sets, recording the follow-ups asked of it.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "shell/MainFormProgram.h"
#include "shell/MainFormView.h"

namespace tw::test {

class FakeMainFormView : public TMainFormView {
 public:
  // These four are inputs: the presenter reads them through the getters below, and a test may
  // change them before a call.
  int dpi = 96;
  int statusWidth = 800;
  int windowWidth = 820;
  int boxHeight = 17;

  // What is shown.
  std::map<int, std::string> texts;
  // Reading a map here with [] adds a default value for a missing key, so "never set" then looks
  // like empty or false. Use count or find where that difference matters.
  std::map<int, std::string> hints;
  TStatusWidths widths{};
  bool chartNavBar = true;
  bool hintTips = true;
  // Keyed by panel group and file kind together, since the file bar and the speed bar can show
  // different states of one kind.
  std::map<std::pair<TFilePanels, int>, TFileEntry> entries;
  // Marks have maps of their own because ShowFileMark can arrive for a kind whose entry was not
  // shown yet.
  std::map<std::pair<TFilePanels, int>, bool> modified;
  std::map<std::pair<TFilePanels, int>, bool> locked;
  TFileBarPlacement placement;
  bool fileBar = false, speedBar = false, singleBar = false;
  // Stays -1 until a page is asked for.
  int page = -1;
  bool busy = false;
  // Replaced as a whole by ApplyEnabled, so it holds just what the latest set allows.
  TCommandSet allowed;
  std::map<TCommandId, bool> visible;
  std::map<TCommandId, std::string> captions;
  std::map<TCommandId, std::string> commandHints;
  std::map<TCommandId, int> helpContexts;
  std::map<TCommandId, bool> checked;
  bool autoPlot = false;
  // Every call, by name, in order.
  std::vector<std::string> calls;

  // The entry as the file bar shows it, its marks included.
  TFileEntry FileBarEntry(int kind) const { return Entry(TFilePanels::FileBar, kind); }
  TFileEntry SpeedBarEntry(int kind) const { return Entry(TFilePanels::SpeedBar, kind); }
  // The set is indexed by the command's numeric value.
  bool Allowed(TCommandId id) const { return allowed[static_cast<int>(id)]; }

  int LogicalDpi() const override { return dpi; }
  int StatusBarWidth() const override { return statusWidth; }
  int WindowWidth() const override { return windowWidth; }
  void SetStatusText(int panel, const std::string& text) override {
    Call("SetStatusText");
    texts[panel] = text;
  }
  void SetStatusHint(int panel, const std::string& hint) override {
    Call("SetStatusHint");
    hints[panel] = hint;
  }
  void SetStatusWidths(const TStatusWidths& w) override {
    Call("SetStatusWidths");
    widths = w;
  }
  void ShowChartNavBar(bool on) override {
    Call("ShowChartNavBar");
    chartNavBar = on;
  }
  void ShowHintTips(bool on) override {
    Call("ShowHintTips");
    hintTips = on;
  }

  int FileBoxHeight() const override { return boxHeight; }
  // The entry's own flags overwrite the stored marks; otherwise a mark from an earlier
  // ShowFileMark would outlive the newer entry.
  void ShowFileEntry(TFilePanels panels, int kind, const TFileEntry& entry) override {
    Call("ShowFileEntry");
    entries[{panels, kind}] = entry;
    modified[{panels, kind}] = entry.Modified;
    locked[{panels, kind}] = entry.Locked;
  }
  // A mark other than Modified lands in locked. The stored entry is left alone, and Entry puts the
  // two together.
  void ShowFileMark(TFilePanels panels, int kind, TFileMark mark, bool on) override {
    Call("ShowFileMark");
    (mark == TFileMark::Modified ? modified : locked)[{panels, kind}] = on;
  }
  void PlaceFileBar(const TFileBarPlacement& p) override {
    Call("PlaceFileBar");
    placement = p;
  }
  void ShowFileBar(bool on) override {
    Call("ShowFileBar");
    fileBar = on;
  }
  void ShowSpeedBar(bool on) override {
    Call("ShowSpeedBar");
    speedBar = on;
  }
  void ShowSingleBar(bool on) override {
    Call("ShowSingleBar");
    singleBar = on;
  }
  void ShowSpeedBarPage(int p) override {
    Call("ShowSpeedBarPage");
    page = p;
  }
  void SetBusyLamp(bool on) override {
    Call("SetBusyLamp");
    busy = on;
  }
  void FollowActiveForm() override { Call("FollowActiveForm"); }
  void ApplyEnabled(const TCommandSet& set) override {
    Call("ApplyEnabled");
    allowed = set;
  }
  void SetCommandVisible(TCommandId id, bool on) override {
    Call("SetCommandVisible");
    visible[id] = on;
  }
  void SetCommandCaption(TCommandId id, const std::string& caption) override {
    Call("SetCommandCaption");
    captions[id] = caption;
  }
  void SetCommandHint(TCommandId id, const std::string& hint) override {
    Call("SetCommandHint");
    commandHints[id] = hint;
  }
  void SetCommandHelpContext(TCommandId id, int context) override {
    Call("SetCommandHelpContext");
    helpContexts[id] = context;
  }
  void SetCommandChecked(TCommandId id, bool on) override {
    Call("SetCommandChecked");
    checked[id] = on;
  }
  void SetAutoPlotTicked(bool on) override {
    Call("SetAutoPlotTicked");
    autoPlot = on;
  }

 private:
  void Call(const char* name) { calls.emplace_back(name); }
  // Starts from the stored entry, or a default one, and lays the latest marks over it. An entry
  // shown with Modified false and then marked modified reads back as true; a kind that was merely
  // locked reads back with default text and Locked true. It uses find, so looking adds no keys and
  // the maps' sizes stay meaningful.
  TFileEntry Entry(TFilePanels panels, int kind) const {
    TFileEntry entry;
    if (auto shown = entries.find({panels, kind}); shown != entries.end()) entry = shown->second;
    if (auto mark = modified.find({panels, kind}); mark != modified.end())
      entry.Modified = mark->second;
    if (auto mark = locked.find({panels, kind}); mark != locked.end()) entry.Locked = mark->second;
    return entry;
  }
};

class FakeMainFormProgram : public TMainFormProgram {
 public:
  std::map<int, TFileFacts> files;
  bool portfolioTotal = false;
  int childWindows = 0;
  bool closing = false;
  TSourceFacts sources;
  int fileBarSetting = 0;
  bool hintsAsTips = true;
  TActiveName activeName;
  // The follow-ups asked, as "Call(kind)".
  std::vector<std::string> followUps;

  // A kind the test did not set counts as not loaded, saved and unlocked, with "-" for its name.
  TFileFacts File(int kind) const override {
    const auto file = files.find(kind);
    return file == files.end() ? TFileFacts{false, true, false, "-", ""} : file->second;
  }
  bool PortfolioKeepsTotal() const override { return portfolioTotal; }
  int ChildWindowCount() const override { return childWindows; }
  bool Closing() const override { return closing; }
  TSourceFacts Sources() const override { return sources; }
  int FileBarSetting() const override { return fileBarSetting; }
  bool HintsAsTips() const override { return hintsAsTips; }
  TActiveName ActiveName() const override { return activeName; }
  // Stored where ActiveName reads it, so what the presenter sets is what it gets when it asks
  // again.
  void SetActiveName(const TActiveName& name) override { activeName = name; }
  void RefreshCaptions(int kind) override { FollowUp("RefreshCaptions", kind); }
  void RefreshWindowsOfKind(int kind) override { FollowUp("RefreshWindowsOfKind", kind); }
  void ReleaseWindowsOfKind(int kind) override { FollowUp("ReleaseWindowsOfKind", kind); }
  void NoteActiveWindow() override { followUps.push_back("NoteActiveWindow()"); }

 private:
  // For example, RefreshCaptions(2) is kept as the text "RefreshCaptions(2)".
  void FollowUp(const char* call, int kind) {
    followUps.push_back(std::string(call) + "(" + std::to_string(kind) + ")");
  }
};

}  // namespace tw::test
