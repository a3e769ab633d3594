// Adding a name to a Companies file, and finding a name and its prices in the
// loaded one.

#include "base/CurrentFile.h"
#include "base/Globals.h"
#include "base/MessageBox.h"
#include "base/TextCompare.h"
#include "companies/CompSwitch.h"
#include "data/NamedFiles.h"
#include "settings/OptDownload.h"

namespace tw {

namespace {

bool NameMatches(const TDatePricesName& record, const std::string& name, const std::string& code) {
  // When prices go by code and a code is given, the code alone decides: a record with the same
  // name but another code is no match. An empty code falls back to the name.
  if (MiscDown.UpdateByCode && !code.empty()) return SameText(record.Code, code);
  return SameText(record.Name, name);
}

}  // namespace

// Makes the file the open one if need be, adds the name and saves at once. False covers refusal,
// failure and a name already there; the file switched to stays loaded even then.
bool TCompSwitch::AddNameToCompaniesFile(const std::string& file, const std::string& name,
                                         double typicalValue) {
  if (name.empty()) return false;
  if (!IsOpenFile(fkCompanies, file)) {
    // Must come before the load, which replaces the file in memory and any unsaved changes with
    // it.
    if (!gen_.Saver.AskSaveModified(fkCompanies)) return false;
    if (!LoadCompaniesFile(file)) {
      const std::filesystem::path path = NamedFilePath(fkCompanies, file);
      TaskMsgDlg("Cannot Open File", "Cannot open file " + (path.empty() ? file : path.string()),
                 true, MsgKind::Warning, mbOK);
      return false;
    }
    // Set before the change is announced, so that windows reloading in response do so in full.
    ReloadAll = true;
    CompaniesFileChanged();
    gen_.ShowCurrentFile(fkCompanies);
    gen_.UpdateMenus();
  }
  if (Current(fkCompanies).Locked || companies_.HasName(name, {})) return false;
  TDatePrices& table = *companies_.Prices;
  if (table.NameCount >= kMaxNames) {
    TaskMsgDlg("Companies File Full", "File is full.", true, MsgKind::Warning, mbOK);
    return false;
  }
  if (!companies_.AddValueName(name, typicalValue)) return false;
  return gen_.Saver.SaveFile(fkCompanies);
}

// Records count from 1, which leaves 0 free to mean no match or no loaded file.
int TCompSwitch::LoadedNameNumber(const std::string& name, const std::string& code) const {
  const TDatePrices* table = companies_.Prices.get();
  if (!Current(fkCompanies).Loaded || table == nullptr) return 0;
  for (int n = 1; n <= table->NameCount; ++n)
    if (NameMatches(table->Names[n], name, code)) return n;
  return 0;
}

double TCompSwitch::GetPriceAtDate(const std::string& name, const std::string& code,
                                   const std::string& dateText) {
  const int n = LoadedNameNumber(name, code);
  // The two failures differ: -1 means the name is not found, 0 that the file lacks the date.
  if (n == 0) return -1;
  const TDatePrices& table = *companies_.Prices;
  const int slot = table.SlotOfDate(dateText);
  return slot > 0 ? table.ValueAt(kSeriesClose, n, slot) : 0;
}

bool TCompSwitch::LoadedFileHolds(const TCurrentSecurityID& security) const {
  // An empty file name is refused first, as it would otherwise equal an empty current name.
  return !security.CompaniesFile.empty() &&
         SameText(security.CompaniesFile, Current(fkCompanies).Name) &&
         LoadedNameNumber(security.Name, security.Code) != 0;
}

}  // namespace tw
