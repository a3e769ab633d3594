/*
 * Supplies the menu paths that messages show to the user. One switch holds the fixed texts, and
 * the two helpers go through it, so a changed caption is edited in one place.
 */
#include "base/MenuPaths.h"

#include "base/FileKinds.h"

namespace tw {

std::string MenuPath(TMenuPlace place) {
  using P = TMenuPlace;
  // There is no default case, so a compiler that warns about unhandled enumerators can point out a
  // new place without a path. The empty string after the switch is reached only by a value outside
  // the enumeration.
  switch (place) {
    case P::OpenPortfolio:
      return "File | Open | Portfolio...";
    case P::OpenBank:
      return "File | Open | Bank...";
    case P::OpenCompanies:
      return "File | Open | Companies...";
    case P::SaveCompaniesAs:
      return "File | Save as | Companies...";
    case P::RenameFile:
      return "File | Rename";
    case P::FileDescription:
      return "File | Description";
    case P::OperationOptions:
      return "Options | Operation";
    case P::DataFolders:
      return "Options | Operation | Normal data folders...";
    case P::FileInformation:
      return "Options | Operation | File information...";
    case P::DeletionDates:
      return "Options | Operation | Deletion dates...";
    case P::OperationMiscellaneous:
      return "Options | Operation | Miscellaneous...";
    case P::PresentationOptions:
      return "Options | Presentation";
    case P::ChartDesign:
      return "Options | Presentation | Chart design...";
    case P::DownloadOptions:
      return "Options | Download";
    case P::DataSources:
      return "Options | Download | Data sources...";
    case P::DownloadMiscellaneous:
      return "Options | Download | Miscellaneous...";
    case P::TaxCostOptions:
      return "Options | Tax / costs";
    case P::PortfolioSecurities:
      return "Entries | Names | Portfolio securities";
    case P::TypesOfSecurity:
      return "Entries | Names | Types of security";
    case P::AssociatedBankFiles:
      return "Entries | Names | Associated files | Bank files";
    case P::CompanyNames:
      return "Entries | Names | Company names";
    case P::DownloadLists:
      return "Entries | Download lists";
    case P::SetUpDataSource:
      return "Tools | Wizards | Set up data source";
    case P::WelcomeWizard:
      return "Tools | Wizards | Welcome...";
    case P::AddCodeNamesToFiles:
      return "Edit | List / file maintenance | Add code names to files...";
  }
  return {};
}

std::string OpenFilePath(int kind) {
  switch (kind) {
    case fkBank:
      return MenuPath(TMenuPlace::OpenBank);
    case fkCompanies:
      return MenuPath(TMenuPlace::OpenCompanies);
    // Every kind other than Bank and Companies gets the Portfolio path, so the result is never
    // empty.
    default:
      return MenuPath(TMenuPlace::OpenPortfolio);
  }
}

std::string DownloadListPath(std::string_view source) {
  // The name is added as given, without a check against the lists that exist: "Alpha" gives
  // "Entries | Download lists | Alpha".
  return MenuPath(TMenuPlace::DownloadLists) + " | " + std::string(source);
}

}  // namespace tw
