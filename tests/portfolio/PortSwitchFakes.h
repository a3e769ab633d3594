/*
 * Stands in for the window side of the Portfolio controller, so that a test can read back what the
 * controller did and in which order. FakePortWindows makes and owns the windows and holds the log;
 * the windows it makes keep a reference to that log, so calls on different windows end up in one
 * sequence. The controller gets a reference from Create or ChildWindows, turns it into a fake
 * through EntryWindow or Report, and the fake logs the call under its tag. Tests steer the outcome
 * through public fields such as missing, active and ok. The currency, copy and wizard fakes log
 * nothing and only hand back or count.
 */
#pragma once
// Fakes for the Portfolio controller: a main window whose child windows
// are fake entry windows and reports, made by tag, and the one-use dialogs.
// Everything they are asked is written to one log as "104 ShowContents",
// "Specify 123" and the like, in order.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/Globals.h"
#include "base/WindowTags.h"
#include "portfolio/PortServices.h"
#include "portfolio/PortWindows.h"
#include "services/MainFormPort.h"

namespace tw::test {

using Log = std::vector<std::string>;

// The base is a parameter so that the same logging overrides serve the plain entry window and the
// more specific interfaces, whose fakes then add just their own calls.
template <class Base>
class FakeEntryOf : public Base {
 public:
  FakeEntryOf(int tag, Log& log) : tag_(tag), log_(log) {}
  void HideContents() override { Note("HideContents"); }
  void ShowContents() override { Note("ShowContents"); }
  // "Reload all" while the program asks for a full reload.
  void RefreshFromPortfolio() override { Note(ReloadAll ? "Reload all" : "Reload"); }
  void UpdateCaption() override { Note("Caption"); }

 protected:
  void Note(const std::string& what) { log_.push_back(std::to_string(tag_) + " " + what); }

 private:
  int tag_;
  // Refers to the log of the maker, so the window must be destroyed before that log.
  Log& log_;
};

using FakeEntry = FakeEntryOf<TPortEntryWindow>;

class FakeUpdateWindow : public FakeEntryOf<TPortUpdateWindow> {
 public:
  using FakeEntryOf::FakeEntryOf;
  int view = 0;
  int View() const override { return view; }
  // Logs even when the view stays the same, so a repeated switch shows up as two equal lines.
  void SwitchView(int v) override {
    view = v;
    Note("View " + std::to_string(v));
  }
  void AskCopyPrices() override { Note("AskCopyPrices"); }
  void ApplyShowAllSecurities() override { Note("ApplyShowAllSecurities"); }
};

class FakeSecuritiesWindow : public FakeEntryOf<TPortSecuritiesWindow> {
 public:
  using FakeEntryOf::FakeEntryOf;
  void SelectSecurity(const std::string& name, const std::string& code) override {
    Note("Select " + name + "/" + code);
  }
};

class FakeAssocWindow : public FakeEntryOf<TPortAssocFilesWindow> {
 public:
  using FakeEntryOf::FakeEntryOf;
  // Remembers the last list selected, because the controller can ask ShowsBankList in order to
  // reopen the window on the same list.
  bool banks = false;
  bool ShowsBankList() const override { return banks; }
  void SelectList(bool bankFiles) override {
    banks = bankFiles;
    Note(bankFiles ? "List banks" : "List portfolios");
  }
};

class FakeReport : public TPortReport {
 public:
  FakeReport(int tag, Log& log) : tag_(tag), log_(log) {}
  void RebuildReport() override { Note("Rebuild"); }
  void UpdateCaption() override { Note("Caption"); }
  void PrintOrSave(int mode, const std::string& fileName, int copies) override {
    // An empty file name leaves two spaces in a row: mode 0, no name and 2 copies on tag 121 gives
    // "121 PrintOrSave 0  2".
    Note("PrintOrSave " + std::to_string(mode) + " " + fileName + " " + std::to_string(copies));
  }
  void ShowSecurity(int security, const std::string& name) override {
    Note("ShowSecurity " + std::to_string(security) + " " + name);
  }
  void RefreshPresentation() override { Note("Presentation"); }
  void ApplySmartScrolling() override { Note("Smart scrolling"); }

 private:
  void Note(const std::string& what) { log_.push_back(std::to_string(tag_) + " " + what); }
  int tag_;
  Log& log_;
};

// The main window with its child windows, and the maker of the Portfolio
// windows: every tag is offered unless listed in missing.
class FakePortWindows : public TPortWindows, public TMainFormPort {
 public:
  // At most one of entry and report is set, and both are null for a tag outside 100 to 199. The
  // unique pointers make the struct move-only.
  struct Window {
    TWindowRef ref;
    int tag;
    bool maximised;
    std::unique_ptr<TPortEntryWindow> entry;
    std::unique_ptr<TPortReport> report;
  };

  // Declared before windows, so it is destroyed after the fakes that refer to it.
  Log log;
  // Only Offers reads this. Create makes a missing tag all the same, so a controller that skips
  // the question is caught by the window it leaves behind.
  std::set<int> missing;
  // Kept in opening order, which ChildWindows and Tags pass on. Opening or releasing a window can
  // invalidate pointers from Find and OfTag, so keep the reference instead.
  std::vector<Window> windows;
  TWindowRef active = 0;
  bool enabled = true;

  // A window of any tag, open as though the user had left it there.
  TWindowRef Open(int tag, bool maximised) {
    // References start at 1 and are not reused, so 0 can mean no window and a stale reference
    // finds nothing.
    const TWindowRef ref = ++lastRef_;
    Window window{ref, tag, maximised, nullptr, nullptr};
    // Tags 100 to 119 get an entry fake and 120 to 199 a report: 107 is an entry window, 121 a
    // report, and 201 a bare window that only counts as open.
    if (tag >= 100 && tag < 120) window.entry = MakeEntry(tag);
    if (tag >= 120 && tag < 200) window.report = std::make_unique<FakeReport>(tag, log);
    windows.push_back(std::move(window));
    active = ref;
    return ref;
  }
  Window* Find(TWindowRef ref) {
    for (Window& w : windows)
      if (w.ref == ref) return &w;
    return nullptr;
  }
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

  // TPortWindows.
  bool Offers(int tag) const override { return !missing.contains(tag); }
  // Only this path logs "Create"; a test that calls Open directly leaves no line. The window
  // starts unmaximised, so a controller that wants it maximised has to ask.
  TWindowRef Create(int tag) override {
    log.push_back(std::to_string(tag) + " Create");
    return Open(tag, false);
  }
  bool IsMaximised(TWindowRef ref) const override {
    for (const Window& w : windows)
      if (w.ref == ref) return w.maximised;
    return false;
  }
  // Logs also when the window is maximised already; an unknown reference changes and logs nothing.
  void Maximise(TWindowRef ref) override {
    if (Window* w = Find(ref)) {
      w->maximised = true;
      log.push_back(std::to_string(w->tag) + " Maximise");
    }
  }
  TPortEntryWindow* EntryWindow(TWindowRef ref) override {
    Window* w = Find(ref);
    return w ? w->entry.get() : nullptr;
  }
  TPortReport* Report(TWindowRef ref) override {
    Window* w = Find(ref);
    return w ? w->report.get() : nullptr;
  }
  void EnableMainWindow(bool on) override {
    enabled = on;
    log.push_back(on ? "Enable" : "Disable");
  }

  // TMainFormPort.
  std::vector<TWindowRef> ChildWindows() const override {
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
    // The tag has to be logged before the erase, which destroys the record holding it.
    if (Window* w = Find(ref)) log.push_back(std::to_string(w->tag) + " Release");
    std::erase_if(windows, [&](const Window& w) { return w.ref == ref; });
    // No other window becomes active in its place; a test that needs one sets active itself.
    if (active == ref) active = 0;
  }
  void SetApplicationTitle(const std::string&) override {}
  void WakeMessageLoop() override {}
  void RebuildRecentMenus() override {}
  TStatus MoveToTrash(const std::string&) override { return TStatus::Of(StatusCode::IoError); }

 private:
  // Tags with calls of their own get the matching fake, and the rest share the plain one.
  std::unique_ptr<TPortEntryWindow> MakeEntry(int tag) {
    switch (tag) {
      case wtPortfolioUpdate:
        return std::make_unique<FakeUpdateWindow>(tag, log);
      case wtEnterSecurities:
        return std::make_unique<FakeSecuritiesWindow>(tag, log);
      case wtEnterAssociatedFiles:
        return std::make_unique<FakeAssocWindow>(tag, log);
      default:
        return std::make_unique<FakeEntry>(tag, log);
    }
  }

  TWindowRef lastRef_ = 0;
};

// The Specify dialogs: each answers OK while ok is set.
class FakeSpecify : public TReportSpecifyDialogs {
 public:
  // Pass the log of the windows here, so that "Specify 123" falls in its place among the window
  // lines.
  explicit FakeSpecify(Log& log) : log_(log) {}
  bool ok = true;
  bool Offers(int) const override { return true; }
  bool Execute(int tag) override {
    log_.push_back("Specify " + std::to_string(tag));
    return ok;
  }

 private:
  Log& log_;
};

class FakeCurrencyDialog : public TPortCurrencyDialog {
 public:
  // Left empty, it acts as a cancelled dialog.
  std::optional<TCurrencyRec> answer;
  std::optional<TCurrencyRec> Execute(const TCurrencyRec&) override { return answer; }
};

class FakeCopyDialog : public TPortCopyDialog {
 public:
  bool copied = false;
  bool Execute() override { return copied; }
};

class FakeWizard : public TPracticePortfolioWizard {
 public:
  int runs = 0;
  void Execute() override { ++runs; }
};

}  // namespace tw::test
