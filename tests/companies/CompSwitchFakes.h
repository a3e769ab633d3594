/*
 * Stands in for the program's windows and dialogs, so that a test can read back as one list of
 * strings what the controller did and in what order. The main window owns that log and a record
 * for each open window; the window and dialog fakes hold only a reference to the log, so the main
 * window must outlive the dialogs. Opening adds a record under a fresh reference and releasing
 * erases it, while a deferred close waits in a queue until the test runs the event loop. Tests set
 * the public fields to choose the answers the controller gets.
 */
#pragma once
// Fakes for the Companies controller: a main window whose child windows
// are fake Companies windows and chart windows, the dialogs and the
// chart-name dialog. Everything they are asked goes to one log as
// "201 ShowContents", "1101 PlotBasic 1", "Specify" and the like, in order.
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Globals.h"
#include "companies/ChartPorts.h"
#include "companies/CompWindows.h"
#include "services/MainFormPort.h"

namespace tw::test {

using Log = std::vector<std::string>;

class FakeLogged {
 public:
  FakeLogged(int tag, Log& log) : tag_(tag), log_(log) {}

 protected:
  // Puts the window's tag in front, so two windows of one kind can be told apart in the shared
  // log.
  void Note(const std::string& what) { log_.push_back(std::to_string(tag_) + " " + what); }

 private:
  int tag_;
  Log& log_;
};

// The logging base is inherited privately: it serves the overrides and is no part of the window's
// interface. Its constructor is taken over as it is, so the fake is made from a tag and the log.
class FakeCompEntry : public TCompEntryWindow, FakeLogged {
 public:
  using FakeLogged::FakeLogged;
  void HideContents() override { Note("HideContents"); }
  void ShowContents() override { Note("ShowContents"); }
  // Reads the global flag at the moment of the call. A controller that cleared ReloadAll before
  // reloading would therefore log "Reload" instead of "Reload all".
  void ReloadFromFile() override { Note(ReloadAll ? "Reload all" : "Reload"); }
  void UpdateCaption() override { Note("Caption"); }
  void SelectName(const std::string& name, const std::string& code) override {
    Note("Select " + name + "/" + code);
  }
};

class FakeCompReport : public TCompReport, FakeLogged {
 public:
  using FakeLogged::FakeLogged;
  void RebuildReport() override { Note("Rebuild"); }
  void UpdateCaption() override { Note("Caption"); }
  void ApplyReportOptions() override { Note("Options"); }
  void ApplySmartScroll() override { Note("Smart"); }
  void PrintOrSave(int mode, const std::string& fileName, int) override {
    Note("PrintOrSave " + std::to_string(mode) + " " + fileName);
  }
};

class FakeChart : public TChartWindow, FakeLogged {
 public:
  // The constructor's argument replaces the default of the field of the same name. A test can
  // still change the field on an open chart.
  FakeChart(int tag, Log& log, bool loads) : FakeLogged(tag, log), loads(loads) {}
  TNameRecord comparator;
  bool loads = true;
  std::string nameCode;
  void HideGrids() override { Note("HideGrids"); }
  void ShowGrids() override { Note("ShowGrids"); }
  void SetScreenKind(int slot) override { Note("Kind " + std::to_string(slot)); }
  void SetScreenName(const TNameRecord& name) override { Note("Name " + name.Name); }
  TNameRecord ComparatorName() const override { return comparator; }
  // Only logs the name and does not store it, so ComparatorName keeps returning what the test put
  // in the field.
  void SetComparatorName(const TNameRecord& name) override { Note("Comparator " + name.Name); }
  void PlotBasicChart(int kind) override { Note("Basic " + std::to_string(kind)); }
  void PlotIndicatorChart(TUpperChart upper, int indicator) override {
    Note(std::string(upper == TUpperChart::Ochl ? "OCHL" : "Price") + " over " +
         std::to_string(indicator));
  }
  void PlotDiagramChart(int kind) override { Note("Diagram " + std::to_string(kind)); }
  void SetFixedName(const TNameRecord& name) override { Note("Fixed " + name.Name); }
  bool LoadScreenFile(const std::string& path) override {
    // Logs the bare file name, which keeps the expected text free of the temporary folder. The
    // line is written before the result is returned, so a failed load shows up too.
    Note("Load " + std::filesystem::path(path).filename().string());
    return loads;
  }
  void SetScreenFile(const std::string& file, const std::string& title,
                     const std::string& stored) override {
    // An empty stored name leaves a closing bar, as in "Screen a.sc1|Title a|".
    Note("Screen " + file + "|" + title + "|" + stored);
  }
  std::string NameCode() const override { return nameCode; }
  void ReloadPrices() override { Note("Reload prices"); }
  void EnablePortfolioTotalItem(bool on) override { Note(on ? "Total on" : "Total off"); }
  void ScrollDates(int position) override { Note("Scroll " + std::to_string(position)); }
  void ReplotNames() override { Note("Replot"); }
  void PrintOrSave(int mode, const std::string&, int) override {
    Note("PrintOrSave " + std::to_string(mode));
  }
  void ApplyChartOptions() override { Note("Options"); }
};

// The main window with its child windows, and the maker of the Companies
// and chart windows: every Companies tag is offered unless listed in
// missing.
class FakeCompWindows : public TCompWindows, public TChartWindows, public TMainFormPort {
 public:
  // At most one of the three pointers is set, according to the tag; a window with any other tag
  // has none and exists only as a record.
  struct Window {
    TWindowRef ref;
    int tag;
    bool maximised;
    std::unique_ptr<TCompEntryWindow> entry;
    std::unique_ptr<TCompReport> report;
    std::unique_ptr<FakeChart> chart;
  };

  // Declared before the windows that refer to it, so it is destroyed after them.
  Log log;
  std::set<int> missing;
  // Kept in order of opening. Opening or releasing a window can move the records, so a Window
  // pointer or reference must be fetched again afterwards; the fake windows themselves live on the
  // heap and stay put.
  std::vector<Window> windows;
  // 0 means that no window is active; references are counted from 1.
  TWindowRef active = 0;
  // What the screen files read: the name stored in them (nothing: their
  // beginning is damaged) and whether a window loads them.
  std::optional<std::string> storedScreenName = std::string();
  // Copied into a chart when it is created. Later changes do not reach charts that are already
  // open.
  bool screenFilesLoad = true;
  std::string savedScreen;

  // Adds a window without logging, so a test can also call it directly to set the scene. The new
  // window becomes the active one, and a reference is not used twice.
  TWindowRef Open(int tag, bool maximised) {
    const TWindowRef ref = ++lastRef_;
    Window window{ref, tag, maximised, nullptr, nullptr, nullptr};
    if (tag == 201 || tag == 202) window.entry = std::make_unique<FakeCompEntry>(tag, log);
    if (tag == 221 || tag == 222) window.report = std::make_unique<FakeCompReport>(tag, log);
    // Chart tags are 1100 plus the slot, so slots 1 to 26 get a fake chart.
    if (tag > 1100 && tag <= 1126)
      window.chart = std::make_unique<FakeChart>(tag, log, screenFilesLoad);
    windows.push_back(std::move(window));
    active = ref;
    return ref;
  }
  Window* Find(TWindowRef ref) {
    for (Window& w : windows)
      if (w.ref == ref) return &w;
    return nullptr;
  }
  // Returns the oldest window with the tag. Two can share one while a replaced chart waits to be
  // closed.
  Window* OfTag(int tag) {
    for (Window& w : windows)
      if (w.tag == tag) return &w;
    return nullptr;
  }
  std::vector<int> Tags() const {
    std::vector<int> tags;
    for (const Window& w : windows) tags.push_back(w.tag);
    return tags;
  }

  // TCompWindows.
  bool Offers(int tag) const override { return !missing.contains(tag); }
  TWindowRef Create(int tag) override {
    log.push_back(std::to_string(tag) + " Create");
    // Starts restored, so the controller's own call to Maximise becomes visible in the log.
    return Open(tag, false);
  }
  bool IsMaximised(TWindowRef ref) const override {
    for (const Window& w : windows)
      if (w.ref == ref) return w.maximised;
    return false;
  }
  void Maximise(TWindowRef ref) override {
    if (Window* w = Find(ref)) {
      w->maximised = true;
      log.push_back(std::to_string(w->tag) + " Maximise");
    }
  }
  TCompEntryWindow* EntryWindow(TWindowRef ref) override {
    Window* w = Find(ref);
    return w ? w->entry.get() : nullptr;
  }
  TCompReport* Report(TWindowRef ref) override {
    Window* w = Find(ref);
    return w ? w->report.get() : nullptr;
  }

  // TChartWindows.
  TWindowRef Create(int slot, const std::string& caption) override {
    log.push_back(std::to_string(1100 + slot) + " Create " + caption);
    // Unlike the Companies windows, a chart starts maximised, so no Maximise line follows its
    // creation.
    return Open(1100 + slot, true);
  }
  TChartWindow* Chart(TWindowRef ref) override {
    Window* w = Find(ref);
    return w ? w->chart.get() : nullptr;
  }
  void CloseLater(TWindowRef ref) override {
    if (Window* w = Find(ref)) log.push_back(std::to_string(w->tag) + " CloseLater");
    // The window stays in the list and can still be found until RunEventLoop is called.
    closing.push_back(ref);
  }
  void ClearMiniChart() override {}
  std::optional<std::string> ReadScreenFileName(const std::string&) override {
    return storedScreenName;
  }
  std::string ChooseSavedScreen() override { return savedScreen; }
  // What CloseLater asked, as the event loop carries it out.
  void RunEventLoop() {
    // A reference queued twice does no harm, since the second release finds no window.
    // ReleaseWindow must not add to the queue, as that would upset this loop.
    for (TWindowRef ref : closing) ReleaseWindow(ref);
    closing.clear();
  }

  // TMainFormPort.
  std::vector<TWindowRef> ChildWindows() const override {
    // The caller gets a copy of the references and can release windows while going through them.
    std::vector<TWindowRef> refs;
    for (const Window& w : windows) refs.push_back(w.ref);
    return refs;
  }
  TWindowRef ActiveChild() const override { return active; }
  int TagOf(TWindowRef ref) const override {
    for (const Window& w : windows)
      if (w.ref == ref) return w.tag;
    return 0;
  }
  std::string ActiveFormName() const override { return {}; }
  void CloseWindow(TWindowRef ref) override { ReleaseWindow(ref); }
  void ReleaseWindow(TWindowRef ref) override {
    // The tag has to be logged before the record is erased, because the pointer is of no use after
    // that.
    if (Window* w = Find(ref)) log.push_back(std::to_string(w->tag) + " Release");
    std::erase_if(windows, [&](const Window& w) { return w.ref == ref; });
    // No other window takes over as the active one; a test that needs one must set it.
    if (active == ref) active = 0;
  }
  void SetApplicationTitle(const std::string&) override {}
  void WakeMessageLoop() override {}
  void RebuildRecentMenus() override {}
  TStatus MoveToTrash(const std::string&) override { return TStatus::Of(StatusCode::IoError); }

 private:
  std::vector<TWindowRef> closing;
  TWindowRef lastRef_ = 0;
};

class FakeCompDialogs : public TCompDialogs {
 public:
  explicit FakeCompDialogs(Log& log) : log_(log) {}
  bool ok = true;
  bool Offers(TCompDialog) const override { return true; }
  bool SpecifyPricesReport() override {
    log_.push_back("Specify");
    return ok;
  }
  void ShowCompaniesList() override { log_.push_back("List"); }
  void ShowNameCheck(int check) override { log_.push_back("Check " + std::to_string(check)); }
  void ShowPriceAdjustments() override { log_.push_back("Adjust"); }

 private:
  Log& log_;
};

class FakeChartNameDialog : public TChartNameDialog {
 public:
  explicit FakeChartNameDialog(Log& log) : log_(log) {}
  bool ok = true;
  std::string chosen = "Chosen";
  bool Execute() override {
    // Logged before the answer is given, so a cancelled question leaves the same line as an
    // accepted one.
    log_.push_back("Ask name");
    return ok;
  }
  void SetCaptionOverride(const std::string& caption) override {
    // Setting the caption back to empty is left out of the log.
    if (!caption.empty()) log_.push_back("Caption " + caption);
  }
  std::string ChosenName() const override { return chosen; }
  TNameRecord NameData() const override {
    TNameRecord record;
    record.Name = chosen;
    return record;
  }
  void UsePortfolioSource(const std::string& file) override { log_.push_back("Portfolio " + file); }
  void UseCompaniesSource(const std::string& file) override { log_.push_back("Companies " + file); }
  void SelectCompaniesName(const std::string& file, const std::string& name,
                           const std::string& code) override {
    log_.push_back("Select " + file + "/" + name + "/" + code);
    // The selected name becomes the answer of ChosenName and NameData, as if the user had picked
    // it.
    chosen = name;
  }
  void SetNameAndCode(const std::string&, const std::string&) override {}
  void SelectPrevFile() override { log_.push_back("Prev file"); }
  void SelectPrevName() override { log_.push_back("Prev name"); }
  void SelectNextName() override { log_.push_back("Next name"); }
  void SelectNextFile() override { log_.push_back("Next file"); }

 private:
  Log& log_;
};

}  // namespace tw::test
