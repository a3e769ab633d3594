// Securities and Bank files that other windows add to the current
// Portfolio.
#include <algorithm>
#include <vector>

#include "base/TextCompare.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileNames.h"

namespace tw {

namespace {

std::string_view Cut(std::string_view text, size_t chars) { return text.substr(0, chars); }

// Record numbers of the securities whose name is exactly the given one.
std::vector<int> SecuritiesNamed(const TSecurities& securities, std::string_view name) {
  std::vector<int> found;
  for (int n = 1; n <= securities.Count(); ++n)
    if (securities.Rec(n).Name == name) found.push_back(n);
  return found;
}

// Whether a security outside `renamed` has the name and the type of one of
// them: the rename would make two securities that cannot be told apart.
bool ClashesWithOthers(const TSecurities& securities, const std::vector<int>& renamed,
                       std::string_view newName) {
  for (int n = 1; n <= securities.Count(); ++n) {
    const TSecurityRec& other = securities.Rec(n);
    if (std::find(renamed.begin(), renamed.end(), n) != renamed.end()) continue;
    if (!SameText(other.Name, newName)) continue;
    for (int r : renamed)
      if (securities.Rec(r).SecurityType == other.SecurityType) return true;
  }
  return false;
}

}  // namespace

bool TPortfolio::AddSecurity(std::string_view name, std::string_view code) {
  name = Cut(name, TSecurityRec::kNameChars);
  if (name.empty() || Securities.Count() >= TSecurities::kCapacity ||
      Securities.FindByName(name, {}) > 0)
    return false;
  Securities.InsertSecurity(Securities.Count() + 1);
  TSecurityRec& security = Securities.Rec(Securities.Count());
  security.Name = name;
  security.Code = Cut(code, TSecurityRec::kCodeChars);
  return true;
}

bool TPortfolio::RenameSecurity(std::string_view oldName, std::string_view newName) {
  newName = Cut(newName, TSecurityRec::kNameChars);
  if (newName.empty() || newName == oldName) return false;
  const std::vector<int> renamed = SecuritiesNamed(Securities, oldName);
  if (renamed.empty() || ClashesWithOthers(Securities, renamed, newName)) return false;
  for (int n : renamed) Securities.Rec(n).Name = newName;
  return true;
}

bool TPortfolio::AddAssociatedBankFile(std::string_view file, std::string_view description) {
  if (file.empty() || file == "-" || !IsPlainBaseName(file) ||
      BankFiles.Count() >= TAssocFiles::kCapacity || BankFiles.NameUsedElsewhere(file, {}))
    return false;
  BankFiles.InsertFile(BankFiles.Count() + 1);
  TAssocFile& entry = BankFiles.Rec(BankFiles.Count());
  entry.FileName = file;
  entry.Description = Cut(description, TAssocFile::kDescriptionChars);
  return true;
}

}  // namespace tw
