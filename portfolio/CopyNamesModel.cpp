/*
 * Takes the user from a folder to a file to a name, then copies from that file into the open one.
 * Start and Browse fill the file list, ChooseFile fills the name list, and Accept checks the
 * choices before Copy branches on the kind. Reading and copying are left to the shared portfolio,
 * companies and bank objects and, for prices, to the caller's target. The folder and file name
 * together form the path that listing, checking and copying use.
 */
#include "portfolio/CopyNamesModel.h"

#include <algorithm>
#include <system_error>

#include "base/FileFilters.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/MessageBox.h"
#include "base/TextCompare.h"
#include "base/UiPort.h"
#include "data/BankAccount.h"
#include "data/Companies.h"
#include "data/CompaniesFileReading.h"
#include "data/Portfolio.h"
#include "data/ShareTotals.h"
#include "portfolio/CopyPricesTarget.h"
#include "settings/MasterFiles.h"

namespace tw {

namespace fs = std::filesystem;

namespace {

constexpr int kIncompleteWarning = 2;
constexpr int kCannotCopyWarning = 6;
constexpr int kBrowseHelpContext = 2100;
constexpr int kBankTransactionsList = 0;
constexpr int kBankCategoriesList = 1;

struct TKindRow {
  int kind;
  const char* caption;
  int helpContext;
  int fileKind;
};

// RowOf falls back on the first row, so the order matters there: an unlisted kind takes the
// caption and file kind of securities.
constexpr TKindRow kKinds[] = {
    {ckSecurities, "Copy securities, transactions, dividends", 3144, fkPortfolio},
    {ckSecurityTypes, "Copy types of Security", 3154, fkPortfolio},
    {ckCompanyPrices, "Copy company prices from", 3214, fkCompanies},
    {ckCompanyNames, "Copy Company names", 3234, fkCompanies},
    {ckBankTransactions, "Copy bank transactions", 3314, fkBank},
    {ckBankCategories, "Copy bank categories", 3324, fkBank},
};

const TKindRow& RowOf(int kind) {
  for (const TKindRow& row : kKinds)
    if (row.kind == kind) return row;
  return kKinds[0];
}

// A file's type is told by the first two letters of its extension.
bool ExtensionBegins(const fs::path& path, std::string_view letters) {
  // The extension starts with its dot, so the two letters are cut from position 1; the length test
  // asks for the dot and both letters, which ".ac" passes and ".a" fails.
  const std::string extension = path.extension().string();
  return extension.size() > letters.size() && SameText(extension.substr(1, 2), letters);
}

// Sources count from 1; a number outside 1..Count gives null, which callers must test.
const TMasterFile* NormalSource() {
  const int n = MasterFiles.CurrentSource;
  if (n < 1 || n > MasterFiles.Count) return nullptr;
  return &MasterFiles.Sources[n];
}

constexpr std::string_view kCopyAllQuestion =
    "This will:\r      -  Copy all names\r      -  Copy all dates and prices\r\r"
    "This will not:\r      -  Ask before adding a new name\r      -  Ask before adding a new "
    "date\r\rDo you want to continue with the copying?";

}  // namespace

TCopyNamesModel::TCopyNamesModel(int kind) : Kind(kind), FileKind(RowOf(kind).fileKind) {}

std::string TCopyNamesModel::Caption() const { return RowOf(Kind).caption; }

int TCopyNamesModel::HelpContext() const { return RowOf(Kind).helpContext; }

bool TCopyNamesModel::ShowsHistory() const {
  const TMasterFile* source = NormalSource();
  return Kind == ckCompanyPrices && source && source->Method == dmInternet &&
         !source->HistsLocation.empty();
}

std::string TCopyNamesModel::HistoryHint() const {
  const TMasterFile* source = NormalSource();
  return "Download price history of share from " + (source ? source->Name : std::string());
}

// The file name is cleared before the names are listed, so the name list comes out empty. The two
// copy boxes keep their values.
void TCopyNamesModel::Start() {
  folder_ = DataPaths[FileKind];
  fileName_.clear();
  chosenName_.clear();
  allEntries_ = false;
  ListFiles(DottedExtension(FileKind));
  ListNames();
}

void TCopyNamesModel::ListFiles(const std::string& extension) {
  files_.clear();
  std::error_code error;
  // The error-code calls keep a missing or unreadable folder from throwing: the list is then
  // empty, or holds what was found before the failure.
  for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
    const fs::path& path = it->path();
    if (it->is_regular_file(error) && SameText(path.extension().string(), extension))
      files_.push_back(path.filename().string());
  }
  std::sort(files_.begin(), files_.end(),
            [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
}

// With no file chosen the path ends at the folder and has no extension, so this test and the next
// are both false.
bool TCopyNamesModel::FromPortfolioFile() const { return ExtensionBegins(Path(), "ac"); }

bool TCopyNamesModel::FromCompaniesFile() const {
  return ExtensionBegins(Path(), "pr") || ExtensionBegins(Path(), "oc");
}

// Clears first, so an early exit leaves no stale names. The readers fill a list in their shared
// object, and the swap takes it over without copying and leaves the empty one behind.
void TCopyNamesModel::ListNames() {
  names_.clear();
  std::error_code error;
  if (fileName_.empty() || !fs::is_regular_file(Path(), error)) return;
  TPortfolio& portfolio = Portfolio();
  TCompanies& companies = Companies();
  switch (Kind) {
    case ckSecurities:
    case ckSecurityTypes:
      if (Kind == ckSecurities && FromCompaniesFile()) {
        companies.ListNamesOfFile(Path(), clNames);
        names_.swap(companies.NameList);
      } else {
        portfolio.MergeFromFile(Path(), Kind == ckSecurities ? plSecurityNames : plTypeNames);
        names_.swap(portfolio.List);
      }
      break;
    case ckCompanyPrices:
    case ckCompanyNames:
      if (Kind == ckCompanyNames && FromPortfolioFile()) {
        portfolio.MergeFromFile(Path(), plSecurityNames);
        names_.swap(portfolio.List);
      } else {
        companies.ListNamesOfFile(Path(), clNames);
        names_.swap(companies.NameList);
      }
      break;
    case ckBankCategories:
      BankAccount().ListFromBankFile(Path().string(), kBankCategoriesList);
      names_.swap(BankAccount().NameList);
      break;
    // Bank transactions end here, as they are copied whole and have no names to list.
    default:
      break;
  }
}

// A name or tick made for the previous file is dropped, since it may not fit this one.
void TCopyNamesModel::ChooseFile(const std::string& fileName) {
  fileName_ = fileName;
  ListNames();
  chosenName_.clear();
  allEntries_ = false;
}

void TCopyNamesModel::ChooseName(const std::string& name) {
  chosenName_ = name.substr(0, kNameChars);
  allEntries_ = false;
}

// Unticking "All entries" leaves no name chosen, so that OK can never copy
// every entry without the box ticked.
void TCopyNamesModel::SetAllEntries(bool on) {
  allEntries_ = on;
  chosenName_ = on ? std::string(kAllNames) : std::string();
}

bool TCopyNamesModel::Browse() {
  std::string filter = FileKindFilter(FileKind);
  // These two kinds can also read the other file type; ListNames and Copy have a branch for each.
  if (Kind == ckSecurities) filter += "|" + FileKindFilter(fkCompanies);
  if (Kind == ckCompanyNames) filter += "|" + FileKindFilter(fkPortfolio);
  FileNameRequest request;
  request.question = FileQuestion::Open;
  request.kind = FileKind;
  request.helpContext = kBrowseHelpContext;
  request.title = "Select " + std::string(FolderKindName(FileKind)) + " File";
  request.filter = filter + "|" + AnyFileFilter();
  request.defaultExtension = std::string(FileExtension(FileKind));
  request.folder = folder_;
  FileNameAnswer answer;
  if (!Ui().AskFileName(request, answer)) return false;
  const fs::path chosen(answer.name);
  folder_ = chosen.parent_path().string();
  ListFiles(chosen.extension().string());
  ChooseFile(chosen.filename().string());
  return true;
}

bool TCopyNamesModel::CopyBoxesEnabled() const {
  // A Companies file is copied without regard to either box, so they apply to a Portfolio file
  // alone.
  return Kind == ckSecurities && FromPortfolioFile() && (!chosenName_.empty() || allEntries_);
}

TCopyField TCopyNamesModel::FocusField() const {
  if (fileName_.empty()) return TCopyField::Files;
  if (chosenName_.empty() && !allEntries_ && ShowsNames()) return TCopyField::Names;
  return TCopyField::Ok;
}

// Asks the file system whether both paths lead to one file, so another spelling of the path is
// recognised too. If that cannot be found out, the answer is false.
bool TCopyNamesModel::IsOpenFile() const {
  const TCurrentFile& open = Current(FileKind);
  std::error_code error;
  return open.Loaded && !open.Path.empty() && fs::equivalent(Path(), open.Path, error);
}

bool TCopyNamesModel::Accept() {
  // The focus rule doubles as the completeness check, and it comes first because without a file
  // name the path would name only the folder.
  refused_ = FocusField();
  if (refused_ != TCopyField::Ok) {
    ShowStandardWarning(kIncompleteWarning);
    return false;
  }
  if (IsOpenFile()) {
    ShowStandardWarning(kCannotCopyWarning);
    refused_ = TCopyField::Files;
    return false;
  }
  const bool copied = Copy();
  // The work lists are emptied whether or not the copy succeeded; after a failed copy the refused
  // field stays at Ok.
  Portfolio().List.clear();
  Companies().NameList.clear();
  BankAccount().NameList.clear();
  return copied;
}

bool TCopyNamesModel::Copy() {
  const std::string name = Kind == ckBankTransactions ? std::string(kAllNames) : chosenName_;
  switch (Kind) {
    case ckSecurities:
      if (FromCompaniesFile()) {
        Companies().CopyToPortfolio = true;
        return Companies().CopyNamesFromFile(Path(), clNames, name);
      }
      if (!Portfolio().CopyFromFile(Path(), plSecurityNames, CopyDividends, CopyTransactions, name))
        return false;
      // Totals are worked out again only once the new entries are in; a failed copy has already
      // returned.
      TShareTotals(Portfolio()).ComputeAll(THoldingDates{});
      return true;
    case ckSecurityTypes:
      return Portfolio().CopyFromFile(Path(), plTypeNames, false, false, name);
    case ckCompanyPrices:
      return CopyCompanyPrices();
    case ckCompanyNames:
      if (FromPortfolioFile()) {
        Portfolio().CompaniesMode = true;
        return Portfolio().CopyFromFile(Path(), plSecurityNames, false, false, name);
      }
      return Companies().CopyNamesFromFile(Path(), clNames, name);
    case ckBankTransactions:
      return BankAccount().CopyFromBankFile(Path().string(), kBankTransactionsList, name);
    case ckBankCategories:
      return BankAccount().CopyFromBankFile(Path().string(), kBankCategoriesList, name);
    default:
      return false;
  }
}

bool TCopyNamesModel::CopyCompanyPrices() {
  if (!PricesTarget) return false;
  // A single name goes ahead without this question; copying all needs a Yes and passes on the list
  // already read for display.
  if (!allEntries_) return PricesTarget->CopyNameFromFile(Path(), chosenName_);
  if (TaskMsgDlg("Copy Company Names", std::string(kCopyAllQuestion), false, MsgKind::Confirmation,
                 mbYesNo) != mrYes)
    return false;
  return PricesTarget->CopyNamesFromFile(Path(), names_);
}

}  // namespace tw
