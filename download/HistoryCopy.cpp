/*
 * Hands each copy to a Companies copy engine built for that one call on the program's open
 * Companies data.
 */
#include "download/HistoryCopy.h"

#include "companies/CopyDatesValues.h"
#include "data/Companies.h"
#include "services/GenSwitch.h"

namespace tw {

void TCompaniesHistoryCopy::CopyHistoryFile(const std::string& companiesFile,
                                            const std::filesystem::path& historyFile,
                                            const std::string& name) {
  TCopyDatesValues copy(Companies(), GenSwitch());
  // The new engine has no hook yet, so it is set before copying.
  copy.FileChanged = FileChanged;
  copy.CopyHistoryFile(companiesFile, historyFile, name);
}

}  // namespace tw
