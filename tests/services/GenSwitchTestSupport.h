#pragma once
// A private data tree and fakes for the tests of the application service
// object: documents that keep their contents in memory and write them
// through the safe file writer, a main window with tagged child windows and
// a trash folder, and controllers that record what they were asked to do.
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/Documents.h"
#include "base/Globals.h"
#include "base/PathUtils.h"
#include "base/SafeFile.h"
#include "base/ScriptedUiPort.h"
#include "services/GenSwitch.h"
#include "services/MainFormPort.h"
#include "settings/MasterFiles.h"
#include "settings/OptOperation.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw::test {

// A document file is its kind's tag followed by its contents; a file
// without the right tag does not load (it is "damaged" when it starts with
// the tag of another kind, else unreadable), and a damaged file's contents
// wait for KeepWhatWasRead.
class FakeDocuments : public TDocuments {
 public:
  static std::string Tag(int kind) { return "kind" + std::to_string(kind) + ":"; }
  static std::string FileBytes(int kind, const std::string& contents) {
    return Tag(kind) + contents;
  }

  std::map<int, std::string> contents;
  std::map<int, std::string> whatWasRead;
  std::map<int, TStatus> refuse;   // bytes the kind's document refuses to give
  std::vector<int> bytesAsked;     // the kinds whose bytes were asked for
  std::vector<std::string> names;  // security names of the Portfolio
  std::vector<std::string> companiesNames;
  std::vector<std::string> linkedBankFiles;
  // Kinds whose loads count as an older version converted: modified.
  std::set<int> convertedOnLoad;

  // A file that does not load leaves the document as it was.
  TLoadedFile Load(int kind, const std::string& path, bool /*quiet*/) override {
    std::string bytes;
    TLoadedFile loaded;
    FileInfo opened;
    loaded.Status = Read(kind, path, bytes, &opened);
    if (loaded.Status.code() == StatusCode::WrongKind) whatWasRead[kind] = bytes;
    if (!loaded.Status.ok()) return loaded;
    contents[kind] = bytes.substr(Tag(kind).size());
    loaded.Modified = convertedOnLoad.contains(kind);
    loaded.File.Disc = TDiscStamp::Of(opened);
    return loaded;
  }
  TStatus CheckLoads(int kind, const std::string& path) override {
    std::string bytes;
    return Read(kind, path, bytes);
  }
  void KeepWhatWasRead(int kind) override { contents[kind] = whatWasRead[kind]; }

  TFileBytes Bytes(int kind) override {
    bytesAsked.push_back(kind);
    return {refuse[kind], FileBytes(kind, contents[kind])};
  }
  void Clear(int kind) override {
    contents[kind].clear();
    if (kind == fkCompanies) companiesNames.clear();
    if (kind == fkPortfolio) linkedBankFiles.clear();
  }
  void CopySecuritiesToCompanies() override { companiesNames = names; }
  int LinkedBankFileCount() override { return static_cast<int>(linkedBankFiles.size()); }
  void LinkBankFile(const std::string& name, const std::string&) override {
    linkedBankFiles.push_back(name);
  }

 private:
  static TStatus Read(int kind, const std::string& path, std::string& bytes,
                      FileInfo* opened = nullptr) {
    TStatus status = ReadWholeFile(path, bytes, opened);
    if (status.ok() && bytes.rfind(Tag(kind), 0) != 0)
      status = TStatus::Of(StatusCode::WrongKind, "this is not that kind of file");
    return status;
  }
};

struct FakeWindow {
  TWindowRef ref;
  int tag;
  std::string name;
};

class FakeMainForm : public TMainFormPort {
 public:
  explicit FakeMainForm(std::filesystem::path trash = {}) : trash_(std::move(trash)) {}

  std::vector<FakeWindow> windows;
  TWindowRef active = 0;
  std::vector<TWindowRef> released;
  std::string title;
  int menuRebuilds = 0;
  bool trashWorks = true;
  // What the windows' cells do with what is typed in them; none typed
  // when unset.
  std::function<bool()> takeTyped;

  // Opens a window and makes it the active one.
  TWindowRef Open(int tag, const std::string& name = {}) {
    windows.push_back({++lastRef_, tag, name});
    active = lastRef_;
    return lastRef_;
  }
  bool IsOpen(TWindowRef window) const { return Find(window) != windows.end(); }

  std::vector<TWindowRef> ChildWindows() const override {
    std::vector<TWindowRef> refs;
    for (const FakeWindow& w : windows) refs.push_back(w.ref);
    return refs;
  }
  TWindowRef ActiveChild() const override { return active; }
  int TagOf(TWindowRef window) const override {
    auto found = Find(window);
    return found == windows.end() ? 0 : found->tag;
  }
  std::string ActiveFormName() const override {
    auto found = Find(active);
    return found == windows.end() ? std::string() : found->name;
  }
  void CloseWindow(TWindowRef window) override { Remove(window); }
  bool TakeTypedTexts() override { return !takeTyped || takeTyped(); }
  void ReleaseWindow(TWindowRef window) override {
    released.push_back(window);
    Remove(window);
  }
  void SetApplicationTitle(const std::string& text) override { title = text; }
  void WakeMessageLoop() override {}
  void RebuildRecentMenus() override { ++menuRebuilds; }
  TStatus MoveToTrash(const std::string& path) override {
    if (!trashWorks) return TStatus::FromErrno(EXDEV, "moving the file to the trash");
    std::filesystem::create_directories(trash_);
    std::filesystem::rename(path, trash_ / std::filesystem::path(path).filename());
    return TStatus::Ok();
  }

 private:
  std::vector<FakeWindow>::const_iterator Find(TWindowRef window) const {
    for (auto it = windows.begin(); it != windows.end(); ++it)
      if (it->ref == window) return it;
    return windows.end();
  }
  void Remove(TWindowRef window) {
    std::erase_if(windows, [&](const FakeWindow& w) { return w.ref == window; });
    if (active == window) active = 0;
  }

  std::filesystem::path trash_;
  TWindowRef lastRef_ = 0;
};

// The three controllers, recording every call in one log as
// "Port.Operation", "Comp.Operation" or "Bank.Operation".
struct FakeControllers {
  std::vector<std::string> calls;

  class Port : public TPortController {
   public:
    explicit Port(std::vector<std::string>& log) : log_(log) {}
    void CheckPricesCopied() override { Note("CheckPricesCopied"); }
    void RefreshAfterLoad() override { Note("RefreshAfterLoad"); }
    void RefreshCaptions() override { Note("RefreshCaptions"); }
    void RenameInPortfolioFiles(int kind, const std::string& oldName,
                                const std::string& newName) override {
      Note("RenameInPortfolioFiles " + std::to_string(kind) + " " + oldName + " " + newName);
    }
    void OpenPortfolioUpdate() override { Note("OpenPortfolioUpdate"); }
    void OpenTransactions() override { Note("OpenTransactions"); }
    void OpenDividends() override { Note("OpenDividends"); }
    void OpenCurrentSummary() override { Note("OpenCurrentSummary"); }
    void OpenHistoricSummary() override { Note("OpenHistoricSummary"); }
    void OpenTransactionsReport() override { Note("OpenTransactionsReport"); }
    void OpenDividendsReport() override { Note("OpenDividendsReport"); }

   private:
    void Note(const std::string& call) { log_.push_back("Port." + call); }
    std::vector<std::string>& log_;
  };

  class Comp : public TCompController {
   public:
    explicit Comp(std::vector<std::string>& log) : log_(log) {}
    void CompaniesFileOpened() override { Note("CompaniesFileOpened"); }
    void BuildNameIndex() override { Note("BuildNameIndex"); }
    void BuildNameIndexAt(std::optional<std::string> date) override {
      Note("BuildNameIndex " + date.value_or("-"));
    }
    double GetPriceAtDate(const std::string&, const std::string&, const std::string&) override {
      return -1;
    }
    void AddNameToIndex(const std::string&, const std::string& name, const std::string&,
                        const std::string&, double) override {
      Note("AddNameToIndex " + name);
    }
    void ResortNameIndex() override { Note("ResortNameIndex"); }
    void RefreshWindows() override { Note("RefreshWindows"); }
    void OpenCompPricesWindow() override { Note("OpenCompPricesWindow"); }
    void OpenCompNamesWindow() override { Note("OpenCompNamesWindow"); }

   private:
    void Note(const std::string& call) { log_.push_back("Comp." + call); }
    std::vector<std::string>& log_;
  };

  class Bank : public TBankController {
   public:
    explicit Bank(std::vector<std::string>& log) : log_(log) {}
    void Refresh() override { Note("Refresh"); }
    void RefreshCaptions() override { Note("RefreshCaptions"); }
    void OpenTransactions() override { Note("OpenTransactions"); }
    void OpenTransactionsReport() override { Note("OpenTransactionsReport"); }

   private:
    void Note(const std::string& call) { log_.push_back("Bank." + call); }
    std::vector<std::string>& log_;
  };

  Port port{calls};
  Comp comp{calls};
  Bank bank{calls};
};

// Sets an environment variable for the object's lifetime.
class EnvVariable {
 public:
  EnvVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~EnvVariable() {
    if (old_.empty())
      unsetenv(name_);
    else
      setenv(name_, old_.c_str(), 1);
  }
  EnvVariable(const EnvVariable&) = delete;
  EnvVariable& operator=(const EnvVariable&) = delete;

 private:
  const char* name_;
  std::string old_;
};

// A data tree with the three normal folders, the program-wide state at its
// start values (and back as it was afterwards), and a service object wired
// to the fakes.
struct GenSwitchEnv {
  ProgramStateGuard state;
  TempDir root;
  EnvVariable config{"TW6_CONFIG_DIR", (root.path() / "config").string()};
  EnvVariable documents{"TW6_DOCUMENTS_DIR", (root.path() / "data").string()};
  ScriptedUiPort port;
  FakeDocuments docs;
  FakeMainForm mainForm{root.path() / "trash"};
  FakeControllers controllers;
  TGenSwitch gen;

  GenSwitchEnv() {
    InitGlobals();
    const char* folders[] = {"", "Portfolios", "Companies", "Banks"};
    for (int kind = fkPortfolio; kind <= fkBank; ++kind) {
      DataPaths[kind] = (root.path() / "data" / folders[kind]).string();
      std::filesystem::create_directories(DataPaths[kind]);
    }
    MiscOper = {};
    LastFiles = {};
    MasterFiles.CurrentSource = 0;
    gen.MainForm = &mainForm;
    gen.Documents = &docs;
    gen.PortSwitch = &controllers.port;
    gen.CompSwitch = &controllers.comp;
    gen.BankSwitch = &controllers.bank;
  }

  // The file of the kind in its normal folder.
  std::filesystem::path Normal(int kind, const std::string& fileName) const {
    return std::filesystem::path(DataPaths[kind]) / fileName;
  }
  // A document file with these contents.
  static void PutFile(int kind, const std::filesystem::path& path, const std::string& contents) {
    std::filesystem::create_directories(path.parent_path());
    WriteBytes(path, FakeDocuments::FileBytes(kind, contents));
  }
  static std::string ContentsOf(int kind, const std::filesystem::path& path) {
    return ReadBytes(path).substr(FakeDocuments::Tag(kind).size());
  }
  // Changes the loaded document as a window would.
  void Modify(int kind, const std::string& contents) {
    docs.contents[kind] = contents;
    gen.FileModified(kind);
  }
};

}  // namespace tw::test
