#include "portfolio/MatchingNames.h"

#include "base/FileKinds.h"
#include "data/Companies.h"
#include "services/GenSwitch.h"

namespace tw {
namespace {

// The Companies file marks itself modified when a change takes place; a
// name it already holds, or one it does not hold, changes nothing there.
template <class Change>
void ChangeMatchingFile(Change change) {
  if (!TCurrentFiles::UseMatchingFiles()) return;
  if (!GenSwitch().Files.OpenMatchingFile(fkPortfolio)) return;
  change(Companies());
}

}  // namespace

void AddMatchingName(const std::string& name, const std::string& code) {
  ChangeMatchingFile([&](TCompanies& companies) { companies.AddName(name, code, 0); });
}

void RenameMatchingName(const std::string& oldName, const std::string& newName) {
  if (oldName == newName) return;
  ChangeMatchingFile([&](TCompanies& companies) { companies.RenameName(oldName, newName); });
}

void DeleteMatchingName(const std::string& name) {
  ChangeMatchingFile([&](TCompanies& companies) { companies.DeleteName(name); });
}

}  // namespace tw
