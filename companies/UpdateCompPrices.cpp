#include "companies/UpdateCompPrices.h"

#include <filesystem>
#include <iostream>

#include "base/CurrentFile.h"
#include "base/DateSerial.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/MenuPaths.h"
#include "base/MessageBox.h"
#include "base/TextHelpers.h"
#include "companies/CompPricesModel.h"
#include "companies/CompPricesUpdaterPort.h"
#include "controls/OpenFileList.h"
#include "data/Companies.h"
#include "data/ListDay.h"
#include "data/NamedFiles.h"
#include "data/Portfolio.h"
#include "data/PriceDataList.h"
#include "portfolio/PortSwitch.h"
#include "services/GenSwitch.h"

namespace tw {

namespace {

constexpr int kGridRows = 500;
const char* const kCaption = "Update Companies files";

std::string Counter(int i, int n) { return std::to_string(i) + " of " + std::to_string(n); }

}  // namespace

std::string CompFilesSummary(const TCompFilesResult& result) {
  if (!result.Stopped.empty()) return result.Stopped;
  std::string text = "Companies files updated: " + std::to_string(result.Updated);
  if (result.NotSaved.Count() > 0) text += "\r" + result.NotSaved.Line();
  if (!result.Locked.empty()) text += "\rLocked, left unchanged: " + JoinNames(result.Locked);
  if (!result.NotLoaded.empty()) text += "\rNot loaded: " + JoinNames(result.NotLoaded);
  if (!result.NoRoom.empty())
    text += "\rThe date is older than every date held, left unchanged: " + JoinNames(result.NoRoom);
  if (!result.NoPrices.empty())
    text += "\rNo price for any of their names: " + JoinNames(result.NoPrices);
  for (const std::string& line : PricesNotKeptLines(result.NotKept)) text += "\r" + line;
  if (result.Cancelled) text += "\r\rThe update was cancelled.";
  return text;
}

TUpdateCompPrices::TUpdateCompPrices(TGenSwitch& gen, TCompanies& companies)
    : gen_(gen), companies_(companies) {}

bool TUpdateCompPrices::Warns(const TRunContext& context,
                              const TCompPricesUpdaterPort* window) const {
  return window && window->Interactive() && !context.Batch;
}

void TUpdateCompPrices::Warn(const TRunContext& context, const TCompPricesUpdaterPort* window,
                             const std::string& heading, const std::string& text) const {
  if (Warns(context, window)) TaskMsgDlg(heading, text, false, MsgKind::Warning, mbOK);
}

int TUpdateCompPrices::EnterDate(TCompPricesUpdaterPort* window, const std::string& date) {
  TDatePrices& table = *companies_.Prices;
  if (!window) {
    int slot = 0;
    table.DateFindOrAdd(date, slot);
    return slot;
  }
  window->GoToNewestDates();
  window->EnterHeaderDate(date);
  return table.SlotOfDate(date);
}

TPricesNotKept TUpdateCompPrices::Store(TRunContext& context, TCompPricesUpdaterPort* window,
                                        const std::string& date, int every, const TPriceOf& price) {
  const int slot = EnterDate(window, date);
  noRoom_ = slot < 1;
  if (noRoom_) return {};
  TDatePrices& table = *companies_.Prices;
  const int count = table.NameCount;
  const bool showsNames = window && !window->Interactive();
  TPricesNotKept notKept;
  const std::string file = CurrentFileName(fkCompanies);
  for (int n = 1; n <= count && !context.Cancel.Requested(); ++n) {
    Ui().ProcessEvents();
    const bool due = n == 1 || n % every == 0 || n == count;
    if (showsNames && due && Hooks.NameProgress) Hooks.NameProgress(Counter(n, count));
    const TDatePricesName& record = table.Names[n];
    const double wanted = price(record.Name, record.Code);
    const TDatePrices::TStorePlan stored = table.StoreKeepingDecimals(n, wanted, slot);
    switch (stored.Outcome) {
      case TDatePrices::TPriceStore::TooLarge:
        notKept.AddTooLarge(record.Name, file);
        break;
      case TDatePrices::TPriceStore::Rounded:
        notKept.AddRounded(record.Name, file, record.PriceExponent, stored.Rounded);
        break;
      default:
        break;
    }
  }
  if (window && count > 0) {
    window->ShowNameRow(count);
    window->RefillCells();
  }
  gen_.ShowGridPosition(count, count, kGridRows);
  return notKept;
}

TPricesNotKept TUpdateCompPrices::FromDownloadList(TRunContext& context,
                                                   TCompPricesUpdaterPort& window,
                                                   const TListDay& day) {
  if (Current(fkCompanies).Locked) {
    Warn(context, &window, "Companies File Locked",
         "This Companies file is locked to prevent updating\r\rGo to " +
             MenuPath(TMenuPlace::FileInformation) + " to unlock file");
    return {};
  }
  if (const TListDayCheck check = CheckListDay(day); !check.Ok()) {
    if (context.Batch)
      std::clog << kCaption << ": " << check.Why << '\n';
    else
      TaskMsgDlg(check.Heading, check.Why, false, MsgKind::Warning, mbOK);
    context.Cancel.Request();
    return {};
  }
  return StoreDay(context, &window, day);
}

TUpdateCompPrices::TPriceOf TUpdateCompPrices::DayPrices(const TListDay& day) {
  return [prices = day.Prices](const std::string& name, const std::string& code) {
    return prices->PriceOfCodeOrName(name, code);
  };
}

TUpdateCompPrices::TPriceOf TUpdateCompPrices::PortfolioPrices() const {
  return [this](const std::string& name, const std::string&) {
    return Hooks.PriceOfName ? Hooks.PriceOfName(name) : -1.0;
  };
}

bool TUpdateCompPrices::PricesAName(const TPriceOf& price) const {
  const TDatePrices& table = *companies_.Prices;
  for (int n = 1; n <= table.NameCount; ++n)
    if (price(table.Names[n].Name, table.Names[n].Code) > 0) return true;
  return false;
}

TPricesNotKept TUpdateCompPrices::StoreDay(TRunContext& context, TCompPricesUpdaterPort* window,
                                           const TListDay& day) {
  if (context.Cancel.Requested()) return {};
  return Store(context, window, day.Date, 40, DayPrices(day));
}

TPricesNotKept TUpdateCompPrices::FromPortfolio(TRunContext& context,
                                                TCompPricesUpdaterPort* window) {
  const std::string date = Portfolio().PriceDate;
  if (DateTextToSerial(date) <= 0) return {};
  return Store(context, window, date, 20, PortfolioPrices());
}

// A file the source prices none of the names of would take the date
// without a price, and count as updated.
bool TUpdateCompPrices::UpdateLoaded(TRunContext& context, TCompPricesUpdaterPort* window,
                                     const TListDay* day, const std::string& fileName, bool opened,
                                     TCompFilesResult& result) {
  if (window) window->ReloadFromFile();
  if (!PricesAName(day ? DayPrices(*day) : PortfolioPrices())) {
    result.NoPrices.push_back(fileName);
    // What opening it changed (a file of an older version converted) is
    // saved, as for every file the run opens: left loaded and not saved,
    // it would stop the next run.
    if (opened && !Current(fkCompanies).Saved) Save(fileName, result);
    return false;
  }
  noRoom_ = false;
  result.NotKept.Add(day ? StoreDay(context, window, *day) : FromPortfolio(context, window));
  if (noRoom_) result.NoRoom.push_back(fileName);
  return !noRoom_;
}

// --- Runs over files.

void TUpdateCompPrices::ListFiles(const std::string& folder, const std::string& mask) {
  files_ = FolderFiles(folder, mask);
}

// Nobody is asked anything from file to file: the day was checked before
// the run, and a locked file is noted, not warned of. So each file is
// loaded and saved quietly.
bool TUpdateCompPrices::LoadFile(const std::string& folder, const std::string& fileName,
                                 TCompFilesResult& result) {
  const std::string path = (std::filesystem::path(folder) / fileName).string();
  if (gen_.Files.LoadFileOfKind(fkCompanies, path, false, true)) return true;
  const std::string why = gen_.Files.LastLoadStatus().Describe();
  result.NotLoaded.push_back(why.empty() ? fileName : fileName + " (" + why + ")");
  return false;
}

bool TUpdateCompPrices::Save(const std::string& fileName, TCompFilesResult& result) {
  if (gen_.Saver.SaveFileInRun(fkCompanies, true)) return true;
  result.NotSaved.Add(fileName, gen_.Saver.LastFailure());
  return false;
}

void TUpdateCompPrices::UpdateFolder(TRunContext& context, TCompPricesUpdaterPort* window,
                                     const TListDay* day, const std::string& folder,
                                     TCompFilesResult& result) {
  ListFiles(folder, "*" + DottedExtension(fkCompanies));
  const int n = static_cast<int>(files_.size());
  for (int i = 0; i < n; ++i) {
    Ui().ProcessEvents();
    if (context.Cancel.Requested()) break;
    const std::string& file = files_[i];
    if (Hooks.Progress) Hooks.Progress(Counter(i + 1, n), file);
    if (IsIndexFileName(std::filesystem::path(file).stem().string())) continue;
    if (!LoadFile(folder, file, result)) continue;
    ReloadAll = true;
    if (Current(fkCompanies).Locked) {
      result.Locked.push_back(file);
      continue;
    }
    if (!UpdateLoaded(context, window, day, file, true, result)) continue;
    gen_.FileModified(fkCompanies);
    if (Save(file, result)) ++result.Updated;
    gen_.UpdateMenus();
  }
}

void TUpdateCompPrices::UpdateOneFile(TRunContext& context, TCompPricesUpdaterPort* window,
                                      const TListDay* day, const std::string& folder,
                                      const std::string& fileName, TCompFilesResult& result) {
  if (Hooks.Progress) Hooks.Progress("1 of 1", fileName);
  const std::filesystem::path path = std::filesystem::path(folder) / fileName;
  const bool isLoaded = IsOpenFilePath(fkCompanies, path);
  if (!isLoaded) {
    if (!LoadFile(folder, fileName, result)) return;
    gen_.ShowCurrentFile(fkCompanies);
  }
  ReloadAll = true;
  if (Current(fkCompanies).Locked) {
    result.Locked.push_back(fileName);
    return;
  }
  if (!UpdateLoaded(context, window, day, fileName, !isLoaded, result)) return;
  gen_.FileModified(fkCompanies);
  if (isLoaded || Save(fileName, result)) ++result.Updated;
  gen_.UpdateMenus();
}

bool TUpdateCompPrices::MayReplaceLoaded(const TRunContext& context, TFilesRunOptions options,
                                         bool allFiles, const std::string& folder,
                                         const std::string& fileName, TCompFilesResult& result) {
  const TCurrentFile& current = Current(fkCompanies);
  const bool replaces =
      allFiles || !IsOpenFilePath(fkCompanies, std::filesystem::path(folder) / fileName);
  if (!replaces || !current.Loaded || current.Saved) return true;
  if (context.Batch) {
    result.Stopped = "The loaded Companies file " + current.Name + " has changes not saved.";
    return false;
  }
  if (!options.AsksSave || gen_.Saver.AskSaveModified(fkCompanies)) return true;
  result.Stopped = "The update was cancelled.";
  return false;
}

TCompFilesResult TUpdateCompPrices::UpdateFiles(TRunContext& context, const TListDay& day,
                                                const std::string& folder, bool allFiles,
                                                const std::string& fileName,
                                                TFilesRunOptions options) {
  return RunFiles(context, nullptr, &day, folder, allFiles, fileName, options);
}

TCompFilesResult TUpdateCompPrices::UpdateFilesFromPortfolio(
    TRunContext& context, TCompPricesUpdaterPort* window, const std::string& folder, bool allFiles,
    const std::string& fileName, TFilesRunOptions options) {
  return RunFiles(context, window, nullptr, folder, allFiles, fileName, options);
}

TCompFilesResult TUpdateCompPrices::RunFiles(TRunContext& context, TCompPricesUpdaterPort* window,
                                             const TListDay* day, const std::string& folder,
                                             bool allFiles, const std::string& fileName,
                                             TFilesRunOptions options) {
  TCompFilesResult result;
  const bool userRun = !context.Batch;
  bool cancelled = false;
  const auto finish = [&] {
    if (Hooks.FileChanged) Hooks.FileChanged();
    if (userRun && !cancelled && options.TellsSummary)
      TaskMsgDlg(kCaption, CompFilesSummary(result), false,
                 result.Stopped.empty() ? MsgKind::Information : MsgKind::Warning, mbOK);
    else if (!userRun && !result.Stopped.empty())
      std::clog << kCaption << ": " << result.Stopped << '\n';
    return result;
  };
  if (day) {
    if (const TListDayCheck check = CheckListDay(*day); !check.Ok()) {
      result.Stopped = check.Why;
      return finish();
    }
  }
  if (!MayReplaceLoaded(context, options, allFiles, folder, fileName, result)) {
    // The user's own Cancel needs no message.
    cancelled = userRun;
    return finish();
  }
  if (window) {
    window->ShowContents();
    window->SetInteractive(false);
    window->RenewCommands();
  }
  if (Hooks.EnableWindows) Hooks.EnableWindows(false);
  if (Hooks.ShowProgress) Hooks.ShowProgress(kCaption);
  if (allFiles)
    UpdateFolder(context, window, day, folder, result);
  else
    UpdateOneFile(context, window, day, folder, fileName, result);
  if (Hooks.HideProgress) Hooks.HideProgress();
  if (Hooks.EnableWindows) Hooks.EnableWindows(true);
  result.Cancelled = context.Cancel.Requested();
  if (day && gen_.DownSwitch) gen_.DownSwitch->ShowDownloadList(day->Source);
  if (!day && gen_.PortSwitch) gen_.PortSwitch->OpenPortfolioUpdate();
  return finish();
}

}  // namespace tw
