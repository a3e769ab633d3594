#pragma once
// Every window a user opens from the menus, made as the composition root
// makes it, over the files the windows show: a Portfolio, a Companies and
// a Bank file copied into a test tree, and a data source whose download
// list holds a name.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/Controllers.h"
#include "app/Program.h"
#include "base/WindowTags.h"
#include "data/DownloadList.h"
#include "services/ui/QtMainFormPort.h"
#include "settings/MasterFiles.h"
#include "shell/CommandId.h"
#include "shell/ui/MainWindow.h"
#include "support/TestFiles.h"

namespace tw::test {

// The windows each part's window host makes, by tag.
inline constexpr int kPortfolioWindows[] = {
    wtPortfolioUpdate,      wtEnterTransactions,    wtEnterDividends,   wtEnterSecurities,
    wtEnterSecurityTypes,   wtEnterAssociatedFiles, wtCurrentSummary,   wtHistoricSummary,
    wtTransactionsReport,   wtDividendsReport,      wtSecuritiesReport, wtSecurityTypesReport,
    wtAssociatedFilesReport};
inline constexpr int kCompaniesWindows[] = {wtEnterCompanyPrices, wtEnterCompanyNames,
                                            wtCompanyPricesReport, wtCompanyNamesReport};
inline constexpr int kBankWindows[] = {wtEnterBankTransactions, wtEnterBankCategories,
                                       wtBankTransactionsReport, wtBankCategoriesReport};

struct WindowFiles {
  std::filesystem::path portfolio, companies, bank;
};

// The fixtures of the three kinds, copied into the tree's data folder.
inline WindowFiles CopyWindowFiles(const std::filesystem::path& root) {
  const std::filesystem::path data = root / "data";
  WindowFiles files{data / "Smith.ac7", data / "Smith.pr7", data / "Smith.ba3"};
  std::filesystem::create_directories(data);
  std::filesystem::copy_file(FixturePath("portfolio/roundtrip-v7/input.ac7"), files.portfolio);
  std::filesystem::copy_file(FixturePath("companies/prices-v7.pr7"), files.companies);
  std::filesystem::copy_file(FixturePath("bank/version3.ba3"), files.bank);
  return files;
}

// Data source 1, "Prices", in the tree's settings, with a download list
// that holds Vodafone, so that its window has a list to open.
inline void DefinePriceSource(const std::filesystem::path& root) {
  const std::filesystem::path prices = root / "data" / "prices";
  std::filesystem::create_directories(prices);
  std::ofstream(root / "config" / "tw6_down.ini", std::ios::binary)
      << "[Download Source 1]\r\nName=Prices\r\nPath=" << prices.string()
      << "\r\nFile=prices\r\nPrefix=prc\r\nData feed=0\r\nMethod=0\r\n"
      << "[Download Miscell]\r\nPrompt on open=0\r\nNames download freq=0\r\n";
  MasterFiles.Clear();
  MasterFiles.Count = 1;
  MasterFiles.Sources[1].Path = prices.string();
  MasterFiles.Sources[1].ListFile = "prices";
  TDownloadList list;
  list.SelectSource(1);
  list.AppendRecord();
  list.PutRecord(list.LastRecord(), TDownloadRec{.Code = "VOD", .Name = "Vodafone"});
  list.Close();
}

// Every kind of window: the hosts' windows, a chart window (the others are
// the same window in another slot) and the download list of data source 1.
inline std::vector<int> MenuWindowTags() {
  std::vector<int> tags(std::begin(kPortfolioWindows), std::end(kPortfolioWindows));
  tags.insert(tags.end(), std::begin(kCompaniesWindows), std::end(kCompaniesWindows));
  tags.insert(tags.end(), std::begin(kBankWindows), std::end(kBankWindows));
  tags.push_back(wtChartBase + 1);
  tags.push_back(wtDownloadListBase + 1);
  return tags;
}

// Opens the window of the tag in the started program, with the files
// loaded, as its menu item does; the window, or nullptr when none opened.
inline QWidget* OpenMenuWindow(TProgram& program, int tag) {
  TControllers& parts = *program.Controllers();
  MainWindow& window = *program.Window();
  if (parts.Portfolio.Windows.Offers(tag))
    parts.Portfolio.Windows.Create(tag);
  else if (parts.Companies.Windows.Offers(tag))
    parts.Companies.Windows.Create(tag);
  else if (parts.Bank.Windows.Offers(tag))
    parts.Bank.Windows.Create(tag);
  else if (IsChartTag(tag))
    parts.Companies.Control.Services.Charts->Create(tag - wtChartBase, "Chart");
  else if (tag == wtDownloadListBase + 1)
    window.Commands().Execute(TCommandId::EntriesDownloadList1);
  QMdiSubWindow* active = window.mdiArea()->activeSubWindow();
  if (!active || QtMainFormPort::WindowTag(active->widget()) != tag) return nullptr;
  return active->widget();
}

}  // namespace tw::test
