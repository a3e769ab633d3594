#pragma once
// What the download-list model tests share: one data source whose folder
// and list live in a private tree, the program-wide state put back after,
// a scripted UI port, and fakes for everything the list's commands reach
// (dialogs, downloads, the internet connection, the data-file updates, the
// series of Companies files) that log what they were asked.
#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/Folders.h"
#include "base/Globals.h"
#include "base/MessageBox.h"
#include "base/ScriptedUiPort.h"
#include "controls/CommandStart.h"
#include "data/DownloadList.h"
#include "data/PriceDataList.h"
#include "data/SelectedList.h"
#include "download/DayFilesSource.h"
#include "download/EnterMasterModel.h"
#include "download/ListServices.h"
#include "services/GenSwitch.h"
#include "settings/SettingsTestEnv.h"
#include "settings/SetupFile.h"
#include "support/FakeEntryRows.h"
#include "support/TestFiles.h"

namespace tw::test {

// A dialog answer queued for the next dialog; false answers Cancel.
struct TQueuedAnswer {
  bool ok = true;
  TNameDialogAnswer answer;
};

class FakeListDialogs : public TListDialogs {
 public:
  std::deque<TQueuedAnswer> names;
  std::vector<TNameDialogRequest> asked;
  // Runs while the next name dialog is open (another run of the program
  // writing the list meanwhile, say), once.
  std::function<void()> whileOpen;
  // ChooseFilesToUpdate: the files (oldest first) and folder given back;
  // Cancel when chooseFiles is false.
  bool chooseFiles = true;
  std::vector<std::string> files;
  std::string folder;
  std::vector<TFilesToUpdateRequest> fileRequests;
  std::vector<std::string> days;  // ChooseDaysToLoad's answer; empty: Cancel

  bool NameDialog(const TNameDialogRequest& request, TNameDialogAnswer& answer) override {
    asked.push_back(request);
    if (whileOpen) std::exchange(whileOpen, nullptr)();
    if (names.empty()) return false;
    const TQueuedAnswer next = names.front();
    names.pop_front();
    answer = next.answer;
    return next.ok;
  }
  bool ChooseDaysToLoad(int, std::vector<std::string>& chosen) override {
    chosen = days;
    return !days.empty();
  }
  bool ChooseFilesToUpdate(const TFilesToUpdateRequest& request, std::vector<std::string>& chosen,
                           std::string& chosenFolder) override {
    fileRequests.push_back(request);
    if (!chooseFiles) return false;
    chosen = files;
    if (!folder.empty()) chosenFolder = folder;
    return true;
  }
};

// Downloads that copy a prepared body into the source's folder: the body
// of the day asked for, under the source's fixed name when it has one.
class FakeDownloads : public TListDownloads {
 public:
  std::filesystem::path folder;
  std::string fixedName;
  std::map<std::string, std::string> bodies;  // day file -> bytes; a day not here is missing
  std::set<std::string> gone;                 // days the server answers "not found" for
  std::vector<std::string> log;
  std::vector<std::string>* journal = nullptr;  // shared with the file updates
  // A failed fetch tells it, as the download dialog does: unless the
  // caller passes over days the server does not have, and those were all
  // that failed.
  bool tellsFailure = false;

  TDownloadOutcome PriceFile(int, const std::string& name, TMissingDays missing) override {
    Note("PriceFile " + name);
    return Fetch({name}, missing);
  }
  TDownloadOutcome PriceFiles(int, const std::vector<std::string>& files,
                              TMissingDays missing) override {
    std::string line = "PriceFiles";
    for (const std::string& file : files) line += " " + file;
    Note(line);
    return Fetch(files, missing);
  }
  TDownloadOutcome NamesFile(int, const std::string& name) override {
    Note("NamesFile " + name);
    return Fetch({name}, TMissingDays::Fail);
  }

 private:
  void Note(const std::string& line) {
    log.push_back(line);
    if (journal) journal->push_back(line);
  }
  TDownloadOutcome Fetch(const std::vector<std::string>& files, TMissingDays missing) {
    TDownloadOutcome outcome;
    bool otherFailure = false;
    for (const std::string& file : files) {
      const auto body = bodies.find(file);
      if (body == bodies.end()) {
        outcome.Failed = true;
        outcome.Reason = "1 of the " + std::to_string(files.size()) + " files did not arrive";
        if (gone.contains(file))
          outcome.NotFound.push_back(file);
        else
          otherFailure = true;
        continue;
      }
      WriteBytes(folder / (fixedName.empty() ? file : fixedName), body->second);
    }
    if (otherFailure) outcome.NotFound.clear();
    const bool passedOver = missing == TMissingDays::Skip && !outcome.NotFound.empty();
    if (outcome.Failed && tellsFailure && !passedOver)
      TaskMsgDlg("Download Failed", outcome.Reason, false, MsgKind::Warning, mbOK);
    return outcome;
  }
};

class FakeConnection : public TConnectionChecks {
 public:
  bool missing = false;
  bool complete = false;
  std::vector<std::string> log;

  bool ConnectionMissing() override { return missing; }
  bool AskConnectionSettings() override {
    log.push_back("AskConnectionSettings");
    return complete;
  }
  void ShowDownloadOptions(int page) override {
    log.push_back("ShowDownloadOptions " + std::to_string(page));
  }
};

// Each update notes the kind, and the date and the price of every entry
// that the updaters write: the day they are handed.
class FakeFileUpdates : public TListFileUpdates {
 public:
  std::vector<std::string> log;
  TFilesOutcome companies;  // what the next Companies run answers
  TFilesOutcome portfolios;
  std::vector<int> sources;  // the source of the day each run was given

  TFilesOutcome UpdateCompanies(TRunContext& run, const TListDay& day, const std::string& folder,
                                const std::string& file, bool allFiles, TFilesRunOptions) override {
    sources.push_back(day.Source);
    Note("Companies " + Seen(day, folder, file, allFiles));
    return Answer(run, companies);
  }
  TFilesOutcome UpdatePortfolios(TRunContext& run, const TListDay& day, const std::string& folder,
                                 const std::string& file, bool allFiles,
                                 TFilesRunOptions) override {
    sources.push_back(day.Source);
    Note("Portfolio " + Seen(day, folder, file, allFiles));
    return Answer(run, portfolios);
  }

  TDownloadList* list = nullptr;
  std::vector<std::string>* journal = nullptr;  // shared with the downloads

 private:
  // As the updaters do: a Cancel in their progress stops the list's run
  // and is told in what they answer.
  static TFilesOutcome Answer(TRunContext& run, const TFilesOutcome& outcome) {
    if (outcome.Cancelled) run.Cancel.Request();
    return outcome;
  }
  void Note(const std::string& line) {
    log.push_back(line);
    if (journal) journal->push_back(line);
  }
  std::string Seen(const TListDay& day, const std::string& folder, const std::string& file,
                   bool allFiles) const {
    std::string text =
        (allFiles ? "all" : file) + " " + std::filesystem::path(folder).filename().string();
    if (!list) return text;
    return text + " " + day.Date + PricesOf(day, *list);
  }
  static std::string PricesOf(const TListDay& day, TDownloadList& list) {
    std::string text;
    for (int n = 1; n <= list.Count(); ++n) {
      TDownloadRec entry;
      list.GetRecord(n, entry);
      const double price = day.Prices->PriceOfCodeOrName(entry.Name, entry.Code);
      text += " " + entry.Code + "=" + ShortestTextOf(price);
    }
    return text;
  }
  static std::string ShortestTextOf(double x) {
    std::string text = std::to_string(x);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
  }
};

class FakeSeries : public TSeriesWork {
 public:
  std::vector<std::string> log;
  bool builds = true;

  bool BuildFiles(TRunContext& run, TDownloadList& list) override {
    log.push_back("BuildFiles " + std::to_string(run.Source) + " " + std::to_string(list.Count()));
    return builds;
  }
  void MergeFiles(TRunContext& run) override {
    log.push_back("MergeFiles " + std::to_string(run.Source));
  }
};

class FakeListView : public TEnterMasterView {
 public:
  explicit FakeListView(int rowCount = 8) : rows(rowCount, 1) {}

  FakeEntryRows rows;
  std::vector<std::string> log;
  bool cellEditing = false;

  TEntryRows& Rows() override { return rows; }
  void ShowContents() override { log.push_back("ShowContents"); }
  void ShowHeader() override { log.push_back("ShowHeader"); }
  void ShowCommands() override {}
  void SetCellEditing(bool on) override { cellEditing = on; }
  void EnableOtherWindows(bool on) override { log.push_back(on ? "Enable" : "Disable"); }
};

// The UI port the purge tests answer through: it notes, for each message,
// whether the progress display was up (the other windows disabled) when
// it came, which would cover it.
class CoverWatch : public ScriptedUiPort {
 public:
  explicit CoverWatch(const FakeListView& view) : view_(view) {}
  int ShowMessage(const MessageRequest& request) override {
    const auto last = std::find_if(view_.log.rbegin(), view_.log.rend(), [](const auto& step) {
      return step == "Disable" || step == "Enable";
    });
    covered.push_back(last != view_.log.rend() && *last == "Disable");
    return ScriptedUiPort::ShowMessage(request);
  }
  std::vector<bool> covered;

 private:
  const FakeListView& view_;
};

// One data source, "Prices", closing prices in comma-delimited files
// named by date (DDMMYYYY.csv), a code/name file "names.csv", and its
// empty download list, shown in a fake grid.
struct ListEnv {
  SettingsEnv settings;
  TempDir temp;
  std::filesystem::path folder = temp.path() / "source";
  FakeListDialogs dialogs;
  FakeDownloads downloads;
  FakeConnection connection;
  TDayFilesSource days;
  FakeFileUpdates files;
  FakeSeries series;
  // The program's download list.
  TSelectedList selected;
  TListServices services;
  std::vector<std::string> refreshes;
  FakeListView view;
  TEnterMasterModel model{services};
  // One command's start: the tests' runs share it, and the program-wide
  // Cancel reaches them through it.
  TCommandStart start{1};
  TRunContext& run = start.Run();

  // fileUpdates: the data files' updates, the fake's when none is given.
  explicit ListEnv(int dataFeed = dfClose, TListFileUpdates* fileUpdates = nullptr)
      : services(downloads, connection, days, fileUpdates ? *fileUpdates : files, selected) {
    std::filesystem::create_directories(folder);
    SetProgPath(temp.path() / "program");
    MasterFiles.Clear();
    MasterFiles.Count = 1;
    MasterFiles.CurrentSource = 1;
    TMasterFile& source = MasterFiles.Sources[1];
    source.Name = "Prices";
    source.Path = folder.string();
    source.ListFile = "prices";
    source.Prefix = "prc";
    source.Method = dmInternet;
    source.DataFeed = static_cast<std::uint8_t>(dataFeed);
    source.DateStyle = 3;
    source.DaysAvailable = 5;
    TMasterDetails& prices = source.PriceFile;
    prices.Extension = "csv";
    prices.Layout = 1;
    prices.CodeFrom = 1;
    prices.PriceFrom = 2;
    if (dataFeed == dfOCHLV) {
      prices.OpenFrom = 2;
      prices.PriceFrom = 3;
      prices.HighFrom = 4;
      prices.LowFrom = 5;
      prices.VolumeFrom = 6;
    } else if (dataFeed == dfCloseVolume) {
      prices.VolumeFrom = 3;
    }
    TMasterDetails& names = source.NameFile;
    names.FileName = "names";
    names.Extension = "csv";
    names.Layout = 1;
    names.CodeFrom = 1;
    names.PriceFrom = 2;
    DataPaths[fkCompanies] = (temp.path() / "companies").string();
    DataPaths[fkPortfolio] = (temp.path() / "portfolio").string();
    downloads.folder = folder;
    services.Dialogs = &dialogs;
    services.Series = &series;
    services.RefreshPortfolioWindows = [this] { refreshes.push_back("Portfolio"); };
    services.RebuildNameIndex = [this] { refreshes.push_back("NameIndex"); };
    services.ShowPortfolioUpdate = [this] { refreshes.push_back("PortfolioUpdate"); };
    model.AttachView(&view);
    model.SetSource(1);
    files.list = &model.List();
  }
  ~ListEnv() {
    SetupFile().DownChanged = false;
    model.List().Close();
    selected.Deselect();
    SetProgPath();
  }
  ListEnv(const ListEnv&) = delete;
  ListEnv& operator=(const ListEnv&) = delete;

  TDownloadList& list() { return model.List(); }
  ScriptedUiPort& ui() { return settings.port; }

  // Appends entries "CODE" named "Name of CODE", each with its price.
  void Entries(const std::vector<std::pair<std::string, double>>& entries) {
    for (const auto& [code, price] : entries) {
      TDownloadRec record;
      record.Code = code;
      record.Name = "Name of " + code;
      record.Price = price;
      list().AppendRecord();
      list().PutRecord(list().LastRecord(), record);
    }
    model.LayOut();
  }
  void PriceFile(const std::string& name, const std::string& bytes) {
    WriteBytes(folder / name, bytes);
  }
  std::vector<std::string> Codes() {
    std::vector<std::string> codes;
    for (int n = 1; n <= list().Count(); ++n) codes.push_back(list().CodeAt(n));
    return codes;
  }
  std::vector<double> Prices() {
    std::vector<double> prices;
    for (int n = 1; n <= list().Count(); ++n) prices.push_back(list().GetPrice(n));
    return prices;
  }
  std::vector<std::string> Headings() const {
    std::vector<std::string> headings;
    for (const MessageRequest& message : settings.port.messages)
      headings.push_back(message.heading);
    return headings;
  }
};

}  // namespace tw::test
