/*
 * Lets a test read what a command did as plain text. BoundFakes owns the log, gives each fake a
 * reference to it and puts the addresses of the fakes in the dispatcher's Targets. When a command
 * runs, the dispatcher asks Offers and calls the fake, which appends its line through Log; Take
 * then hands the lines over and Joined turns them into one string. With a single log the order of
 * calls is kept across different targets, so a test can check that a service was asked before a
 * controller was called.
 */
#pragma once
// Controllers and services for the command tests: each call is written to
// one shared log as "target.Call(argument)", and each fake offers every
// call except those listed in refused. The service fake answers its
// questions from fields the test sets.
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "shell/CommandDispatcher.h"

namespace tw::test {

using TCallLog = std::vector<std::string>;

// The calls of `log` in one line, "; " between them.
inline std::string Joined(const TCallLog& log) {
  std::string text;
  // The separator goes in front of a call once text holds something, so "a()" and "b()" give "a();
  // b()". An empty log gives an empty string, which is what the tests expect of a command that
  // calls nothing.
  for (const std::string& call : log) text += (text.empty() ? "" : "; ") + call;
  return text;
}

inline std::string SenderText(TClickSender sender) {
  switch (sender) {
    case TClickSender::Button:
      return "button";
    case TClickSender::Menu:
      return "menu";
    // Senders other than Button and Menu end up here, so a report opened without its proper sender
    // fails against an expected "menu" or "button".
    default:
      return "none";
  }
}

// Takes the call enum of the target as its parameter, so a test can't put a call of one target
// into the refused set of another.
template <class Call>
class OfferingFake {
 public:
  explicit OfferingFake(TCallLog& log) : log_(log) {}
  std::set<Call> refused;

 protected:
  // Looked up on each question, so a test may change refused between two commands. The fake
  // methods themselves don't consult it: a call made in spite of a refusal still reaches the log
  // and is seen there.
  bool Offered(Call call) const { return !refused.count(call); }
  // The brackets are written even without an argument, as in "gen.UpdateMenus()". Methods with
  // several arguments join them with commas before calling this.
  void Log(const std::string& call, const std::string& argument = "") {
    log_.push_back(call + "(" + argument + ")");
  }
  // A reference, so the log has to outlive the fake.
  TCallLog& log_;
};

// The calls here do nothing beyond their log line. The report methods log the sender because a
// menu row and a page button can open the same report, and the sender is what tells them apart.
class FakePort : public TPortCommands, public OfferingFake<TPortCall> {
 public:
  using OfferingFake::OfferingFake;
  bool Offers(TPortCall call) const override { return Offered(call); }
  void OpenPriceUpdate(int view) override { Log("port.OpenPriceUpdate", std::to_string(view)); }
  void OpenPortfolioUpdate() override { Log("port.OpenPortfolioUpdate"); }
  void OpenTransactions() override { Log("port.OpenTransactions"); }
  void OpenDividends() override { Log("port.OpenDividends"); }
  void OpenSecurities() override { Log("port.OpenSecurities"); }
  void OpenSecurityTypes() override { Log("port.OpenSecurityTypes"); }
  void SetPortfolioCurrency() override { Log("port.SetPortfolioCurrency"); }
  void OpenAssocFilesAsShown() override { Log("port.OpenAssocFilesAsShown"); }
  void OpenAssocPortfolios() override { Log("port.OpenAssocPortfolios"); }
  void OpenAssocBanks() override { Log("port.OpenAssocBanks"); }
  void OpenCurrentSummary(TClickSender s) override {
    Log("port.OpenCurrentSummary", SenderText(s));
  }
  void OpenHistoricSummary(TClickSender s) override {
    Log("port.OpenHistoricSummary", SenderText(s));
  }
  void OpenAssocFilesReport(TClickSender s) override {
    Log("port.OpenAssocFilesReport", SenderText(s));
  }
  void OpenTransactionsReport(TClickSender s) override {
    Log("port.OpenTransactionsReport", SenderText(s));
  }
  void OpenDividendsReport(TClickSender s) override {
    Log("port.OpenDividendsReport", SenderText(s));
  }
  void OpenSecuritiesReport(TClickSender s) override {
    Log("port.OpenSecuritiesReport", SenderText(s));
  }
  void OpenSecurityTypesReport() override { Log("port.OpenSecurityTypesReport"); }
  void SpecifyActiveReport() override { Log("port.SpecifyActiveReport"); }
  void CheckPortfolioNames(int check) override {
    Log("port.CheckPortfolioNames", std::to_string(check));
  }
  void StartPracticePortfolio() override { Log("port.StartPracticePortfolio"); }
  void ActiveNameSecurities() override { Log("port.ActiveNameSecurities"); }
  void ActiveNameTransactions() override { Log("port.ActiveNameTransactions"); }
  void ActiveNameDividends() override { Log("port.ActiveNameDividends"); }
};

class FakeComp : public TCompCommands, public OfferingFake<TCompCall> {
 public:
  using OfferingFake::OfferingFake;
  // Called while the chart file buttons step.
  std::function<void()> duringStep;
  bool Offers(TCompCall call) const override { return Offered(call); }
  void OpenCompPricesWindow() override { Log("comp.OpenCompPricesWindow"); }
  void OpenCompNamesWindow() override { Log("comp.OpenCompNamesWindow"); }
  void ShowPriceAdjustments() override { Log("comp.ShowPriceAdjustments"); }
  void OpenCompPricesReport(TClickSender s) override {
    Log("comp.OpenCompPricesReport", SenderText(s));
  }
  void OpenCompNamesReport() override { Log("comp.OpenCompNamesReport"); }
  void ShowCompaniesList() override { Log("comp.ShowCompaniesList"); }
  void RespecifyActiveReport() override { Log("comp.RespecifyActiveReport"); }
  void ShowNameCheck(int check) override { Log("comp.ShowNameCheck", std::to_string(check)); }
  void SelectNameInPricesWindow(const std::string& name, const std::string& code) override {
    Log("comp.SelectNameInPricesWindow", name + "," + code);
  }
  void EditActiveNameInPrices() override { Log("comp.EditActiveNameInPrices"); }
  void EditActiveNameInNames() override { Log("comp.EditActiveNameInNames"); }
  void PlotAFixedScreen(int code) override { Log("comp.PlotAFixedScreen", std::to_string(code)); }
  void PlotScreen(int code) override { Log("comp.PlotScreen", std::to_string(code)); }
  void PlotPortfolioTotal() override { Log("comp.PlotPortfolioTotal"); }
  void PlotActiveNameChart() override { Log("comp.PlotActiveNameChart"); }
  void PlotPrevName() override { Log("comp.PlotPrevName"); }
  void PlotNextName() override { Log("comp.PlotNextName"); }
  // The two file steps go through Step so that a test can act in the middle of one; the name steps
  // above just log.
  void PlotPrevFile() override { Step("comp.PlotPrevFile"); }
  void PlotNextFile() override { Step("comp.PlotNextFile"); }

 private:
  // Logs before running the callback, so calls made by the callback come after the step they
  // interrupt. The check is needed because calling an empty std::function throws
  // std::bad_function_call.
  void Step(const std::string& call) {
    Log(call);
    if (duringStep) duringStep();
  }
};

// OpenTransactions and SpecifyActiveReport exist on FakePort as well, so the "bank." prefix is
// what separates them in the shared log.
class FakeBank : public TBankCommands, public OfferingFake<TBankCall> {
 public:
  using OfferingFake::OfferingFake;
  bool Offers(TBankCall call) const override { return Offered(call); }
  void OpenTransactions() override { Log("bank.OpenTransactions"); }
  void OpenCategories() override { Log("bank.OpenCategories"); }
  void SetBankCurrency() override { Log("bank.SetBankCurrency"); }
  void OpenTransactionsReport(TClickSender s) override {
    Log("bank.OpenTransactionsReport", SenderText(s));
  }
  void OpenCategoriesReport() override { Log("bank.OpenCategoriesReport"); }
  void SpecifyActiveReport() override { Log("bank.SpecifyActiveReport"); }
};

class FakeDown : public TDownCommands, public OfferingFake<TDownCall> {
 public:
  using OfferingFake::OfferingFake;
  bool Offers(TDownCall call) const override { return Offered(call); }
  void ShowDownloadList(int source) override {
    Log("down.ShowDownloadList", std::to_string(source));
  }
  void RunServiceWizard(int service) override {
    Log("down.RunServiceWizard", std::to_string(service));
  }
};

class FakeEntryWindow : public TEntryWindowCommands, public OfferingFake<TEntryCall> {
 public:
  using OfferingFake::OfferingFake;
  bool Offers(TEntryCall call) const override { return Offered(call); }
  // Logs the enum's numeric value, so expected strings such as "entry.Run(0)" depend on the order
  // of TEntryCall.
  void Run(TEntryCall call) override { Log("entry.Run", std::to_string(static_cast<int>(call))); }
  // A fixed answer that adds nothing to the log, so asking about ticks can't upset an expected
  // call list.
  bool Ticks(TEntryCall call) const override { return call == TEntryCall::ConfirmDelete; }
};

// The answers start as yes, but no kind counts as loaded until a test fills loadedKinds or lets
// the Open dialog load one. Questions are logged before they are answered, so one answered no is
// on record too.
class FakeGen : public TGenCommands, public OfferingFake<TGenCall> {
 public:
  using OfferingFake::OfferingFake;

  // Answers of the questions.
  bool renamed = true;
  bool deleted = true;
  bool descriptionChanged = true;
  bool saveAllowed = true;
  bool opened = true;
  // EnsureFileLoaded answers whether the kind is loaded afterwards.
  std::set<int> loadedKinds;
  bool openDialogLoads = false;  // the Open dialog offered loads a file

  // The last popup shown, and its callback.
  TAskPopupKind popup{};
  // These are filled in by ShowAskPopup. The kind starts at zero, which is also the value of New,
  // so it can't show whether a popup came up; chosen is empty until then.
  TScreenPoint popupAt;
  std::function<void(int)> chosen;

  bool Offers(TGenCall call) const override { return Offered(call); }
  void NewFile(int kind) override { Log("gen.NewFile", std::to_string(kind)); }
  void OpenFileDialog(int kind) override { Log("gen.OpenFileDialog", std::to_string(kind)); }
  void SaveCurrentFile(int kind) override { Log("gen.SaveCurrentFile", std::to_string(kind)); }
  void SaveFileAs(int kind) override { Log("gen.SaveFileAs", std::to_string(kind)); }
  bool RenameFile(int kind) override {
    Log("gen.RenameFile", std::to_string(kind));
    return renamed;
  }
  bool DeleteFileOfKind(int kind) override {
    Log("gen.DeleteFileOfKind", std::to_string(kind));
    // Keeps later answers consistent: after kind 1 is deleted, EnsureFileLoaded(1) answers false
    // unless openDialogLoads is set. A deletion answered no leaves the set alone.
    if (deleted) loadedKinds.erase(kind);
    return deleted;
  }
  bool EditFileDescription(int kind) override {
    Log("gen.EditFileDescription", std::to_string(kind));
    return descriptionChanged;
  }
  bool EnsureFileLoaded(int kind) override {
    Log("gen.EnsureFileLoaded", std::to_string(kind));
    // If kind 2 is missing and openDialogLoads is true, it is added and the answer is true from
    // then on; if false, the set stays as it is and the answer is false. The log line is the same
    // either way, so it shows that the question was asked and not how it ended.
    if (!loadedKinds.count(kind) && openDialogLoads) loadedKinds.insert(kind);
    return loadedKinds.count(kind) > 0;
  }
  bool AskSaveModified(int kind) override {
    Log("gen.AskSaveModified", std::to_string(kind));
    return saveAllowed;
  }
  bool OpenFile(int kind, const std::string& path) override {
    // No file is touched and loadedKinds isn't changed, even when the answer is true.
    Log("gen.OpenFile", std::to_string(kind) + "," + path);
    return opened;
  }
  void ShowBackup() override { Log("gen.ShowBackup"); }
  void ShowRestore() override { Log("gen.ShowRestore"); }
  void FileModified(int kind) override { Log("gen.FileModified", std::to_string(kind)); }
  void ShowCurrentFile(int kind) override { Log("gen.ShowCurrentFile", std::to_string(kind)); }
  void RefreshWindowsOfKind(int kind) override {
    Log("gen.RefreshWindowsOfKind", std::to_string(kind));
  }
  void UpdateMenus() override { Log("gen.UpdateMenus"); }
  void PrintActiveWindow() override { Log("gen.PrintActiveWindow"); }
  void PrinterSetup() override { Log("gen.PrinterSetup"); }
  void SaveReportToFile() override { Log("gen.SaveReportToFile"); }
  void ExitProgram() override { Log("gen.ExitProgram"); }
  void AskDownloadPrices() override { Log("gen.AskDownloadPrices"); }
  void ShowOperationOptions(int page) override {
    Log("gen.ShowOperationOptions", std::to_string(page));
  }
  void ShowPresentationOptions(int page) override {
    Log("gen.ShowPresentationOptions", std::to_string(page));
  }
  void ShowDownloadOptions(int page) override {
    Log("gen.ShowDownloadOptions", std::to_string(page));
  }
  void ShowCostOptions(int page) override { Log("gen.ShowCostOptions", std::to_string(page)); }
  void ShowNameCheck(int page) override { Log("gen.ShowNameCheck", std::to_string(page)); }
  void ShowCalculator() override { Log("gen.ShowCalculator"); }
  void ShowWelcomeWizard() override { Log("gen.ShowWelcomeWizard"); }
  void CascadeWindows() override { Log("gen.CascadeWindows"); }
  void TileHorizontally() override { Log("gen.TileHorizontally"); }
  void TileVertically() override { Log("gen.TileVertically"); }
  void CloseActiveWindow() override { Log("gen.CloseActiveWindow"); }
  void CloseAllWindows() override { Log("gen.CloseAllWindows"); }
  void ArrangeMainWindow(int mode) override { Log("gen.ArrangeMainWindow", std::to_string(mode)); }
  void ShowHelpContents() override { Log("gen.ShowHelpContents"); }
  void ShowHelpIndex() override { Log("gen.ShowHelpIndex"); }
  void ShowContextHelp() override { Log("gen.ShowContextHelp"); }
  void OpenManual(const std::string& fileName) override { Log("gen.OpenManual", fileName); }
  void OpenWebPage(const std::string& address) override { Log("gen.OpenWebPage", address); }
  void ShowAboutProgram() override { Log("gen.ShowAboutProgram"); }
  void ShowAboutComputer() override { Log("gen.ShowAboutComputer"); }
  void SetToolBarStyle(int style) override { Log("gen.SetToolBarStyle", std::to_string(style)); }
  void SetFileBarPosition(int position) override {
    Log("gen.SetFileBarPosition", std::to_string(position));
  }
  void ShowAskPopup(TAskPopupKind kind, TScreenPoint at,
                    std::function<void(int)> onChosen) override {
    // Kind and position form one argument, such as "0@100,80", so a popup in the wrong place fails
    // the same comparison as a wrong popup.
    Log("gen.ShowAskPopup", std::to_string(static_cast<int>(kind)) + "@" + std::to_string(at.X) +
                                "," + std::to_string(at.Y));
    popup = kind;
    popupAt = at;
    // Kept after the call returns, so that a test can make the choice later by calling chosen with
    // a number. A second popup replaces the callback of the first.
    chosen = std::move(onChosen);
  }
};

// Every fake, bound to one dispatcher, all logging to one log.
struct BoundFakes {
  // Has to stay the first member: members are built in order of declaration, and each fake below
  // binds a reference to it.
  TCallLog log;
  FakeGen gen{log};
  FakePort port{log};
  FakeComp comp{log};
  FakeBank bank{log};
  FakeDown down{log};
  FakeEntryWindow entry{log};
  TCommandDispatcher dispatcher;

  // The order must match that of the members of Targets. The pointers lead into this object, so it
  // has to be used where it was built.
  BoundFakes() { dispatcher.Targets = {&gen, &port, &comp, &bank, &down, &entry}; }
  // The log since the last call, emptied.
  TCallLog Take() { return std::exchange(log, {}); }
};

}  // namespace tw::test
