// Listing the names of another Companies file and copying them into the
// loaded Companies file or the open Portfolio.
#include "base/CurrentFile.h"
#include "base/DateSerial.h"
#include "base/DiscNames.h"
#include "base/FileKinds.h"
#include "base/MessageBox.h"
#include "base/OpenFailure.h"
#include "data/Companies.h"
#include "data/DocumentHost.h"
#include "data/NamesIndexLink.h"
#include "data/Portfolio.h"

namespace tw {

namespace {

constexpr int kNameExistsWarning = 1;
constexpr int kNotCompaniesWarning = 4;

void WarnFull(const std::string& heading, const std::string& file, int added,
              const std::string& what) {
  TaskMsgDlg(heading,
             "The " + file + " file is now full. " + std::to_string(added) + " new " + what +
                 " added.\rNo room for any more " + what + ".",
             false, MsgKind::Warning, mbOK);
}

std::string LastDateText(const TDatePrices& table) {
  if (table.DateCount <= 0) return {};
  return SerialToDateText(TDatePrices::DateOfSlotInRow(table.DateRow, table.DateCount));
}

}  // namespace

bool TCompanies::ListNamesOfFile(const std::filesystem::path& path, int type) {
  return ReadNames(path, type, false, {});
}

bool TCompanies::CopyNamesFromFile(const std::filesystem::path& path, int type,
                                   std::string_view name) {
  return ReadNames(path, type, true, name);
}

bool TCompanies::ReadNames(const std::filesystem::path& path, int type, bool copy,
                           std::string_view name) {
  NameList.clear();
  bool result = true;
  const TStatus read = ReadCompaniesFileImage(path, *WorkImage);
  if (!read.ok()) {
    if (read.code() == StatusCode::WrongKind)
      ShowStandardWarning(kNotCompaniesWarning);
    else if (read.code() != StatusCode::NotFound)
      TellOpenFailure(path.string(), read);
    CopyToPortfolio = false;
    return result;
  }
  const TDatePrices& image = *WorkImage;
  const std::string file = ShownDiscName(path.stem().string());
  const bool toPortfolio = CopyToPortfolio;
  const int countAtStart = toPortfolio ? Portfolio().Securities.Count() : Prices->NameCount;
  const bool single = name != kAllNames;
  bool warnedFull = false;
  bool added = false;
  bool copying = copy && type == clNames;
  for (int n = 1; n <= image.NameCount; ++n) {
    const TDatePricesName& source = image.Names[n];
    if (type == clNameCodeFile) NameList.push_back(source.Name + '\t' + source.Code + '\t' + file);
    if (type == clCodeNameFile) NameList.push_back(source.Code + '\t' + source.Name + '\t' + file);
    if (!copying || (single && source.Name != name)) continue;
    const int before = toPortfolio ? Portfolio().Securities.Count() : Prices->NameCount;
    copying = toPortfolio ? CopyNameToPortfolio(source, single, countAtStart, warnedFull, result)
                          : CopyNameIn(source, single, countAtStart, result);
    added = added || before != (toPortfolio ? Portfolio().Securities.Count() : Prices->NameCount);
    copying = copying && !single;
  }
  if (type == clNames || type == clCodes) {
    for (int i = 1; i <= image.NameCount; ++i) {
      const TDatePricesName& listed = image.Names[image.Order[1][i]];
      NameList.push_back(type == clNames ? listed.Name : listed.Code);
    }
  }
  if (added && !toPortfolio && !Current(fkCompanies).Locked) ResortNameIndex();
  if (added) DocumentHost().FileModified(toPortfolio ? fkPortfolio : fkCompanies);
  CopyToPortfolio = false;
  return result;
}

bool TCompanies::CopyNameIn(const TDatePricesName& source, bool single, int countAtStart,
                            bool& result) {
  if (HasName(source.Name, {})) {
    if (!single) return true;
    ShowStandardWarning(kNameExistsWarning);
    result = false;
    return false;
  }
  if (Prices->NameCount >= kMaxNames) {
    WarnFull("Companies File Full", "Companies", kMaxNames - countAtStart, "names");
    return false;
  }
  AddNameSlot(Prices->NameCount + 1);
  TDatePricesName& record = Prices->Names[Prices->NameCount];
  record = source;
  record.Close.Clear();
  if (!Current(fkCompanies).Locked)
    AddNameToIndex(Current(fkCompanies).Name, record.Name, record.Code, LastDateText(*Prices));
  return true;
}

bool TCompanies::CopyNameToPortfolio(const TDatePricesName& source, bool single, int countAtStart,
                                     bool& warnedFull, bool& result) {
  TSecurities& securities = Portfolio().Securities;
  if (securities.NameUsedElsewhere(source.Name, {})) {
    if (!single) return true;
    ShowStandardWarning(kNameExistsWarning);
    result = false;
    return false;
  }
  if (securities.Count() >= TSecurities::kCapacity) {
    if (!warnedFull)
      WarnFull("Portfolio File Full", "Portfolio", TSecurities::kCapacity - countAtStart,
               "securities");
    warnedFull = true;
    return false;
  }
  securities.InsertSecurity(securities.Count() + 1);
  TSecurityRec& security = securities.Rec(securities.Count());
  security.Name = source.Name;
  security.Code = source.Code;
  return securities.Count() < TSecurities::kCapacity;
}

}  // namespace tw
