#pragma once
// Where the program's messages send the user: a menu item as the menus
// show it, the captions from the menu bar down without their access-key
// marks, joined by " | ". Messages name their paths from here only, and a
// whole-program test walks every place through the real menus, so a
// renamed item cannot leave a message pointing at nothing.
#include <string>
#include <string_view>

namespace tw {

enum class TMenuPlace {
  OpenPortfolio,
  OpenBank,
  OpenCompanies,
  SaveCompaniesAs,
  RenameFile,
  FileDescription,
  OperationOptions,
  DataFolders,
  FileInformation,
  DeletionDates,
  OperationMiscellaneous,
  PresentationOptions,
  ChartDesign,
  DownloadOptions,
  DataSources,
  DownloadMiscellaneous,
  TaxCostOptions,
  PortfolioSecurities,
  TypesOfSecurity,
  AssociatedBankFiles,
  CompanyNames,
  DownloadLists,
  SetUpDataSource,
  WelcomeWizard,
  // On the bar while a download list's window is the active one.
  AddCodeNamesToFiles,
};
inline constexpr int kMenuPlaces = static_cast<int>(TMenuPlace::AddCodeNamesToFiles) + 1;

std::string MenuPath(TMenuPlace place);
// The File menu's Open item of a Portfolio, Bank or Companies file.
std::string OpenFilePath(int kind);
// The download list of a data source, by its name.
std::string DownloadListPath(std::string_view source);

}  // namespace tw
